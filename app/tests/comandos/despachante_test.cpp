/*
 * Checks the dispatcher that maps a command name to its handler and decodes the JSON arguments
 * before any effect. `tratada` tells whether a name was recognized, and `aceita` tells whether the
 * resolver answered. Names must match the table exactly. Argument failures return one English
 * sentence that names the key, the command and the decoder's reason; `recusa` and `falta` rebuild
 * that sentence. The last test drives `Shell::manipulador` directly with a
 * `plataforma::Resolvedor`.
 */
#include "app/comandos/despachante.hpp"

#include <gtest/gtest.h>

#include "apoio/apoio_shell.hpp"

namespace app::teste {
namespace {

class Despachante : public ShellTeste {};

TEST_F(Despachante, NomesQuaseIguaisNaoSaoComandos) {
    // Names that differ only by case, whitespace, punctuation, one character more or less, or a
    // trailing newline are unhandled and never reach the resolver.
    for (std::string nome : {"Sobre", "sobre ", " sobre", "SOBRE", "cofre_abrir1", "cofre-abrir",
                             "sobr", "", "cofre_trocar_senhas", "conta_adicionar\n"}) {
        Resposta r = chamar(nome);
        EXPECT_FALSE(r.tratada) << nome;
        EXPECT_FALSE(r.aceita.has_value()) << nome;
    }
}

TEST_F(Despachante, CadaNomeDaTabelaETratado) {
    // Bodies that every command refuses or answers without touching disk.
    for (std::string nome :
         {"sobre", "dados", "definir_idioma", "abrir", "abrir_link", "cancelar", "cofre_fechar",
          "cofre_declarar", "conta_adicionar", "conta_remover", "conta_salvar", "ficha_gravar",
          "folha_gravar", "cofre_criar", "cofre_abrir", "cofre_trocar_senha", "buscar_provas"}) {
        // Every name in the table is handled and answered, even when the body is an array.
        Resposta r = chamar(nome, "[]");
        EXPECT_TRUE(r.tratada) << nome;
        EXPECT_TRUE(r.aceita.has_value()) << nome;
    }
}

// Rebuilds the dispatcher's argument error as a JSON string; for example, (`codigo`,
// `definir_idioma`, "x") gives "invalid args `codigo` for command `definir_idioma`: x".
std::string recusa(std::string_view chave, std::string_view comando, std::string_view razao) {
    return texto_json("invalid args `" + std::string(chave) + "` for command `" +
                      std::string(comando) + "`: " + std::string(razao));
}

// The missing-key reason repeats command and key, e.g. "command abrir missing required key
// caminho".
std::string falta(std::string_view chave, std::string_view comando) {
    return recusa(
        chave, comando,
        "command " + std::string(comando) + " missing required key " + std::string(chave));
}

TEST_F(Despachante, ArgumentosRecusadosAntesDeQualquerEfeito) {
    struct Caso {
        std::string comando;
        std::string args;
        std::string esperado;
    };
    // Array and bare-string bodies count as lacking the key. Keys are case-sensitive ("URL" is not
    // "url") and must be spelled exactly ("comSegredos", not "com_segredos"). When `id` and
    // `destino` are both absent, `id` is named. Nested objects report the inner reason, and
    // sequence elements are type-checked one by one.
    const Caso casos[] = {
        {"abrir", "{}", falta("caminho", "abrir")},
        {"abrir", "[\"/tmp\"]", falta("caminho", "abrir")},
        {"abrir", "\"/tmp\"", falta("caminho", "abrir")},
        {"abrir", R"({"caminho":null})",
         recusa("caminho", "abrir", "invalid type: null, expected a string")},
        {"abrir_link", R"({"URL":"https://tavrel.example"})", falta("url", "abrir_link")},
        {"definir_idioma", R"({"codigo":5})",
         recusa("codigo", "definir_idioma", "invalid type: integer `5`, expected a string")},
        {"conta_remover", R"({"id":true})",
         recusa("id", "conta_remover", "invalid type: boolean `true`, expected a string")},
        {"ficha_gravar", R"({"id":"a","com_segredos":true,"destino":"/tmp","provas":[]})",
         falta("comSegredos", "ficha_gravar")},
        {"ficha_gravar", R"({"comSegredos":true,"provas":[]})", falta("id", "ficha_gravar")},
        {"ficha_gravar", R"({"id":"a","comSegredos":"sim","destino":"/tmp","provas":[]})",
         recusa("comSegredos", "ficha_gravar", "invalid type: a string, expected a boolean")},
        {"ficha_gravar", R"({"id":"a","comSegredos":true,"destino":"/tmp"})",
         falta("provas", "ficha_gravar")},
        {"folha_gravar", R"({"destino":["/tmp"]})",
         recusa("destino", "folha_gravar", "invalid type: sequence, expected a string")},
        {"conta_adicionar", "{}", falta("conta", "conta_adicionar")},
        {"conta_salvar", R"({"conta":{"provedor":"x","apelido":"y"}})",
         recusa("conta", "conta_salvar", "missing field `id`")},
        {"cofre_criar", R"({"senha":"abcdefghijk","caminho":"/nao/usado"})",
         falta("declaracao", "cofre_criar")},
        {"cofre_criar", R"({"declaracao":true})", falta("senha", "cofre_criar")},
        {"cofre_criar", R"({"senha":"abcdefghijk","declaracao":true,"caminho":3})",
         recusa("caminho", "cofre_criar", "invalid type: integer `3`, expected a string")},
        {"cofre_abrir", R"({"senha":null})",
         recusa("senha", "cofre_abrir", "invalid type: null, expected a string")},
        {"cofre_trocar_senha", R"({"atual":"abcdefghijk"})", falta("nova", "cofre_trocar_senha")},
        {"buscar_provas", R"({"pastas":"/tmp","termos":["alguem@example.com"]})",
         recusa("pastas", "buscar_provas", "invalid type: a string, expected a sequence")},
        {"buscar_provas", R"({"pastas":["/tmp",1],"termos":["alguem@example.com"]})",
         recusa("pastas", "buscar_provas", "invalid type: integer `1`, expected a string")},
        {"buscar_provas", R"({"pastas":[]})", falta("termos", "buscar_provas")},
    };
    for (const Caso& c : casos) {
        Resposta r = chamar(c.comando, c.args);
        EXPECT_TRUE(r.tratada);
        EXPECT_TRUE(r.erro()) << c.comando << " " << c.args;
        EXPECT_EQ(r.json, c.esperado) << c.comando << " " << c.args;
    }
    // None of these cases reached the opener, so decoding fails before any handler effect.
    EXPECT_TRUE(abridor.abertos.empty());
}

TEST_F(Despachante, EstadoNaoVemDoCorpo) {
    // `cancelar` and `cofre_fechar` read nothing from the body, so even an "estado" key or a null
    // body still gives null.
    for (std::string corpo : {"{}", "[]", R"({"estado":5})", "null"}) {
        EXPECT_EQ(chamar("cancelar", corpo).json, "null") << corpo;
        EXPECT_EQ(chamar("cofre_fechar", corpo).json, "null") << corpo;
    }
}

TEST_F(Despachante, ChavesAMaisNaoMudamNada) {
    // Unknown keys are ignored, and "de-AT" is stored as "de".
    Resposta r = chamar("definir_idioma", R"({"z":1,"codigo":"de-AT","a":[null]})");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.json, "\"de\"");
    // A repeated key counts once, with its later value.
    r = chamar("definir_idioma", R"({"codigo":5,"codigo":"fr"})");
    EXPECT_EQ(r.json, "\"fr\"");
    // Resets the language so that later tests do not inherit "fr".
    chamar("definir_idioma", R"({"codigo":"pt-BR"})");
}

}  // namespace
}  // namespace app::teste

namespace app::teste {
namespace {

// Builds a `Shell` from recording events and opener without the fixture. The handler returns
// whether the name is known, and the resolver callback appends each (accepted, json) pair.
TEST(ShellDoPrograma, ManipuladorDespachaERecusaNomesDesconhecidos) {
    AbridorGravado abridor;
    EventosGravados eventos;
    Shell shell(eventos, abridor);
    auto manipulador = shell.manipulador();
    std::vector<std::pair<bool, std::string>> respostas;
    auto chamar = [&](std::string nome, std::string_view args) {
        plataforma::Resolvedor r([&](bool aceita, std::string json) {
            respostas.emplace_back(aceita, std::move(json));
        });
        return manipulador(plataforma::Chamada{nome, *contas::json::ler_argumentos(args), r});
    };
    EXPECT_FALSE(chamar("nada", "{}"));
    EXPECT_TRUE(chamar("abrir_link", "{\"url\":" + texto_json(std::string(TAVREL_SITE)) + "}"));
    EXPECT_TRUE(chamar("cofre_fechar", "{}"));
    // Only two answers are recorded, because the unknown "nada" never reaches the resolver.
    EXPECT_EQ(respostas,
              (std::vector<std::pair<bool, std::string>>{{true, "null"}, {true, "null"}}));
    EXPECT_EQ(abridor.abertos, std::vector<std::string>{TAVREL_SITE});
}

}  // namespace
}  // namespace app::teste
