// The bridge between the page and the back end, without a window: what it
// refuses, what it hands on, and how replies and events come back.
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/plataforma/canal.hpp"
#include "app/plataforma/script_canal.hpp"
#include "contas/json/escrita.hpp"
#include "contas/json/leitura.hpp"

using namespace app::plataforma;

namespace {

constexpr const char* CHAVE = "0123abcd";
constexpr const char* PAGINA = "tavrel://app/index.html";

struct JanelaFalsa : OperacoesJanela {
    std::vector<std::string> feitas;
    std::optional<OpcoesDialogo> opcoes;
    RespostaDialogo resposta;

    void minimizar() override { feitas.push_back("minimizar"); }
    void alternar_maximizar() override { feitas.push_back("alternar_maximizar"); }
    void fechar() override { feitas.push_back("fechar"); }
    void iniciar_arrasto() override { feitas.push_back("iniciar_arrasto"); }
    void abrir_dialogo(const OpcoesDialogo& o, RespostaDialogo r) override {
        feitas.push_back("abrir_dialogo");
        opcoes = o;
        resposta = std::move(r);
    }
    void salvar_dialogo(const OpcoesDialogo& o, RespostaDialogo r) override {
        feitas.push_back("salvar_dialogo");
        opcoes = o;
        resposta = std::move(r);
    }
};

// The main thread's queue: work posted from anywhere runs only in `rodar`.
struct Fila {
    std::mutex m;
    std::vector<std::function<void()>> itens;

    void por(std::function<void()> f) {
        std::lock_guard g(m);
        itens.push_back(std::move(f));
    }
    void rodar() {
        std::vector<std::function<void()>> agora;
        {
            std::lock_guard g(m);
            agora.swap(itens);
        }
        for (auto& f : agora) f();
    }
};

struct Resposta {
    std::uint64_t id;
    bool aceito;
    std::string json;
};

// Reads back what a reply script hands the page.
std::optional<Resposta> ler_resposta(const std::string& script) {
    static const std::regex forma(R"(\.resposta\((\d+),(true|false),(".*")\);$)");
    std::smatch m;
    if (!std::regex_search(script, m, forma)) return std::nullopt;
    auto texto = contas::json::ler(m[3].str());
    if (!texto || !texto->eh_texto()) return std::nullopt;
    return Resposta{std::stoull(m[1].str()), m[2].str() == "true", texto->texto};
}

std::string mensagem(std::uint64_t id, std::string_view tipo, std::string_view nome,
                     std::optional<std::string_view> args = "{}", std::string_view chave = CHAVE) {
    std::string s;
    contas::json::Escritor e(s);
    e.abrir_objeto()
        .membro("chave", chave)
        .membro("id", id)
        .membro("tipo", tipo)
        .membro("nome", nome);
    if (args) e.membro("args", *args);
    e.fechar_objeto();
    return s;
}

class CanalTeste : public ::testing::Test {
  protected:
    CanalTeste()
        : canal_(
              {CHAVE, "tavrel://app",
               Permissoes{{"event|listen", "event|unlisten", "window|minimize",
                           "window|toggle_maximize", "window|internal_toggle_maximize",
                           "window|close", "window|start_dragging", "dialog|open", "dialog|save"}}},
              janela_, [this](std::string s) { executar(std::move(s)); },
              [this](std::function<void()> f) { fila_.por(std::move(f)); }) {}

    void executar(std::string script) {
        EXPECT_EQ(std::this_thread::get_id(), principal_);
        scripts_.push_back(std::move(script));
    }

    // Sends one message, lets the main queue run and gives the replies seen.
    std::vector<Resposta> enviar(const std::string& m, std::string_view uri = PAGINA) {
        canal_.receber(uri, m);
        fila_.rodar();
        return respostas();
    }

    std::vector<Resposta> respostas() {
        std::vector<Resposta> r;
        for (const auto& s : scripts_) {
            if (auto x = ler_resposta(s)) r.push_back(*x);
        }
        scripts_.clear();
        return r;
    }

    std::thread::id principal_ = std::this_thread::get_id();
    JanelaFalsa janela_;
    Fila fila_;
    std::vector<std::string> scripts_;
    Canal canal_;
};

}  // namespace

TEST_F(CanalTeste, OperationsOutsideThePermissionsAreRefusedWithATextAndNotCarriedOut) {
    for (std::string_view nome : {"window|set_title", "window|set_size", "window|maximize",
                                  "window|hide", "dialog|message", "dialog|ask", "dialog|confirm",
                                  "app|exit", "fs|read_file", "webview|set_zoom", "window", ""}) {
        auto r = enviar(mensagem(7, "operacao", nome));
        ASSERT_EQ(r.size(), 1u) << nome;
        EXPECT_FALSE(r[0].aceito);
        std::string texto(nome);
        std::replace(texto.begin(), texto.end(), '|', '.');
        EXPECT_EQ(r[0].json, contas::json::texto_json(texto + " not allowed")) << nome;
    }
    EXPECT_TRUE(janela_.feitas.empty());
}

TEST_F(CanalTeste, PermittedWindowOperationsAreCarriedOutAndResolveWithNull) {
    const std::vector<std::pair<std::string_view, std::string>> casos = {
        {"window|minimize", "minimizar"},
        {"window|toggle_maximize", "alternar_maximizar"},
        {"window|internal_toggle_maximize", "alternar_maximizar"},
        {"window|close", "fechar"},
        {"window|start_dragging", "iniciar_arrasto"},
    };
    for (const auto& [nome, feita] : casos) {
        janela_.feitas.clear();
        auto r = enviar(mensagem(3, "operacao", nome));
        ASSERT_EQ(r.size(), 1u) << nome;
        EXPECT_TRUE(r[0].aceito);
        EXPECT_EQ(r[0].json, "null");
        EXPECT_EQ(janela_.feitas, std::vector<std::string>{feita}) << nome;
    }
}

TEST_F(CanalTeste, APermissionSetWithoutAnOperationRefusesIt) {
    Canal estreita(
        {CHAVE, "tavrel://app", Permissoes{{"window|close"}}}, janela_,
        [this](std::string s) { executar(std::move(s)); },
        [this](std::function<void()> f) { fila_.por(std::move(f)); });
    estreita.receber(PAGINA, mensagem(1, "operacao", "window|minimize"));
    estreita.receber(PAGINA, mensagem(2, "operacao", "window|close"));
    fila_.rodar();
    auto r = respostas();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_FALSE(r[0].aceito);
    EXPECT_EQ(r[0].json, "\"window.minimize not allowed\"");
    EXPECT_TRUE(r[1].aceito);
    EXPECT_EQ(janela_.feitas, std::vector<std::string>{"fechar"});
}

TEST_F(CanalTeste, MessagesFromOtherOriginsWithoutTheKeyOrMalformedAreIgnored) {
    int chamadas = 0;
    canal_.definir_manipulador([&](Chamada) {
        ++chamadas;
        return false;
    });
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"https://tavrel.example/", mensagem(1, "comando", "sobre")},
        {"tavrel://app.outro/index.html", mensagem(1, "comando", "sobre")},
        {"tavrel://outro/index.html", mensagem(1, "comando", "sobre")},
        {"file:///tmp/index.html", mensagem(1, "operacao", "window|close")},
        {"", mensagem(1, "comando", "sobre")},
        {PAGINA, mensagem(1, "comando", "sobre", "{}", "outra")},
        {PAGINA, mensagem(1, "operacao", "window|close", "{}", "")},
        {PAGINA, "{\"chave\":\"0123abcd\",\"id\":1,\"tipo\":\"comando\""},
        {PAGINA, "{\"chave\":\"0123abcd\",\"id\":-1,\"tipo\":\"comando\",\"nome\":\"x\"}"},
        {PAGINA, "{\"chave\":\"0123abcd\",\"tipo\":\"comando\",\"nome\":\"x\"}"},
        {PAGINA, "[]"},
        {PAGINA, ""},
    };
    for (const auto& [uri, m] : casos) {
        EXPECT_TRUE(enviar(m, uri).empty()) << uri << " " << m;
    }
    EXPECT_EQ(chamadas, 0);
    EXPECT_TRUE(janela_.feitas.empty());
}

TEST_F(CanalTeste, ACommandReachesTheHandlerWithItsNameAndNormalisedArguments) {
    std::optional<Chamada> recebida;
    canal_.definir_manipulador([&](Chamada c) {
        recebida = std::move(c);
        return true;
    });
    auto r = enviar(
        mensagem(5, "comando", "cofre_abrir", R"({"senha":"x","caminho":null,"senha":"y"})"));
    EXPECT_TRUE(r.empty());  // not settled yet
    ASSERT_TRUE(recebida);
    EXPECT_EQ(recebida->comando, "cofre_abrir");
    ASSERT_TRUE(recebida->args.eh_objeto());
    ASSERT_EQ(recebida->args.membros.size(), 2u);  // one member per name, in name order
    EXPECT_EQ(recebida->args.membros[0].nome, "caminho");
    EXPECT_EQ(recebida->args.membro("senha")->texto, "y");

    recebida->resolver.aceitar(R"({"caminho":"/c","contas":[],"declaracao_em":null})");
    fila_.rodar();
    r = respostas();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].id, 5u);
    EXPECT_TRUE(r[0].aceito);
    EXPECT_EQ(r[0].json, R"({"caminho":"/c","contas":[],"declaracao_em":null})");
}

TEST_F(CanalTeste, ACommandWithoutArgumentsGetsAnEmptyObject) {
    std::optional<Chamada> recebida;
    canal_.definir_manipulador([&](Chamada c) {
        recebida = std::move(c);
        return true;
    });
    enviar(mensagem(1, "comando", "sobre", std::nullopt));
    ASSERT_TRUE(recebida);
    EXPECT_TRUE(recebida->args.eh_objeto());
    EXPECT_TRUE(recebida->args.membros.empty());
}

TEST_F(CanalTeste, ACallNoHandlerTakesIsRefusedAsAnUnknownCommand) {
    auto r = enviar(mensagem(9, "comando", "cofre_apagar"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(r[0].aceito);
    EXPECT_EQ(r[0].json, "\"Command cofre_apagar not found\"");

    canal_.definir_manipulador([](Chamada) { return false; });
    r = enviar(mensagem(10, "comando", "sobre"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].json, "\"Command sobre not found\"");
}

TEST_F(CanalTeste, ArgumentsThatAreNotJsonAreRefusedBeforeTheHandler) {
    int chamadas = 0;
    canal_.definir_manipulador([&](Chamada) { return ++chamadas, true; });
    auto r = enviar(mensagem(2, "comando", "sobre", "{nao e json"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(r[0].aceito);
    EXPECT_TRUE(r[0].json.starts_with("\"invalid args")) << r[0].json;
    EXPECT_EQ(chamadas, 0);
}

TEST_F(CanalTeste, ARefusalObjectReachesThePageAsItIs) {
    canal_.definir_manipulador([](Chamada c) {
        c.resolver.recusar(R"({"erro":"senha_fraca","minimo":10})");
        return true;
    });
    auto r = enviar(mensagem(4, "comando", "cofre_criar"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(r[0].aceito);
    EXPECT_EQ(r[0].json, R"({"erro":"senha_fraca","minimo":10})");
}

TEST_F(CanalTeste, RepliesFromWorkerThreadsAreDeliveredOnTheMainThreadOnce) {
    std::vector<std::thread> trabalhos;
    canal_.definir_manipulador([&](Chamada c) {
        trabalhos.emplace_back([r = c.resolver] {
            r.aceitar("1");
            r.aceitar("2");
            r.recusar("\"tarde\"");
        });
        return true;
    });
    canal_.receber(PAGINA, mensagem(11, "comando", "buscar_provas"));
    for (auto& t : trabalhos) t.join();
    EXPECT_TRUE(scripts_.empty());  // nothing runs off the main thread
    fila_.rodar();
    auto r = respostas();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].json, "1");
}

TEST_F(CanalTeste, RepliesMeantForAPreviousPageAreDropped) {
    std::optional<Chamada> recebida;
    canal_.definir_manipulador([&](Chamada c) {
        recebida = std::move(c);
        return true;
    });
    enviar(mensagem(1, "comando", "cofre_abrir"));
    canal_.nova_pagina();
    recebida->resolver.aceitar("null");
    fila_.rodar();
    EXPECT_TRUE(respostas().empty());
}

TEST_F(CanalTeste, RepliesAfterTheBridgeIsGoneAreDropped) {
    std::optional<Chamada> recebida;
    {
        Canal curta(
            {CHAVE, "tavrel://app", {}}, janela_, [this](std::string s) { executar(std::move(s)); },
            [this](std::function<void()> f) { fila_.por(std::move(f)); });
        curta.definir_manipulador([&](Chamada c) {
            recebida = std::move(c);
            return true;
        });
        curta.receber(PAGINA, mensagem(1, "comando", "x"));
    }
    ASSERT_TRUE(recebida);
    recebida->resolver.aceitar("null");
    fila_.rodar();
    EXPECT_TRUE(scripts_.empty());
}

TEST_F(CanalTeste, EventsReachThePageOnlyWhileItListens) {
    canal_.emitir("buscando", R"({"arquivos":1})");
    fila_.rodar();
    EXPECT_TRUE(scripts_.empty());

    auto r = enviar(mensagem(1, "operacao", "event|listen", R"({"event":"buscando"})"));
    ASSERT_EQ(r.size(), 1u);
    ASSERT_TRUE(r[0].aceito);
    std::string id = r[0].json;

    std::thread([this] { canal_.emitir("buscando", R"({"arquivos":26,"atual":"a\"b"})"); }).join();
    canal_.emitir("outro", "{}");
    EXPECT_TRUE(scripts_.empty());
    fila_.rodar();
    ASSERT_EQ(scripts_.size(), 1u);
    EXPECT_EQ(scripts_[0], script_evento("buscando", R"({"arquivos":26,"atual":"a\"b"})"));
    scripts_.clear();

    r = enviar(
        mensagem(2, "operacao", "event|unlisten", R"({"event":"buscando","id":)" + id + "}"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].aceito);
    canal_.emitir("buscando", "{}");
    fila_.rodar();
    EXPECT_TRUE(scripts_.empty());
}

TEST_F(CanalTeste, ANewPageStartsWithoutListeners) {
    enviar(mensagem(1, "operacao", "event|listen", R"({"event":"buscando"})"));
    canal_.nova_pagina();
    canal_.emitir("buscando", "{}");
    fila_.rodar();
    EXPECT_TRUE(scripts_.empty());
}

TEST_F(CanalTeste, DialogOptionsAreReadAndTheAnswerShapedByTheKindOfDialog) {
    auto r = enviar(
        mensagem(1, "operacao", "dialog|open",
                 R"({"options":{"multiple":true,"directory":true,"title":"Escolha as pastas"}})"));
    EXPECT_TRUE(r.empty());
    ASSERT_TRUE(janela_.opcoes);
    EXPECT_TRUE(janela_.opcoes->multiplos);
    EXPECT_TRUE(janela_.opcoes->pasta);
    EXPECT_EQ(janela_.opcoes->titulo, "Escolha as pastas");
    janela_.resposta({"/home/a", "/home/b c"});
    fila_.rodar();
    r = respostas();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].json, R"(["/home/a","/home/b c"])");

    enviar(mensagem(2, "operacao", "dialog|open",
                    R"({"options":{"multiple":false,"directory":false,"title":"Abrir",)"
                    R"("filters":[{"name":"Cofre","extensions":["tcofre"]}]}})"));
    ASSERT_EQ(janela_.opcoes->filtros.size(), 1u);
    EXPECT_EQ(janela_.opcoes->filtros[0].nome, "Cofre");
    EXPECT_EQ(janela_.opcoes->filtros[0].extensoes, std::vector<std::string>{"tcofre"});
    janela_.resposta({"/home/a/cofre.tcofre"});
    fila_.rodar();
    r = respostas();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].json, "\"/home/a/cofre.tcofre\"");

    enviar(mensagem(3, "operacao", "dialog|save",
                    R"({"options":{"title":"Onde","defaultPath":"cofre.tcofre"}})"));
    EXPECT_EQ(janela_.feitas.back(), "salvar_dialogo");
    EXPECT_EQ(janela_.opcoes->caminho_padrao, "cofre.tcofre");
    janela_.resposta({});  // cancelled
    fila_.rodar();
    r = respostas();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].aceito);
    EXPECT_EQ(r[0].json, "null");
}

TEST_F(CanalTeste, UnfitDialogOptionsAreRefusedWithoutADialog) {
    for (std::string_view args :
         {R"({})", R"({"options":[1]})", R"({"options":{"multiple":"sim"}})",
          R"({"options":{"filters":[{"name":"x"}]}})"}) {
        auto r = enviar(mensagem(1, "operacao", "dialog|open", args));
        ASSERT_EQ(r.size(), 1u) << args;
        EXPECT_FALSE(r[0].aceito);
        EXPECT_TRUE(r[0].json.starts_with("\"invalid args")) << r[0].json;
    }
    EXPECT_TRUE(janela_.feitas.empty());
}

TEST(CanalScripts, RepliesAndEventsCrossAsStringsWhateverTheyHold) {
    const std::string hostil = "\"]);alert(1);//\n\xe2\x80\xa8</script>";
    auto r = ler_resposta(script_resposta(42, false, hostil));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, 42u);
    EXPECT_FALSE(r->aceito);
    EXPECT_EQ(r->json, hostil);
    EXPECT_NE(script_canal("f00d").find("'f00d'"), std::string::npos);
}

// The browser tests run the file itself behind their stand-in bridge, so the
// program must place exactly its bytes in the page, with only the key put in.
TEST(CanalScripts, TheBridgeIsTheFileWithTheKeyInPlaceOfItsMarker) {
    std::ifstream in(APP_SCRIPT_CANAL, std::ios::binary);
    ASSERT_TRUE(in);
    std::string fonte((std::istreambuf_iterator<char>(in)), {});
    auto marcador = fonte.find("'@CHAVE@'");
    ASSERT_NE(marcador, std::string::npos);
    EXPECT_EQ(fonte.find("@CHAVE@", marcador + 2), std::string::npos);
    fonte.replace(marcador + 1, 7, "f00d");
    EXPECT_EQ(script_canal("f00d"), fonte);
}

TEST(CanalOrigem, OnlyAddressesUnderTheOrigin) {
    EXPECT_TRUE(da_origem("tavrel://app", "tavrel://app"));
    EXPECT_TRUE(da_origem("tavrel://app/", "tavrel://app"));
    EXPECT_TRUE(da_origem("tavrel://app/assets/x.js?v=1", "tavrel://app"));
    EXPECT_TRUE(da_origem("tavrel://app?x", "tavrel://app"));
    EXPECT_FALSE(da_origem("tavrel://application/", "tavrel://app"));
    EXPECT_FALSE(da_origem("tavrel://app.example/", "tavrel://app"));
    EXPECT_FALSE(da_origem("tavrel://app@evil/", "tavrel://app"));
    EXPECT_FALSE(da_origem("https://tavrel://app/", "tavrel://app"));
    EXPECT_FALSE(da_origem("", "tavrel://app"));
}
