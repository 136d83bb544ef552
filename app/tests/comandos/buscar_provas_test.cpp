/*
 * Tests the buscar_provas command through the shell fixture. It covers the shape and member order
 * of the reply, the refusals, folders containing a NUL, the language of generated names, and how
 * `cancelar` interacts with running and refused searches. Searches run on the pool and report
 * progress as "buscando" events. Several tests hook `eventos.ao_emitir` to throw or to hold a
 * search in place, which works because the hook runs on the search's own thread.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "apoio/apoio_shell.hpp"
#include "contas/json/leitura.hpp"

namespace app::teste {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Expected by these tests to yield 3 files seen, 3 files read and 3 findings for TERMO.
const std::string PROVAS = APP_DADOS_TESTE "/provas";
const std::string TERMO = "pessoa.teste@example.com";

// Builds `{"pastas":[…],"termos":[…]}` with each item JSON-escaped; a comma is added once the text
// is longer than "[". For ({"a"}, {"b","c"}) it gives `{"pastas":["a"],"termos":["b","c"]}`.
std::string pedido(const std::vector<std::string>& pastas, const std::vector<std::string>& termos) {
    auto lista = [](const std::vector<std::string>& itens) {
        std::string s = "[";
        for (const auto& i : itens) s += (s.size() > 1 ? "," : "") + texto_json(i);
        return s + "]";
    };
    return "{\"pastas\":" + lista(pastas) + ",\"termos\":" + lista(termos) + "}";
}

class BuscarProvas : public ShellTeste {};

TEST_F(BuscarProvas, RespostaComResultadoTotalEEventoFinalAntes) {
    Resposta r = chamar("buscar_provas", pedido({PROVAS}, {TERMO}));
    ASSERT_TRUE(r.ok()) << r.json;
    auto v = contas::json::ler(r.json);
    ASSERT_TRUE(v);
    // Member order is checked, not just presence: resultado before total, and inside resultado the
    // six counters in a fixed order.
    ASSERT_EQ(v->membros.size(), 2u);
    EXPECT_EQ(v->membros[0].nome, "resultado");
    EXPECT_EQ(v->membros[1].nome, "total");
    const auto& resultado = v->membros[0].valor;
    std::vector<std::string> chaves;
    for (const auto& m : resultado.membros) chaves.push_back(m.nome);
    EXPECT_EQ(chaves, (std::vector<std::string>{"achados", "arquivos_vistos", "arquivos_lidos",
                                                "grandes_demais", "sem_permissao", "cortado"}));
    const auto& achados = resultado.membro("achados")->itens;
    EXPECT_EQ(achados.size(), 3u);
    // `total` is written as a number whose text equals the count of findings.
    EXPECT_EQ(v->membros[1].valor.texto, std::to_string(achados.size()));
    // A plain file has no service, subject, sender or date, and says so.
    EXPECT_NE(r.json.find("\"tipo\":\"arquivo\",\"provedor\":null,\"assunto\":null,\"de\":null,"
                          "\"data\":null,"),
              std::string::npos);

    auto eventos_vistos = eventos.copia();
    ASSERT_FALSE(eventos_vistos.empty());
    // The last event before the answer is the final report: an empty `atual`, and counts equal to
    // the files seen.
    EXPECT_EQ(eventos_vistos.back().first, "buscando");
    EXPECT_EQ(eventos_vistos.back().second, "{\"arquivos\":3,\"lidos\":3,\"atual\":\"\"}");
}

TEST_F(BuscarProvas, ErrosDaBusca) {
    EXPECT_EQ(chamar("buscar_provas", pedido({}, {TERMO})).json, R"({"erro":"sem_pastas"})");
    // Terms that are too short or blank are dropped; with none left, the refusal names the minimum
    // length.
    EXPECT_EQ(chamar("buscar_provas", pedido({}, {"abc", " "})).json,
              R"({"erro":"sem_termos","minimo":5})");
    Resposta vazio = chamar("buscar_provas", pedido({PROVAS}, {"ninguem.aqui@example.org"}));
    EXPECT_EQ(vazio.json,
              "{\"resultado\":{\"achados\":[],\"arquivos_vistos\":3,"
              "\"arquivos_lidos\":3,\"grandes_demais\":0,\"sem_permissao\":0,"
              "\"cortado\":false},\"total\":0}");
}

// Cut at its NUL the text would name the folder before it, and with that
// folder's sub-folders every level would list it again, for ever.
TEST_F(BuscarProvas, PastaComNulEPassadaAdianteEContada) {
    const std::string vazia = (pasta_temporaria() / "vazia").string();
    fs::create_directories(vazia);
    for (const std::string& pasta : {PROVAS, vazia}) {
        SCOPED_TRACE(pasta);
        Resposta r =
            chamar("buscar_provas", pedido({pasta + std::string("\0/nada", 6), pasta}, {TERMO}));
        ASSERT_TRUE(r.ok()) << r.json;
        auto v = contas::json::ler(r.json);
        ASSERT_TRUE(v);
        const auto& resultado = *v->membro("resultado");
        // The folder with the NUL is counted once under sem_permissao and is not walked.
        EXPECT_EQ(resultado.membro("sem_permissao")->texto, "1");
        // Only the folder sent whole is walked.
        EXPECT_EQ(resultado.membro("arquivos_vistos")->texto, pasta == PROVAS ? "3" : "0");
    }
}

// The command hands the search the language in force when it was asked.
TEST_F(BuscarProvas, MensagemSemAssuntoNoIdiomaAtual) {
    const fs::path pasta = pasta_temporaria() / "caixa";
    fs::create_directories(pasta);
    // An mbox message with a sender but no Subject line, whose body holds the term.
    std::ofstream(pasta / "c.mbox") << "From x\nFrom: a@example.org\n\n" << TERMO << "\n";
    for (const auto& [idioma, nome] : {std::pair{"de", "c.mbox \u203A (kein Betreff)"},
                                       std::pair{"pt-BR", "c.mbox \u203A (sem assunto)"}}) {
        // The language is set before each search, and the finding's name must use that language's
        // text for a missing subject.
        chamar("definir_idioma", "{\"codigo\":" + texto_json(idioma) + "}");
        Resposta r = chamar("buscar_provas", pedido({pasta.string()}, {TERMO}));
        ASSERT_TRUE(r.ok()) << r.json;
        EXPECT_NE(r.json.find("\"nome\":" + texto_json(nome)), std::string::npos) << r.json;
    }
}

TEST_F(BuscarProvas, CancelarAntesDaBuscaNaoAPara) {
    chamar("cancelar");
    // A cancel sent while no search runs does not stop the next search, which answers normally and
    // leaves the flag cleared.
    Resposta r = chamar("buscar_provas", pedido({PROVAS}, {TERMO}));
    EXPECT_TRUE(r.ok()) << r.json;
    EXPECT_FALSE(estado.busca_cancelada->load());
}

TEST_F(BuscarProvas, BuscaRecusadaDeixaOPedidoDeCancelar) {
    chamar("cancelar");
    // A number where a folder path belongs fails argument reading, so the call is refused, and the
    // earlier cancel request stays set.
    Resposta r = chamar("buscar_provas", R"({"pastas":[1],"termos":[]})");
    EXPECT_TRUE(r.erro());
    EXPECT_TRUE(estado.busca_cancelada->load());
}

TEST_F(BuscarProvas, FalhaDaBuscaLeComoCancelada) {
    // A throwing hook makes `emitir` throw on the search thread, and the command reports that as
    // cancelado.
    eventos.ao_emitir = [](const std::string&) { throw std::runtime_error("janela sumiu"); };
    EXPECT_EQ(chamar("buscar_provas", pedido({PROVAS}, {TERMO})).json, R"({"erro":"cancelado"})");
}

// Both searches are held inside their first progress event, so they are
// certainly still walking when the one `cancelar` arrives.
TEST_F(BuscarProvas, UmCancelarParaAsDuasBuscasEOCofreNaoEspera) {
    fs::path arvore = pasta_temporaria() / "arvore";
    fs::create_directories(arvore);
    for (int i = 0; i < 20; ++i) {
        std::ofstream(arvore / ("nota" + std::to_string(i) + ".txt")) << TERMO << "\n";
    }
    std::mutex m;
    std::condition_variable cv;
    int segurados = 0;
    bool soltar = false;
    // Lets the final report through, and blocks each search at its first progress event until
    // `soltar` is set, counting the searches it holds.
    eventos.ao_emitir = [&](const std::string& dados) {
        if (dados.find("\"atual\":\"\"") != std::string::npos) return;
        std::unique_lock trava(m);
        if (soltar) return;
        ++segurados;
        cv.notify_all();
        cv.wait(trava, [&] { return soltar; });
    };
    auto liberar = [&] {
        {
            std::lock_guard trava(m);
            soltar = true;
        }
        cv.notify_all();
    };
    // Whatever fails below, the searches must not stay held.
    std::shared_ptr<void> ao_sair(nullptr, [&](void*) { liberar(); });
    auto a = iniciar("buscar_provas", pedido({arvore.string()}, {TERMO}));
    auto b = iniciar("buscar_provas", pedido({arvore.string()}, {TERMO}));
    {
        std::unique_lock trava(m);
        // Waits up to 60 seconds for both searches to be held inside the hook.
        ASSERT_TRUE(cv.wait_for(trava, 60s, [&] { return segurados == 2; }));
    }
    // A vault command finds a worker while both searches occupy theirs.
    Resposta cofre = chamar("cofre_criar",
                            "{\"senha\":\"senha-muito-boa\",\"declaracao\":true,"
                            "\"caminho\":" +
                                texto_json((pasta_temporaria() / "c.tcofre").string()) + "}");
    EXPECT_TRUE(cofre.ok()) << cofre.json;

    // One cancel answers null and must stop both searches; once released, each sees the cancel and
    // answers cancelado.
    EXPECT_EQ(chamar("cancelar").json, "null");
    liberar();
    EXPECT_EQ(esperar(std::move(a)).json, R"({"erro":"cancelado"})");
    EXPECT_EQ(esperar(std::move(b)).json, R"({"erro":"cancelado"})");
    // A cancelled search sends no final report.
    for (const auto& [nome, dados] : eventos.copia()) {
        // No event may carry the empty `atual` of a final report.
        EXPECT_EQ(dados.find("\"atual\":\"\""), std::string::npos) << dados;
    }
}

}  // namespace
}  // namespace app::teste
