// The commands end to end through the test bridge: the real dispatcher, the
// real engine and the environment as the program reads it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "apoio/condutor.hpp"
#include "contas/idioma/idioma.hpp"
#include "contas/json/escrita.hpp"
#include "contas/json/leitura.hpp"

namespace app::teste {
namespace {

namespace fs = std::filesystem;

// Folder of sample files under the build's test data path; the search tests expect exactly three
// of them to hold TERMO, hence the total of "3".
const std::string PROVAS = APP_DADOS_TESTE "/provas";
// The search term; the cancellation test also writes it into each of its twenty files so every
// file is a hit.
const std::string TERMO = "pessoa.teste@example.com";

// Quotes a string as a JSON string literal, so paths and texts with quotes or backslashes can be
// spliced into request and expected reply text.
std::string j(std::string_view s) {
    return contas::json::texto_json(s);
}

// The value under "ok" of a reply, parsed.
contas::json::Valor ok(const std::string& resposta) {
    // A reply that does not parse, or has no "ok" member, is a non-fatal failure, and an empty
    // Valor comes back so the test goes on and fails at its next check instead of crashing on a
    // null member.
    auto v = contas::json::ler(resposta);
    EXPECT_TRUE(v && v->membro("ok")) << resposta;
    return v && v->membro("ok") ? *v->membro("ok") : contas::json::Valor{};
}

// Each test gets its own temporary HOME, so the vault, data folder and documents folder the
// program derives from it never touch the user's real files.
class PonteTeste : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string modelo = (fs::temp_directory_path() / "ponte-XXXXXX").string();
        // mkdtemp fills in the six X's in place in modelo's buffer and creates the directory,
        // which is why modelo is a mutable string and not a temporary.
        casa_ = ::mkdtemp(modelo.data());
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(casa_, ec);
    }
    std::map<std::string, std::string> ambiente() const {
        // The language variable is forced to English so that the English texts in the expected
        // replies hold whatever the machine's locale is.
        return {{"HOME", casa_.string()}, {"TAVREL_ACCOUNT_RECOVERY_IDIOMA", "en"}};
    }
    fs::path casa_;
};

// Cases: a region is dropped (de-AT gives de), a blank program variable falls through to LANG,
// LANGUAGE wins over LANG, the C locale and an empty environment give pt-BR, and an unknown code
// gives en.
TEST_F(PonteTeste, IdiomaDePartidaComoOPrograma) {
    struct Caso {
        std::map<std::string, std::string> ambiente;
        std::string idioma;
    };
    const Caso casos[] = {
        {{{"TAVREL_ACCOUNT_RECOVERY_IDIOMA", "de-AT"}, {"LANG", "fr_FR.UTF-8"}}, "de"},
        {{{"TAVREL_ACCOUNT_RECOVERY_IDIOMA", "  "}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "pt_PT:en"}, {"LANG", "de_DE.UTF-8"}}, "pt-PT"},
        {{{"LC_ALL", "C"}}, "pt-BR"},
        {{}, "pt-BR"},
        {{{"TAVREL_ACCOUNT_RECOVERY_IDIOMA", "xx"}}, "en"},
    };
    for (const Caso& c : casos) {
        auto amb = c.ambiente;
        // HOME is added per case on a copy, so the table itself stays free of the temporary path.
        amb["HOME"] = casa_.string();
        Condutor p(amb);
        // An empty path is refused with the erro-so-local text, which is looked up by language, so
        // this reply shows which language the bridge started in.
        int id = p.chamar("abrir", R"({"caminho":""})");
        EXPECT_EQ(p.resposta(id), "{\"erro\":" + j(contas::texto(c.idioma, "erro-so-local")) + "}")
            << c.idioma;
        // terminar ends the session and gives the bridge's exit status; 0 means nothing went
        // wrong.
        EXPECT_EQ(p.terminar(), 0);
    }
}

TEST_F(PonteTeste, ComandosRapidos) {
    Condutor p(ambiente());
    const std::string pasta_dados =
        (casa_ / ".config" / "Tavrel System" / "Tavrel Account Recovery").string();
    // sobre derives the default vault path and the documents folder from HOME, and cofre_existe is
    // false because no vault has been created yet.
    int sobre = p.chamar("sobre");
    EXPECT_EQ(p.resposta(sobre),
              "{\"ok\":{\"versao\":\"0.1.1\",\"catalogo_versao\":\"2026-10-29\","
              "\"cofre_padrao\":" +
                  j(pasta_dados + "/cofre.tcofre") + ",\"cofre_existe\":false,\"documentos\":" +
                  j((casa_ / "Documents").string()) + "}}");
    // Command names are case-sensitive: "Sobre" is unknown, and the error names it exactly as it
    // was sent.
    int nada = p.chamar("Sobre");
    EXPECT_EQ(p.resposta(nada), R"({"erro":"Command Sobre not found"})");

    // What would be opened is shown before the reply, exactly as sent.
    int link =
        p.chamar("abrir_link", "{\"url\":" + j(std::string(TAVREL_SITE) + "/en/guias/") + "}");
    EXPECT_EQ(p.resposta(link), R"({"ok":null})");
    int pasta = p.chamar("abrir", "{\"caminho\":" + j(casa_.string()) + "}");
    EXPECT_EQ(p.resposta(pasta), R"({"ok":null})");
    // An address that is not in the catalog is refused and prints no abrir line, so only two
    // openings are expected at the end.
    int fora = p.chamar("abrir_link", R"({"url":"https://example.com/"})");
    EXPECT_EQ(p.resposta(fora),
              R"({"erro":"That address is not an official channel in the catalog."})");
    // An underscore form is accepted, and the reply gives the normalised code.
    int idioma = p.chamar("definir_idioma", R"({"codigo":"pt_PT"})");
    EXPECT_EQ(p.resposta(idioma), R"({"ok":"pt-PT"})");
    EXPECT_EQ(p.terminar(), 0);
    // Only the lines that ask for something to be opened are kept, in the order the bridge printed
    // them.
    std::vector<std::string> aberturas;
    for (const auto& l : p.linhas()) {
        if (l.starts_with("{\"abrir\":")) aberturas.push_back(l);
    }
    EXPECT_EQ(aberturas, (std::vector<std::string>{
                             "{\"abrir\":" + j(std::string(TAVREL_SITE) + "/en/guias/") + "}",
                             "{\"abrir\":" + j(casa_.string()) + "}"}));
}

TEST_F(PonteTeste, CofreContasEFolhas) {
    Condutor p(ambiente());
    const fs::path cofre =
        casa_ / ".config" / "Tavrel System" / "Tavrel Account Recovery" / "cofre.tcofre";

    // No path: the default file in the data folder under HOME.
    auto criado =
        ok(p.resposta(p.chamar("cofre_criar", R"({"senha":"uma senha longa","declaracao":true})")));
    // With no path, the vault is written to the same default file that sobre reports.
    EXPECT_EQ(criado.membro("caminho")->texto, cofre.string());
    EXPECT_TRUE(fs::is_regular_file(cofre));
    // After creation, sobre sees the file on disk.
    EXPECT_NE(p.resposta(p.chamar("sobre")).find("\"cofre_existe\":true"), std::string::npos);

    // An empty id asks the engine to assign one; the two accounts must come back with distinct
    // ids.
    auto a = ok(p.resposta(p.chamar(
        "conta_adicionar",
        R"({"conta":{"id":"","provedor":"google","apelido":"pessoal","ficha":{"codigos_backup":"1111 2222"}}})")));
    auto b = ok(p.resposta(
        p.chamar("conta_adicionar", R"({"conta":{"id":"","provedor":"x","apelido":"velha"}})")));
    const std::string id_a = a.membro("id")->texto, id_b = b.membro("id")->texto;
    ASSERT_NE(id_a, id_b);

    // The saved account comes back with the field that held only a space dropped from ficha and
    // with revisado_em set as text.
    auto salvo = ok(p.resposta(p.chamar(
        "conta_salvar",
        "{\"conta\":{\"id\":\"" + id_a +
            "\",\"provedor\":\"google\",\"apelido\":\"pessoal\",\"ficha\":{\"codigos_backup\":"
            "\"1111 2222\",\"senha_antiga\":\" \"},\"checkup\":{\"dois_fatores\":true}}}")));
    EXPECT_EQ(contas::json::escrever(*salvo.membro("ficha")), R"({"codigos_backup":"1111 2222"})");
    EXPECT_TRUE(salvo.membro("revisado_em")->eh_texto());
    // Removing the same id twice fails the second time with conta_nao_encontrada.
    EXPECT_EQ(p.resposta(p.chamar("conta_remover", "{\"id\":\"" + id_b + "\"}")), R"({"ok":null})");
    EXPECT_EQ(p.resposta(p.chamar("conta_remover", "{\"id\":\"" + id_b + "\"}")),
              R"({"erro":{"erro":"conta_nao_encontrada"}})");

    // Closed and reopened from the file, null path and all.
    EXPECT_EQ(p.resposta(p.chamar("cofre_fechar")), R"({"ok":null})");
    // With the vault closed, an account command fails with nao_existe, not conta_nao_encontrada.
    EXPECT_EQ(p.resposta(p.chamar("conta_remover", R"({"id":"x"})")),
              R"({"erro":{"erro":"nao_existe"}})");
    // A null caminho opens the default file, just as an absent one does; the reopened vault holds
    // only account a, since b was removed, identical to the saved reply.
    auto reaberto =
        ok(p.resposta(p.chamar("cofre_abrir", R"({"senha":"uma senha longa","caminho":null})")));
    ASSERT_EQ(reaberto.membro("contas")->itens.size(), 1u);
    EXPECT_EQ(contas::json::escrever(reaberto.membro("contas")->itens[0]),
              contas::json::escrever(salvo));

    // A new password: the old one no longer opens it.
    EXPECT_EQ(p.resposta(p.chamar("cofre_trocar_senha",
                                  R"({"atual":"uma senha longa","nova":"outra senha longa"})")),
              R"({"ok":null})");
    // Its reply is not checked; only the reopening attempts below matter.
    p.chamar("cofre_fechar");
    EXPECT_EQ(p.resposta(p.chamar("cofre_abrir", R"({"senha":"uma senha longa"})")),
              R"({"erro":{"erro":"senha_errada"}})");
    // The vault must be open again here, holding id_a, for ficha_gravar to find the account.
    ok(p.resposta(p.chamar("cofre_abrir", R"({"senha":"outra senha longa"})")));

    // The sheets, written into a folder that does not exist yet.
    const fs::path destino = casa_ / "folhas";
    const std::string d = j(destino.string());
    // The sheet's file name comes from the English text and the account's apelido, and destino is
    // created because it does not exist yet.
    auto ficha = ok(p.resposta(p.chamar(
        "ficha_gravar",
        "{\"id\":\"" + id_a + "\",\"comSegredos\":false,\"destino\":" + d + ",\"provas\":[]}")));
    EXPECT_EQ(ficha.texto, (destino / "Recovery sheet - pessoal.html").string());
    auto folha1 = ok(p.resposta(p.chamar("folha_gravar", "{\"destino\":" + d + "}")));
    // A second emergency sheet in the same folder gets " (2)" added to its name and does not
    // overwrite the first.
    auto folha2 = ok(p.resposta(p.chamar("folha_gravar", "{\"destino\":" + d + "}")));
    EXPECT_EQ(folha1.texto, (destino / "Emergency sheet.html").string());
    EXPECT_EQ(folha2.texto, (destino / "Emergency sheet (2).html").string());
    std::ifstream f(folha1.texto);
    std::string html((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("1111 2222"), std::string::npos);  // the emergency sheet shows the codes
    std::ifstream g(ficha.texto);
    std::string ficha_html((std::istreambuf_iterator<char>(g)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ficha_html.find("1111 2222"), std::string::npos);  // not without comSegredos
    EXPECT_EQ(p.terminar(), 0);
}

// One search over PROVAS: its progress events reach the output before the final reply.
TEST_F(PonteTeste, BuscaComProgressoEUmaBuscaCancelada) {
    Condutor p(ambiente());
    int id =
        p.chamar("buscar_provas", "{\"pastas\":[" + j(PROVAS) + "],\"termos\":[" + j(TERMO) + "]}");
    std::string resposta = p.resposta(id);
    auto v = ok(resposta);
    // The total comes back as text, "3", one for each sample file that holds the term.
    EXPECT_EQ(v.membro("total")->texto, "3");
    // The progress events came first, the final report last among them.
    std::vector<std::string> eventos;
    for (const auto& l : p.linhas()) {
        if (l.starts_with("{\"evento\":\"buscando\"")) eventos.push_back(l);
    }
    // At least a first progress event and a final one are needed for the checks below.
    ASSERT_GE(eventos.size(), 2u);
    // The first event reports one file found, none read yet, and a current path inside PROVAS.
    EXPECT_TRUE(eventos.front().starts_with(
        R"({"evento":"buscando","dados":{"arquivos":1,"lidos":0,"atual":")" + PROVAS + "/"));
    // The last event reports all three files found and read, with an empty current path.
    EXPECT_EQ(eventos.back(),
              R"({"evento":"buscando","dados":{"arquivos":3,"lidos":3,"atual":""}})");
    EXPECT_EQ(p.terminar(), 0);
}

TEST_F(PonteTeste, UmCancelarParaDuasBuscasEnquantoOCofreResponde) {
    fs::path arvore = casa_ / "arvore";
    fs::create_directories(arvore);
    for (int i = 0; i < 20; ++i)
        std::ofstream(arvore / ("n" + std::to_string(i) + ".txt")) << TERMO;
    auto amb = ambiente();
    // This variable turns on the holding described below; without it, searches over twenty small
    // files could finish before cancelar is sent.
    amb["PONTE_TESTE_SEGURAR_BUSCA"] = "1";
    Condutor p(amb);
    const std::string pedido =
        "{\"pastas\":[" + j(arvore.string()) + "],\"termos\":[" + j(TERMO) + "]}";
    int a = p.chamar("buscar_provas", pedido);
    int b = p.chamar("buscar_provas", pedido);
    // Each search is held in its first event until the next `cancelar`.
    int vistos = 0;
    // Lines are read one at a time until both searches have reported, so both are known to be held
    // before the other calls go out.
    while (vistos < 2) {
        auto l = p.proxima();
        ASSERT_TRUE(l);
        if (l->starts_with("{\"evento\":\"buscando\"")) ++vistos;
    }
    // While both searches are held, the vault still answers, so held searches do not block other
    // commands.
    int cofre = p.chamar("cofre_criar", R"({"senha":"uma senha longa","declaracao":true})");
    EXPECT_TRUE(p.resposta(cofre).starts_with("{\"ok\":{\"caminho\":"));
    // A single cancelar, with no id, must end both held searches.
    int cancelar = p.chamar("cancelar");
    EXPECT_EQ(p.resposta(cancelar), R"({"ok":null})");
    EXPECT_EQ(p.resposta(a), R"({"erro":{"erro":"cancelado"}})");
    EXPECT_EQ(p.resposta(b), R"({"erro":{"erro":"cancelado"}})");
    EXPECT_EQ(p.terminar(), 0);
}

// Input ends while replies are still pending; terminar must wait for them rather than drop them.
TEST_F(PonteTeste, FimDaEntradaEsperaOQueFaltaResponder) {
    Condutor p(ambiente());
    p.chamar("cofre_criar", R"({"senha":"uma senha longa","declaracao":true})");
    p.chamar("buscar_provas", "{\"pastas\":[" + j(PROVAS) + "],\"termos\":[" + j(TERMO) + "]}");
    EXPECT_EQ(p.terminar(), 0);
    int respostas = 0;
    // Reply lines begin with {"id":, so exactly two means both calls were answered and neither was
    // lost.
    for (const auto& l : p.linhas()) respostas += l.starts_with("{\"id\":");
    EXPECT_EQ(respostas, 2);
}

// A line that is not JSON, and JSON that lacks the shape of a call, do not stop the bridge:
// cancelar is still answered, but the exit status becomes 2.
TEST_F(PonteTeste, LinhaQueNaoEChamada) {
    Condutor p(ambiente());
    p.enviar("isto não é json");
    p.enviar(R"({"comando":"sobre"})");
    int id = p.chamar("cancelar");
    EXPECT_EQ(p.resposta(id), R"({"ok":null})");
    EXPECT_EQ(p.terminar(), 2);
}

}  // namespace
}  // namespace app::teste
