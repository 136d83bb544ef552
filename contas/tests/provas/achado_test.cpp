/*
 * Tests Achado, an evidence record. It is written through json::Escritor and read back by
 * ler_provas from the "provas" argument of a command. Writing gives nine members in a fixed order,
 * with absent optionals as null and tipo as its name. Reading accepts either that object or a
 * nine-element array in the same order, and tipo as a string or a single-key map. Refusals carry
 * the Argumentos prefix for key and command. Written records read back equal to the originals, and
 * chave_tipo and nome_tipo give the message key and serialized name of each type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contas/json/argumentos.hpp"
#include "contas/json/escrita.hpp"
#include "contas/provas/achado.hpp"

namespace contas {
namespace {

// Quotes, a tab and a backslash exercise escaping. provedor, assunto, de and data stay empty and
// are written as null.
Achado arquivo_simples() {
    Achado a;
    a.caminho = "C:/docs/\"notas\".txt";
    a.nome = "\"notas\".txt";
    a.tipo = TipoAchado::arquivo;
    a.termo = "ana@example.com";
    a.trecho = "linha\tcom\\barra";
    return a;
}

// assunto is an empty string rather than absent, so the round trip must keep "" apart from null.
Achado mensagem_completa() {
    Achado a;
    a.caminho = "/home/ana/caixa.mbox";
    a.nome = "caixa.mbox \u203A Bem-vinda";
    a.tipo = TipoAchado::boas_vindas;
    a.provedor = "google";
    a.assunto = "";
    a.de = "Google <no-reply@accounts.google.com>";
    a.data = "2024-03-05";
    a.termo = "ana@example.com";
    a.trecho = "…ana@example.com…";
    return a;
}

std::string escrever(const std::vector<Achado>& achados) {
    std::string s;
    json::Escritor(s).valor(achados);
    return s;
}

// What ficha_gravar's argument reader gives for an argument text.
tl::expected<std::vector<Achado>, std::string> ler(const std::string& argumentos) {
    auto corpo = json::ler_argumentos(argumentos);
    EXPECT_TRUE(corpo) << argumentos;
    // A body that does not parse gives a fixed error, so the caller's checks fail instead of
    // reading an empty body.
    if (!corpo) return tl::unexpected(std::string("unparsable"));
    return ler_provas(json::Argumentos("ficha_gravar", *corpo));
}

TEST(ProvasAchado, EscreveArquivoComNulos) {
    // The member order caminho, nome, tipo, provedor, assunto, de, data, termo, trecho is also the
    // order of the array form read below.
    EXPECT_EQ(escrever({arquivo_simples()}),
              R"([{"caminho":"C:/docs/\"notas\".txt","nome":"\"notas\".txt","tipo":"arquivo",)"
              R"("provedor":null,"assunto":null,"de":null,"data":null,"termo":"ana@example.com",)"
              R"("trecho":"linha\tcom\\barra"}])");
    EXPECT_EQ(escrever({}), "[]");
}

TEST(ProvasAchado, IdaEVolta) {
    const std::vector<Achado> achados = {mensagem_completa(), arquivo_simples(),
                                         mensagem_completa()};
    // The written list becomes the "provas" member of a command body, and a repeated record must
    // come back as a separate element.
    const auto lidos = ler(R"({"provas":)" + escrever(achados) + "}");
    ASSERT_TRUE(lidos) << lidos.error();
    EXPECT_EQ(*lidos, achados);
}

TEST(ProvasAchado, LeFormasAceitas) {
    const std::string base = R"("caminho":"c","nome":"n","termo":"t","trecho":"x")";
    // tipo in map form with a null value. The unknown "extra" is ignored, and optionals that are
    // not given are nullopt.
    auto a = ler(R"({"provas":[{)" + base + R"(,"tipo":{"recibo":null},"extra":[1,{}]}]})");
    ASSERT_TRUE(a) << a.error();
    ASSERT_EQ(a->size(), 1u);
    EXPECT_EQ((*a)[0].tipo, TipoAchado::recibo);
    EXPECT_EQ((*a)[0].provedor, std::nullopt);
    EXPECT_EQ((*a)[0].data, std::nullopt);

    // An empty data stays "", while a null assunto becomes nullopt.
    a = ler(R"({"provas":[{)" + base + R"(,"tipo":"seguranca","data":"","assunto":null}]})");
    ASSERT_TRUE(a) << a.error();
    EXPECT_EQ((*a)[0].data, "");
    EXPECT_EQ((*a)[0].assunto, std::nullopt);

    // Array form: tipo at position 2, and null at positions 3 to 6 for the four optionals.
    a = ler(R"({"provas":[["c","n","mensagem",null,null,null,null,"t","x"]]})");
    ASSERT_TRUE(a) << a.error();
    EXPECT_EQ((*a)[0].tipo, TipoAchado::mensagem);
    EXPECT_EQ((*a)[0].de, std::nullopt);

    a = ler(R"({"provas":[]})");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->empty());
}

TEST(ProvasAchado, RecusasComOTextoDoLeitor) {
    const std::string base = R"("caminho":"c","nome":"n","termo":"t","trecho":"x")";
    const std::string prefixo = "invalid args `provas` for command `ficha_gravar`: ";
    // Each reason is appended to the prefix. "Tipo" does not match "tipo", so the field is
    // reported missing.
    const std::pair<std::string, std::string> casos[] = {
        {R"({})", "command ficha_gravar missing required key provas"},
        {R"({"provas":{}})", "invalid type: map, expected a sequence"},
        {R"({"provas":null})", "invalid type: null, expected a sequence"},
        {R"({"provas":[3]})", "invalid type: integer `3`, expected struct Achado"},
        {R"({"provas":[{)" + base + R"(,"Tipo":"recibo"}]})", "missing field `tipo`"},
        {R"({"provas":[{"nome":"n","tipo":"recibo","trecho":"x"}]})", "missing field `caminho`"},
        {R"({"provas":[{)" + base + R"(,"tipo":"Recibo"}]})",
         "unknown variant `Recibo`, expected one of `boas_vindas`, `recibo`, `seguranca`, "
         "`mensagem`, `arquivo`"},
        {R"({"provas":[{)" + base + R"(,"tipo":{"recibo":1}}]})",
         "invalid type: integer `1`, expected unit"},
        {R"({"provas":[{)" + base + R"(,"tipo":{}}]})",
         "invalid value: map, expected map with a single key"},
        {R"({"provas":[{)" + base + R"(,"tipo":3}]})",
         "invalid type: integer `3`, expected string or map"},
        {R"({"provas":[{)" + base + R"(,"tipo":"recibo","caminho":null}]})",
         "invalid type: null, expected a string"},
        {R"({"provas":[{)" + base + R"(,"tipo":"recibo","de":7}]})",
         "invalid type: integer `7`, expected a string"},
        {R"({"provas":[["c","n","mensagem",null,null,null,null,"t"]]})",
         "invalid length 8, expected struct Achado with 9 elements"},
        {R"({"provas":[["c"]]})", "invalid length 1, expected struct Achado with 9 elements"},
        {R"({"provas":[["c","n","mensagem",null,null,null,null,"t","x",null]]})",
         "invalid length 10, expected fewer elements in array"},
        {R"({"provas":[["c","n",null,null,null,null,null,"t","x"]]})",
         "invalid type: null, expected string or map"},
        // One faulty element among good ones fails the whole list.
        {R"({"provas":[{)" + base + R"(,"tipo":"recibo"},{)" + base + R"(}]})",
         "missing field `tipo`"},
    };
    for (const auto& [argumentos, razao] : casos) {
        const auto r = ler(argumentos);
        ASSERT_FALSE(r) << argumentos;
        EXPECT_EQ(r.error(), prefixo + razao) << argumentos;
    }
}

TEST(ProvasAchado, PrimeiraFalhaNaOrdemDosNomes) {
    // Members are examined in ascending order of their names: "caminho" before "trecho".
    const auto r =
        ler(R"({"provas":[{"trecho":1,"caminho":2,"nome":"n","tipo":"recibo","termo":"t"}]})");
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("integer `2`, expected a string"), std::string::npos) << r.error();
}

TEST(ProvasAchado, ChavesDosTipos) {
    // The key is "prova-" followed by the type name with hyphens, while nome_tipo gives the name
    // used in JSON.
    EXPECT_EQ(chave_tipo(TipoAchado::boas_vindas), "prova-boas-vindas");
    EXPECT_EQ(chave_tipo(TipoAchado::arquivo), "prova-arquivo");
    EXPECT_EQ(nome_tipo(TipoAchado::seguranca), "seguranca");
}

}  // namespace
}  // namespace contas
