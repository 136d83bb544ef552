#include "contas/cofre/conta.hpp"

#include <gtest/gtest.h>

#include "contas/json/argumentos.hpp"

namespace contas {
namespace {

Conta conta_completa() {
    Conta c;
    c.id = "0123456789abcdef";
    c.provedor = "outro";
    c.nome_servico = "Fórum \"local\"";
    c.apelido = "a\\b\n\t\x01 日本";
    c.ficha = {
        {"telefone_recuperacao", "+55 11"}, {"identificador", "ana@example.com"}, {"Zeta", ""}};
    c.checkup = {{"dois_fatores", true}, {"email_recuperacao", false}};
    c.revisado_em = "2026-02-10";
    c.notas = "linha\r\nlinha\b\f";
    c.criada_em = "2026-02-10T09:05:00";
    c.atualizada_em = "2026-02-11T10:00:00";
    return c;
}

std::string escrito(const Conta& c) {
    std::string s;
    conta_para_json(c, s);
    return s;
}

// The command reader takes an argument object as the bridge gives it.
tl::expected<Conta, std::string> do_comando(std::string_view conta_json) {
    auto args = json::ler_argumentos("{\"conta\":" + std::string(conta_json) + "}");
    EXPECT_TRUE(args) << conta_json;
    return conta_de_json("conta_salvar", *args);
}

tl::expected<std::vector<Conta>, std::string> do_cofre(std::string_view contas_json) {
    auto v = json::ler(contas_json);
    EXPECT_TRUE(v) << contas_json;
    auto r = ler_contas(*v);
    if (!r) return tl::unexpected(r.error().mensagem);
    return *r;
}

std::string prefixo(std::string_view razao) {
    return "invalid args `conta` for command `conta_salvar`: " + std::string(razao);
}

TEST(Conta, DefaultWritesEveryMemberInOrderWithoutSpaces) {
    Conta c;
    c.provedor = "gmail";
    c.apelido = "x";
    EXPECT_EQ(escrito(c),
              R"({"id":"","provedor":"gmail","nome_servico":null,"apelido":"x","ficha":{},)"
              R"("checkup":{},"revisado_em":null,"notas":"","criada_em":"","atualizada_em":""})");
}

TEST(Conta, EscapesAndMapOrderOfTheWriter) {
    const std::string s = escrito(conta_completa());
    EXPECT_NE(s.find(R"("nome_servico":"Fórum \"local\"")"), std::string::npos) << s;
    EXPECT_NE(s.find(R"("apelido":"a\\b\n\t\u0001 日本")"), std::string::npos) << s;
    EXPECT_NE(s.find(R"("notas":"linha\r\nlinha\b\f")"), std::string::npos) << s;
    // Capitals sort before small letters; the map order, not insertion order.
    EXPECT_NE(s.find(R"("ficha":{"Zeta":"","identificador":"ana@example.com",)"
                     R"("telefone_recuperacao":"+55 11"})"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(R"("checkup":{"dois_fatores":true,"email_recuperacao":false})"),
              std::string::npos);
}

TEST(Conta, RoundTripThroughBothReaders) {
    for (const Conta& c : {Conta{}, conta_completa()}) {
        const std::string s = escrito(c);
        auto pelo_comando = do_comando(s);
        ASSERT_TRUE(pelo_comando) << pelo_comando.error();
        EXPECT_EQ(*pelo_comando, c);
        auto pelo_cofre = do_cofre("[" + s + "," + s + "]");
        ASSERT_TRUE(pelo_cofre) << pelo_cofre.error();
        EXPECT_EQ(*pelo_cofre, (std::vector<Conta>{c, c}));
    }
}

TEST(Conta, MinimalObjectTakesTheDefaults) {
    auto c = do_comando(R"({"id":"","provedor":"outro","apelido":"x"})");
    ASSERT_TRUE(c) << c.error();
    Conta esperada;
    esperada.provedor = "outro";
    esperada.apelido = "x";
    EXPECT_EQ(*c, esperada);
}

TEST(Conta, ExtraAndReorderedMembersReadTheSame) {
    const char* texto =
        R"({"notas":"n","extra":{"a":[1,2,{"b":null}]},"apelido":"x","ID":"maiusculo",)"
        R"("provedor":"p","id":"i","revisado_em":null})";
    auto c = do_cofre(std::string("[") + texto + "]");
    ASSERT_TRUE(c) << c.error();
    EXPECT_EQ((*c)[0].id, "i");
    EXPECT_EQ((*c)[0].notas, "n");
    EXPECT_FALSE((*c)[0].revisado_em);
}

struct CasoRecusa {
    const char* conta;
    const char* razao;  // the reader's message in the command's refusal
};

TEST(Conta, CommandReaderRefusals) {
    const CasoRecusa casos[] = {
        {R"({"id":"a","provedor":"b"})", "missing field `apelido`"},
        {R"({"provedor":"b"})", "missing field `id`"},
        {R"({"ID":"a","provedor":"b","apelido":"c"})", "missing field `id`"},
        // Sorted order: "apelido" is checked before "id".
        {R"({"id":5,"apelido":null})", "invalid type: null, expected a string"},
        {R"({"id":"a","provedor":"b","apelido":"c","ficha":null})",
         "invalid type: null, expected a map"},
        {R"({"id":"a","provedor":"b","apelido":"c","notas":null})",
         "invalid type: null, expected a string"},
        {R"({"id":"a","provedor":"b","apelido":"c","checkup":{"dois_fatores":1}})",
         "invalid type: integer `1`, expected a boolean"},
        {R"({"id":"a","provedor":"b","apelido":"c","checkup":{"dois_fatores":"true"}})",
         "invalid type: a string, expected a boolean"},
        {R"({"id":"a","provedor":"b","apelido":"c","ficha":{"x":true}})",
         "invalid type: boolean `true`, expected a string"},
        {R"([])", "invalid length 0, expected struct Conta with 10 elements"},
        {R"(["a"])", "invalid length 1, expected struct Conta with 10 elements"},
        {R"(["a","b"])", "invalid length 3, expected struct Conta with 10 elements"},
        {R"(["a","b",null])", "invalid length 3, expected struct Conta with 10 elements"},
        {R"(["a","b",null,"c",{},{},null,"","","",""])",
         "invalid length 11, expected fewer elements in array"},
        {R"("conta")", "invalid type: a string, expected struct Conta"},
        {R"(7)", "invalid type: integer `7`, expected struct Conta"},
        {R"(null)", "invalid type: null, expected struct Conta"},
    };
    for (const auto& caso : casos) {
        auto c = do_comando(caso.conta);
        ASSERT_FALSE(c) << caso.conta;
        EXPECT_EQ(c.error(), prefixo(caso.razao)) << caso.conta;
    }
}

TEST(Conta, MissingArgumentIsRefusedByTheBridgeText) {
    auto args = json::ler_argumentos("{}");
    auto c = conta_de_json("conta_adicionar", *args);
    ASSERT_FALSE(c);
    EXPECT_TRUE(c.error().starts_with("invalid args `conta` for command `conta_adicionar`: "))
        << c.error();
}

TEST(Conta, ArrayFormFromFourToTenValues) {
    auto quatro = do_comando(R"(["a","b",null,"c"])");
    ASSERT_TRUE(quatro) << quatro.error();
    EXPECT_EQ(quatro->id, "a");
    EXPECT_EQ(quatro->provedor, "b");
    EXPECT_FALSE(quatro->nome_servico);
    EXPECT_EQ(quatro->apelido, "c");
    EXPECT_TRUE(quatro->ficha.empty());

    auto dez = do_cofre(R"([["a","b","s","c",{"k":"v"},{"d":false},"2026-01-01","n","x","y"]])");
    ASSERT_TRUE(dez) << dez.error();
    EXPECT_EQ((*dez)[0].nome_servico, "s");
    EXPECT_EQ((*dez)[0].checkup.at("d"), false);
    EXPECT_EQ((*dez)[0].atualizada_em, "y");
}

TEST(Conta, VaultReaderRefusesRepeatedFieldsButNotRepeatedMapKeys) {
    auto repetido =
        do_cofre(R"([{"id":"a","provedor":"b","apelido":"c","notas":"1","notas":"2"}])");
    ASSERT_FALSE(repetido);
    EXPECT_EQ(repetido.error(), "duplicate field `notas`");

    auto chave_dupla = do_cofre(R"([{"id":"a","provedor":"b","apelido":"c",)"
                                R"("ficha":{"k":"antes","k":"depois"}}])");
    ASSERT_TRUE(chave_dupla) << chave_dupla.error();
    EXPECT_EQ((*chave_dupla)[0].ficha.at("k"), "depois");

    EXPECT_FALSE(do_cofre(R"({"id":"a"})"));  // not a sequence
    EXPECT_FALSE(do_cofre(R"([["a","b",null,"c",{},{},null,"","","",""]])"));
}

}  // namespace
}  // namespace contas
