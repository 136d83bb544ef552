// The program's configuration as the window layer receives it.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <new>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/inicio/configuracao.hpp"
#include "app/plataforma/canal.hpp"

using ::testing::IsEmpty;
using ::testing::Not;

namespace {

using Nomes = std::vector<std::string>;

// Sorting first puts duplicates next to each other, so std::unique can drop them.
Nomes unicos(Nomes nomes) {
    std::ranges::sort(nomes);
    nomes.erase(std::unique(nomes.begin(), nomes.end()), nomes.end());
    return nomes;
}

// The names in `de` that `em` lacks.
Nomes sobras(const Nomes& de, const Nomes& em) {
    // Both sides are deduplicated, so a name that de repeats shows up in the result at most once.
    Nomes a = unicos(de), b = unicos(em), r;
    std::ranges::set_difference(a, b, std::back_inserter(r));
    return r;
}

// Each name the list gives more than once, once for every extra time.
Nomes repetidos(Nomes nomes) {
    std::ranges::sort(nomes);
    // set_difference counts copies: a,a,a,b minus a,b leaves a,a, so each extra occurrence is
    // reported once.
    Nomes u = unicos(nomes), r;
    std::ranges::set_difference(nomes, u, std::back_inserter(r));
    return r;
}

struct Envios {
    // Entries have the form module|name, the same form as the permitted operations, so the two
    // lists can be compared directly.
    Nomes operacoes;  // "<module>|<name>"
    Nomes ilegiveis;  // the calls whose operation the text alone does not tell
};

// The window operations a script sends with `operacao('<module>', '<name>', ...)`. A name
// picked by a conditional (`c ? 'a' : 'b'`) counts as both. Any other shape of call is
// handed back as unreadable rather than skipped, so that no call escapes the check.
Envios ler_envios(const std::string& texto) {
    // Matches every "operacao(", and a "function " just before it is captured in group 1 so that
    // the definition can be told apart from calls.
    static const std::regex chamada(R"((function\s+)?\boperacao\()");
    // operacao( 'module', [condition ? 'name' :] 'name' and then the call's next comma or its end
    static const std::regex forma(R"(operacao\(\s*['"](\w+)['"]\s*,\s*)"
                                  R"((?:[^,()?'"]*\?\s*['"](\w+)['"]\s*:\s*)?)"
                                  R"(['"](\w+)['"]\s*[,)])");
    Envios e;
    for (std::sregex_iterator i(texto.begin(), texto.end(), chamada), fim; i != fim; ++i) {
        if ((*i)[1].matched) continue;  // the definition of operacao itself
        auto inicio = texto.begin() + i->position();
        std::smatch m;
        // match_continuous pins the shape to this call's start; a call that does not fit, such as
        // one with a computed module or name, goes into ilegiveis with the rest of its line.
        if (!std::regex_search(inicio, texto.end(), m, forma,
                               std::regex_constants::match_continuous)) {
            e.ilegiveis.emplace_back(inicio, std::find(inicio, texto.end(), '\n'));
            continue;
        }
        // Group 2 is the name before the colon and group 3 the name after it, or the only name:
        // operacao('window', c ? 'a' : 'b') gives window|a and window|b.
        if (m[2].matched) e.operacoes.push_back(m[1].str() + '|' + m[2].str());
        e.operacoes.push_back(m[1].str() + '|' + m[3].str());
    }
    return e;
}

}  // namespace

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
    // The embedded icon must start with the PNG file signature.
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
    // The count ties the allowlist to exactly the nine operations above, so any added operation
    // fails this test.
    EXPECT_EQ(c->permissoes.operacoes.size(), 9u);
}

// Permissions and the bridge's table must match as sets, and neither may list a name twice.
TEST(Configuracao, ThePagesArePermittedExactlyTheOperationsTheBridgeCarriesOut) {
    auto c = app::gerar_contexto();
    ASSERT_TRUE(c) << c.error();
    const Nomes& permitidas = c->permissoes.operacoes;
    Nomes do_canal;
    for (auto nome : app::plataforma::Canal::operacoes()) do_canal.emplace_back(nome);
    EXPECT_THAT(sobras(permitidas, do_canal), IsEmpty())
        << "permitted to the pages, but the bridge's table cannot carry them out";
    EXPECT_THAT(sobras(do_canal, permitidas), IsEmpty())
        << "in the bridge's table, but permitted to no page";
    EXPECT_THAT(repetidos(permitidas), IsEmpty()) << "permitted more than once";
    EXPECT_THAT(repetidos(do_canal), IsEmpty()) << "in the bridge's table more than once";
}

TEST(Configuracao, ThePageScriptsSendEveryPermittedOperationAndNoOther) {
    auto c = app::gerar_contexto();
    ASSERT_TRUE(c) << c.error();
    const Nomes& permitidas = c->permissoes.operacoes;
    Nomes enviadas;
    // Paths are set by the build; each script must yield at least one readable call and no
    // unreadable ones.
    for (const char* caminho : {APP_SCRIPT_CANAL, UI_JANELA_JS, UI_DIALOGO_JS}) {
        std::ifstream in(caminho, std::ios::binary);
        ASSERT_TRUE(in) << caminho;
        // Read in binary mode, so the text matches the file byte for byte.
        std::string texto(std::istreambuf_iterator<char>(in), {});
        auto e = ler_envios(texto);
        EXPECT_THAT(e.ilegiveis, IsEmpty())
            << caminho << ": calls whose operation cannot be told from the text";
        EXPECT_THAT(e.operacoes, Not(IsEmpty())) << caminho << " sends no window operation";
        enviadas.insert(enviadas.end(), e.operacoes.begin(), e.operacoes.end());
    }
    EXPECT_THAT(sobras(enviadas, permitidas), IsEmpty())
        << "sent by the page's scripts, but not permitted to the pages";
    EXPECT_THAT(sobras(permitidas, enviadas), IsEmpty())
        << "permitted to the pages, but sent by none of their scripts";
}

TEST(Configuracao, TheServerAnswersWithTheEmbeddedPagesAndTheirPolicy) {
    auto c = app::gerar_contexto();
    ASSERT_TRUE(c);
    auto pagina = c->servir("/");
    ASSERT_TRUE(pagina);
    EXPECT_EQ(pagina->tipo, "text/html");
    // The page's policy must begin with a same-origin default and allow data: images.
    EXPECT_TRUE(pagina->politica.starts_with("default-src 'self'; img-src 'self' data:;"));
    EXPECT_NE(pagina->corpo.find("<div id=\"root\"></div>"), std::string::npos);
}

// thread_contexto runs a builder and turns any failure into text: an unexpected value passes
// through as it is, a standard exception gives its what(), and any other thrown value gives a
// fixed text.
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
    // With no argument, the real builder is used, and it must succeed.
    EXPECT_TRUE(app::thread_contexto());
}
