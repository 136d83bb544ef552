/*
 * Exercises the quick shell commands through the `chamar` helper, comparing each `Resposta`'s
 * exact JSON text and its ok/error state. Each test runs with English as the current language, so
 * refusal messages can be matched against fixed English sentences. The recording opener `abridor`
 * lists every path or link a command passed on, which lets tests show that refused input never
 * reaches it. The `sobre` cases build paths from the fixture's `ambiente` map and temporary
 * folders. Table-driven loops clear the recorder before each case.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "apoio/apoio_shell.hpp"
#include "contas/catalogo/traducoes.hpp"
#include "contas/idioma/idioma.hpp"

namespace app::teste {
namespace {

namespace fs = std::filesystem;

class ComandosRapidos : public ShellTeste {
  protected:
    // English is forced before each test so that `so_local` and `nao_oficial` match the refusal
    // texts word for word.
    void SetUp() override { contas::definir_idioma_atual("en"); }
    void TearDown() override {
        // The current language is read back through `contas::idioma_atual`, so it is reset here
        // before the base teardown to keep later tests from inheriting whatever a test switched
        // to.
        contas::definir_idioma_atual("pt-BR");
        ShellTeste::TearDown();
    }
    // JSON-quoted text that every refused `abrir` returns, whatever the reason for the refusal.
    std::string so_local() { return texto_json("Only opens folders and files on this computer."); }
    std::string nao_oficial() {
        return texto_json("That address is not an official channel in the catalog.");
    }
};

TEST_F(ComandosRapidos, AbrirAceitaSoOQueExisteNesteComputador) {
    fs::path base = pasta_temporaria();
    fs::create_directories(base / "x:" / "y");
    std::ofstream(base / "nota.txt") << "oi";
    const std::string pasta = base.string();
    // The folder is really named "x:", so this joined path exists on disk yet contains "://".
    const std::string com_marca =
        (base / "x:").string() + "//y";  // exists, but reads like an address
    // Guarantees that the refusal of `com_marca` below comes from its address-like shape and not
    // from the path being absent.
    ASSERT_TRUE(fs::exists(com_marca));

    struct Caso {
        std::string caminho;
        bool aberto;
    };
    // A path is accepted only if it exists. Extra "/./" is still accepted, while empty text, a
    // URL, a missing entry or an embedded NUL are refused. The NUL case uses an explicit length of
    // 7 so that the NUL survives into the JSON argument.
    const Caso casos[] = {
        {pasta, true},
        {(base / "nota.txt").string(), true},
        {pasta + "/./", true},
        {com_marca, false},
        {"", false},
        {"https://tavrel.example", false},
        {(base / "falta").string(), false},
        // The C call would stop at the NUL and find the folder before it.
        {pasta + std::string("\0/falta", 7), false},
    };
    for (const Caso& c : casos) {
        // `abridor` is shared by the whole test, so it is emptied so that `abertos` reflects only
        // the current call.
        abridor.abertos.clear();
        Resposta r = chamar("abrir", "{\"caminho\":" + texto_json(c.caminho) + "}");
        if (c.aberto) {
            EXPECT_TRUE(r.ok()) << c.caminho;
            EXPECT_EQ(r.json, "null");
            // The opener receives the path exactly as sent; for example, the "/./" suffix is kept
            // rather than normalized.
            EXPECT_EQ(abridor.abertos, std::vector<std::string>{c.caminho});
        } else {
            EXPECT_TRUE(r.erro()) << c.caminho;
            EXPECT_EQ(r.json, so_local()) << c.caminho;
            EXPECT_TRUE(abridor.abertos.empty()) << c.caminho;
        }
    }
}

TEST_F(ComandosRapidos, FalhaDoAbridorVoltaComoTexto) {
    // Setting `falha` makes the recording opener fail with this text. Both `abrir` and
    // `abrir_link` then return that text unchanged as their JSON error string.
    abridor.falha = "No application is registered as handling this file";
    Resposta r = chamar("abrir", "{\"caminho\":" + texto_json(pasta_temporaria().string()) + "}");
    EXPECT_TRUE(r.erro());
    EXPECT_EQ(r.json, texto_json(*abridor.falha));
    r = chamar("abrir_link", "{\"url\":" + texto_json(std::string(site_produto())) + "}");
    EXPECT_EQ(r.json, texto_json(*abridor.falha));
}

TEST_F(ComandosRapidos, AbrirLinkSoOSiteEOsLinksDoCatalogo) {
    const std::string site(site_produto());
    // The site the command accepts must be the build's site constant.
    ASSERT_EQ(site, TAVREL_SITE);
    std::string link;
    // Picks the first English catalog link that does not end in "/", so that `link + "/"` is a
    // distinct input that must be refused. This shows catalog links are matched exactly.
    for (const auto& p : contas::provedores_do_idioma("en")) {
        for (const auto& [tipo, endereco] : p.links) {
            if (link.empty() && !endereco.ends_with("/")) link = endereco;
        }
    }
    ASSERT_FALSE(link.empty());
    // The upper-case copy shows that matching is case-sensitive.
    std::string maiusculo = site;
    for (char& ch : maiusculo) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));

    struct Caso {
        std::string url;
        bool aceito;
    };
    // The site itself is accepted, alone, with "/" or with a path under it. Adding a query, a
    // port, a domain suffix or extra characters is refused, as are a case change, a leading space,
    // or an altered catalog link.
    const Caso casos[] = {
        {site, true},
        {site + "/", true},
        {site + "/pt-BR/guias/google", true},
        {link, true},
        {site + "?q=1", false},
        {site + ":8080/", false},
        {site + ".evil.example/", false},
        {site + "evil", false},
        {maiusculo, false},
        {" " + site, false},
        {link + "/", false},
        {link + " ", false},
        {"", false},
        {"file:///etc/passwd", false},
    };
    for (const Caso& c : casos) {
        abridor.abertos.clear();
        Resposta r = chamar("abrir_link", "{\"url\":" + texto_json(c.url) + "}");
        if (c.aceito) {
            EXPECT_EQ(r.json, "null") << c.url;
            // An accepted URL is opened verbatim.
            EXPECT_EQ(abridor.abertos, std::vector<std::string>{c.url});
        } else {
            EXPECT_TRUE(r.erro()) << c.url;
            EXPECT_EQ(r.json, nao_oficial()) << c.url;
            EXPECT_TRUE(abridor.abertos.empty()) << c.url;
        }
    }
}

TEST_F(ComandosRapidos, RecusasNoIdiomaDaHora) {
    // `definir_idioma` called through the shell changes the language of later refusals, so the
    // same empty path yields the pt-BR text and then the German text.
    chamar("definir_idioma", R"({"codigo":"pt-BR"})");
    Resposta pt = chamar("abrir", R"({"caminho":""})");
    chamar("definir_idioma", R"({"codigo":"de"})");
    Resposta de = chamar("abrir", R"({"caminho":""})");
    EXPECT_EQ(pt.json, texto_json(contas::texto("pt-BR", "erro-so-local")));
    EXPECT_EQ(de.json, texto_json(contas::texto("de", "erro-so-local")));
    // Ensures the two catalogs differ here; otherwise the test would prove nothing.
    EXPECT_NE(pt.json, de.json);
}

TEST_F(ComandosRapidos, DefinirIdiomaRespondeOCodigoGuardado) {
    // Input code paired with the stored code. "en-US" falls back to "en", and "PT_ao" is
    // normalized to "pt-PT". Bare "pt", empty or blank input gives "pt-BR", and the unknown "xx"
    // gives "en".
    const std::pair<std::string, std::string> casos[] = {
        {"en-US", "en"}, {"pt_PT", "pt-PT"}, {"", "pt-BR"},   {"   ", "pt-BR"},
        {"xx", "en"},    {"ja-JP", "ja"},    {"pt", "pt-BR"}, {"PT_ao", "pt-PT"},
    };
    for (const auto& [codigo, esperado] : casos) {
        Resposta r = chamar("definir_idioma", "{\"codigo\":" + texto_json(codigo) + "}");
        EXPECT_EQ(r.json, texto_json(esperado)) << codigo;
        // The response equals what the shell stored as the current language.
        EXPECT_EQ(contas::idioma_atual(), esperado);
    }
}

TEST_F(ComandosRapidos, SobreComPerfilVazioEUmaPastaNoLugarDoCofre) {
    fs::path base = pasta_temporaria();
    // `XDG_CONFIG_HOME` points at the temporary folder, so the default vault path lands inside it.
    ambiente["XDG_CONFIG_HOME"] = base.string();
    ambiente["USERPROFILE"] = "";
    ambiente["HOME"] = "/home/ninguem";
    const fs::path cofre = base / "Tavrel System" / "Tavrel Account Recovery" / "cofre.tcofre";

    // An empty `USERPROFILE` still takes precedence over `HOME`, so `documentos` comes out as the
    // bare relative "Documents".
    auto sobre = [&](bool existe) {
        return "{\"versao\":\"0.1.1\",\"catalogo_versao\":" +
               texto_json(contas::CATALOGO().versao) +
               ",\"cofre_padrao\":" + texto_json(cofre.string()) +
               ",\"cofre_existe\":" + (existe ? "true" : "false") +
               ",\"documentos\":\"Documents\"}";
    };
    EXPECT_EQ(chamar("sobre").json, sobre(false));
    // A folder at the vault path does not count as an existing vault; only the regular file
    // written below makes `cofre_existe` true.
    fs::create_directories(cofre);
    EXPECT_EQ(chamar("sobre").json, sobre(false));
    fs::remove(cofre);
    std::ofstream(cofre) << "{}";
    EXPECT_EQ(chamar("sobre").json, sobre(true));
    // Pins the catalog version that the expected JSON embeds.
    EXPECT_EQ(contas::CATALOGO().versao, "2026-10-29");
}

TEST_F(ComandosRapidos, SobreSegueAsVariaveisDeAmbiente) {
    struct Caso {
        std::map<std::string, std::string> ambiente;
        std::string cofre_padrao;
        std::string documentos;
    };
    const std::string sufixo = "/Tavrel System/Tavrel Account Recovery/cofre.tcofre";
    // For the vault, precedence is `APPDATA`, then `XDG_CONFIG_HOME`, then `HOME` + "/.config",
    // and finally ".". For documents it is `USERPROFILE`, then `HOME`, then ".".
    const Caso casos[] = {
        {{{"HOME", "/h"}}, "/h/.config" + sufixo, "/h/Documents"},
        {{{"HOME", "/h"}, {"XDG_CONFIG_HOME", "/x"}}, "/x" + sufixo, "/h/Documents"},
        {{{"APPDATA", "/a"}, {"XDG_CONFIG_HOME", "/x"}, {"USERPROFILE", "/u"}, {"HOME", "/h"}},
         "/a" + sufixo,
         "/u/Documents"},
        {{}, "." + sufixo, "./Documents"},
        // A byte that is no UTF-8 is shown as the replacement character.
        {{{"HOME", "/h\xff"}}, "/h\uFFFD/.config" + sufixo, "/h\uFFFD/Documents"},
    };
    for (const Caso& c : casos) {
        ambiente = c.ambiente;
        Resposta r = chamar("sobre");
        // Searches instead of comparing equality because the other fields of the response are not
        // fixed by these cases.
        EXPECT_NE(r.json.find("\"cofre_padrao\":" + texto_json(c.cofre_padrao)), std::string::npos)
            << r.json;
        // The trailing "}" pins `documentos` as the last field of the object.
        EXPECT_NE(r.json.find("\"documentos\":" + texto_json(c.documentos) + "}"),
                  std::string::npos)
            << r.json;
    }
}

TEST_F(ComandosRapidos, DadosSeguemOIdioma) {
    chamar("definir_idioma", R"({"codigo":"en"})");
    Resposta en = chamar("dados");
    chamar("definir_idioma", R"({"codigo":"pt-BR"})");
    Resposta pt = chamar("dados");
    ASSERT_TRUE(en.ok());
    // The English answer begins with the google provider and contains `campos` and `itens` arrays.
    // It differs from the pt-BR answer, so the data follows the current language.
    EXPECT_TRUE(en.json.starts_with("{\"provedores\":[{\"id\":\"google\""));
    EXPECT_NE(en.json.find(",\"campos\":["), std::string::npos);
    EXPECT_NE(en.json.find(",\"itens\":["), std::string::npos);
    EXPECT_NE(en.json, pt.json);
}

TEST_F(ComandosRapidos, CancelarSoLevantaABandeira) {
    EXPECT_EQ(chamar("cancelar").json, "null");
    // `busca_cancelada` is a shared atomic flag. `cancelar` only sets it, and a second call still
    // answers null and leaves it set.
    EXPECT_TRUE(estado.busca_cancelada->load());
    EXPECT_EQ(chamar("cancelar").json, "null");
    EXPECT_TRUE(estado.busca_cancelada->load());
}

// With no vault open, `cofre_fechar` does nothing and answers null. Vault-changing commands answer
// the object `{"erro":"nao_existe"}` instead of an error string.
TEST_F(ComandosRapidos, SemCofreAberto) {
    const std::string nao_existe = R"({"erro":"nao_existe"})";
    const std::string conta = R"({"conta":{"id":"","provedor":"google","apelido":"eu"}})";
    EXPECT_EQ(chamar("cofre_fechar").json, "null");
    EXPECT_EQ(chamar("cofre_declarar").json, nao_existe);
    EXPECT_EQ(chamar("conta_adicionar", conta).json, nao_existe);
    EXPECT_EQ(chamar("conta_salvar", conta).json, nao_existe);
    EXPECT_EQ(chamar("conta_remover", R"({"id":"0011223344556677"})").json, nao_existe);
    EXPECT_EQ(
        chamar("cofre_trocar_senha", R"({"atual":"senha-muito-boa","nova":"senha-nova-boa"})").json,
        nao_existe);
    // `folha_gravar` and `ficha_gravar` instead refuse with a localized "locked" message string.
    const std::string trancado = texto_json("The vault is locked.");
    EXPECT_EQ(trancado, texto_json(contas::texto_atual("erro-cofre-trancado")));
    const std::string destino = texto_json(pasta_temporaria().string());
    EXPECT_EQ(chamar("folha_gravar", "{\"destino\":" + destino + "}").json, trancado);
    EXPECT_EQ(chamar("ficha_gravar", "{\"id\":\"a\",\"comSegredos\":false,\"destino\":" + destino +
                                         ",\"provas\":[]}")
                  .json,
              trancado);
    chamar("definir_idioma", R"({"codigo":"de"})");
    EXPECT_EQ(chamar("folha_gravar", "{\"destino\":" + destino + "}").json,
              texto_json(contas::texto("de", "erro-cofre-trancado")));
    EXPECT_NE(texto_json(contas::texto("de", "erro-cofre-trancado")), trancado);
    // No refusal wrote anything to the destination folder.
    EXPECT_TRUE(fs::is_empty(pasta_temporaria()));
    // The shared open-vault holder, locked through `travar`, is still empty after all these calls.
    EXPECT_FALSE(estado.cofre_aberto->travar()->has_value());
}

}  // namespace
}  // namespace app::teste
