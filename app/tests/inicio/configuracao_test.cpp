// The program's configuration as the window layer receives it.
#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/inicio/configuracao.hpp"

TEST(Configuracao, OneFramelessResizableCentredWindowWithItsMinimum) {
    auto c = app::gerar_contexto();
    ASSERT_TRUE(c) << c.error();
    EXPECT_EQ(c->janela.titulo, "Tavrel Account Recovery");
    EXPECT_EQ(c->janela.largura, 1280);
    EXPECT_EQ(c->janela.altura, 800);
    EXPECT_EQ(c->janela.largura_minima, 1024);
    EXPECT_EQ(c->janela.altura_minima, 560);
    EXPECT_FALSE(c->janela.decorada);
    EXPECT_TRUE(c->janela.redimensionavel);
    EXPECT_TRUE(c->janela.centralizada);
    EXPECT_EQ(c->janela.pagina_inicial, "index.html");
    EXPECT_TRUE(c->icone_png.starts_with("\x89PNG"));
#ifdef NDEBUG
    // The shipped (optimised) build never lets the page open the inspector.
    EXPECT_FALSE(c->ferramentas_desenvolvedor);
#endif
}

TEST(Configuracao, ThePagesMayCallOnlyTheOperationsTheScreensUse) {
    auto c = app::gerar_contexto();
    ASSERT_TRUE(c);
    for (const char* op : {"event|listen", "event|unlisten", "window|minimize",
                           "window|toggle_maximize", "window|close", "window|start_dragging",
                           "window|internal_toggle_maximize", "dialog|open", "dialog|save"}) {
        EXPECT_TRUE(c->permissoes.permite(op)) << op;
    }
    for (const char* op :
         {"dialog|message", "dialog|ask", "dialog|confirm", "window|set_title", "window|set_size",
          "window|maximize", "webview|set_zoom", "app|exit", "event|emit"}) {
        EXPECT_FALSE(c->permissoes.permite(op)) << op;
    }
    EXPECT_EQ(c->permissoes.operacoes.size(), 9u);
}

TEST(Configuracao, TheServerAnswersWithTheEmbeddedPagesAndTheirPolicy) {
    auto c = app::gerar_contexto();
    ASSERT_TRUE(c);
    auto pagina = c->servir("/");
    ASSERT_TRUE(pagina);
    EXPECT_EQ(pagina->tipo, "text/html");
    EXPECT_TRUE(pagina->politica.starts_with("default-src 'self'; img-src 'self' data:;"));
    EXPECT_NE(pagina->corpo.find("<div id=\"root\"></div>"), std::string::npos);
}

TEST(Configuracao, AFailureWhileBuildingReachesTheMainThreadAsItsReport) {
    using Resultado = tl::expected<app::plataforma::Contexto, std::string>;
    struct Caso {
        app::GerarContexto gerar;
        std::string relato;
    };
    const std::vector<Caso> casos = {
        {[]() -> Resultado { return tl::unexpected(std::string("sem pagina")); }, "sem pagina"},
        {[]() -> Resultado { throw std::runtime_error("tabela quebrada"); }, "tabela quebrada"},
        {[]() -> Resultado { throw std::bad_alloc(); }, std::bad_alloc().what()},
        {[]() -> Resultado { throw 7; }, "a failure of unknown kind"},
    };
    for (const auto& c : casos) {
        auto r = app::thread_contexto(c.gerar);
        ASSERT_FALSE(r) << c.relato;
        EXPECT_EQ(r.error(), c.relato);
    }
    EXPECT_TRUE(app::thread_contexto());
}
