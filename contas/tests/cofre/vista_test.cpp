/*
 * Checks that a vault view copies the vault's path as valid UTF-8, with the invalid byte replaced
 * by U+FFFD and the backslash kept. It also checks that the view's JSON lists the path, the
 * accounts and the declaration time in that order, and that the view keeps its own copy of the
 * accounts.
 */
#include "contas/cofre/vista.hpp"

#include <gtest/gtest.h>

#include "contas/cofre/conta.hpp"

namespace contas {
namespace {

TEST(VistaJson, ShapeOfTheView) {
    Cofre cofre{std::filesystem::path("/m/a\\b/\xff.tcofre"), Kdf{}, Conteudo{}, Chave{}};
    const VistaCofre vista = vista_cofre(cofre);
    EXPECT_EQ(vista.caminho, "/m/a\\b/\xEF\xBF\xBD.tcofre");
    // With no accounts the list is empty and declaracao_em is null, and the single backslash in
    // the path is escaped once in the JSON text.
    EXPECT_EQ(vista_cofre_para_json(vista), R"({"caminho":"/m/a\\b/)"
                                            "\xEF\xBF\xBD"
                                            R"(.tcofre","contas":[],"declaracao_em":null})");

    Conta c;
    c.id = "1";
    cofre.conteudo = Conteudo{{c}, "2026-02-10T09:05:00"};
    const VistaCofre cheia = vista_cofre(cofre);
    cofre.conteudo.contas.clear();  // the view keeps its own copy
    std::string conta_json;
    conta_para_json(c, conta_json);
    // The expected account text comes from conta_para_json itself, so this check follows that
    // writer's output and does not restate the account's fields.
    EXPECT_EQ(vista_cofre_para_json(cheia), R"({"caminho":"/m/a\\b/)"
                                            "\xEF\xBF\xBD"
                                            R"(.tcofre","contas":[)" +
                                                conta_json +
                                                R"(],"declaracao_em":"2026-02-10T09:05:00"})");
}

}  // namespace
}  // namespace contas
