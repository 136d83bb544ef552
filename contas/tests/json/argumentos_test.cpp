/*
 * Tests the command-argument reader. ler_argumentos parses a request body into a Valor that keeps
 * one member per name, the later one, sorted by bytes, as writing it back with escrever shows.
 * Argumentos pairs that body with a command name; each accessor returns either the value or an
 * error text that starts with the key and the command. A body that is not an object has no keys at
 * all, and one made by de_bytes answers every required key with a bytes-payload refusal. Records
 * are read through ler<T>, which calls the ler_em hook defined for the type.
 */
#include "contas/json/argumentos.hpp"

#include <gtest/gtest.h>

#include <string>

#include "contas/json/escrita.hpp"

namespace contas::json {
namespace {

// Records a failure when the text does not parse, but returns an empty Valor so the rest of the
// test still runs and reports its own mismatches.
Valor corpo(std::string_view texto) {
    auto v = ler_argumentos(texto);
    EXPECT_TRUE(v) << v.error().texto();
    return v ? *v : Valor{};
}

// "b" is given as 1 and then 3, so 3 stands; nested "q" keeps 3 the same way. Names are compared
// as bytes: "B" (0x42) comes before "a" (0x61), "ab" follows "a", and "é" (lead byte 0xC3) comes
// last.
TEST(JsonArgumentos, EachNameOnceLaterWinsInByteOrder) {
    const Valor v =
        corpo(R"({"b":1,"a":{"z":1,"y":[{"q":1,"p":2,"q":3}],"z":2},"b":3,"B":0,"é":4,"ab":5})");
    EXPECT_EQ(escrever(v), R"({"B":0,"a":{"y":[{"p":2,"q":3}],"z":2},"ab":5,"b":3,"é":4})");
    EXPECT_FALSE(ler_argumentos("{").has_value());
}

TEST(JsonArgumentos, TextsAndRefusals) {
    const Valor v = corpo(
        R"({"caminho":"/tmp/x","nulo":null,"num":1,"sim":true,"lista":["a","b"],"mista":["a",2]})");
    Argumentos a("abrir", v);
    EXPECT_EQ(a.texto("caminho"), "/tmp/x");
    EXPECT_EQ(a.sim_nao("sim"), true);
    EXPECT_EQ(a.lista_textos("lista"), (std::vector<std::string>{"a", "b"}));
    // Null and absence both give nullopt here, while texto on the same null key is an error (see
    // the cases below).
    EXPECT_EQ(a.texto_opcional("nulo"), std::nullopt);
    EXPECT_EQ(a.texto_opcional("ausente"), std::nullopt);
    EXPECT_EQ(a.texto_opcional("caminho"), "/tmp/x");

    // map turns each result into expected<string, string> so that all cases fit one array. map
    // runs only on success, so each error text passes through unchanged.
    const std::pair<tl::expected<std::string, std::string>, const char*> casos[] = {
        {a.texto("url").map([](auto&& s) { return s; }),
         "invalid args `url` for command `abrir`: command abrir missing required key url"},
        {a.texto("nulo"),
         "invalid args `nulo` for command `abrir`: invalid type: null, expected a string"},
        {a.sim_nao("caminho").map([](bool) { return std::string(); }),
         "invalid args `caminho` for command `abrir`: invalid type: a string, expected a boolean"},
        {a.texto_opcional("num").map([](auto&&) { return std::string(); }),
         "invalid args `num` for command `abrir`: invalid type: integer `1`, expected a string"},
        {a.lista_textos("mista").map([](auto&&) { return std::string(); }),
         "invalid args `mista` for command `abrir`: invalid type: integer `2`, expected a string"},
        {a.lista_textos("caminho").map([](auto&&) { return std::string(); }),
         "invalid args `caminho` for command `abrir`: invalid type: a string, expected a "
         "sequence"},
    };
    for (const auto& [r, erro] : casos) {
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), erro);
    }
}

// An array body is read as having no members: a required key is reported missing and an optional
// one gives nullopt, not a type error.
TEST(JsonArgumentos, BodyThatIsNotAnObjectHasNoKeys) {
    const Valor v = corpo(R"([{"caminho":"x"}])");
    Argumentos a("cofre_abrir", v);
    EXPECT_EQ(a.texto("senha").error(),
              "invalid args `senha` for command `cofre_abrir`: command cofre_abrir missing "
              "required key senha");
    EXPECT_EQ(a.texto_opcional("caminho"), std::nullopt);
}

// A bytes payload has no named values: required keys fail with their own message, while
// texto_opcional and valor give empty results instead of errors.
TEST(JsonArgumentos, BytesBody) {
    const Argumentos a = Argumentos::de_bytes("ficha_gravar");
    EXPECT_EQ(a.texto("id").error(),
              "invalid args `id` for command `ficha_gravar`: command ficha_gravar expected a value "
              "for key id but the IPC call used a bytes payload");
    EXPECT_FALSE(a.texto_opcional("caminho"));
    EXPECT_FALSE(a.valor("x"));
}

struct Conta {
    std::string id, provedor, apelido, notas;
};

// The order of the campo and opcional calls fixes the field positions. Only notas may be absent.
Resultado ler_em(const Valor& v, Conta& c) {
    return Registro("Conta")
        .campo("id", c.id)
        .campo("provedor", c.provedor)
        .campo("apelido", c.apelido)
        .opcional("notas", c.notas)
        .ler(v);
}

// In byte order the members come as apelido, id, notas, provedor, so apelido:5 is the first fault
// reached, even though notas:null comes earlier in the text. In "outra", "id" appears twice, but
// the parsed body keeps only "y", so Registro never sees a duplicate.
TEST(JsonArgumentos, RecordsSeeMembersInByteOrder) {
    // Written "notas" first, but "apelido" sorts before it and is reported.
    const Valor v = corpo(R"({"conta":{"notas":null,"id":"i","provedor":"p","apelido":5,)"
                          R"("id":"j"},"outra":{"id":"x","id":"y","provedor":"p","apelido":"a"}})");
    Argumentos a("conta_salvar", v);
    EXPECT_EQ(a.ler<Conta>("conta").error(),
              "invalid args `conta` for command `conta_salvar`: invalid type: integer `5`, "
              "expected a string");
    // A name given twice in the text is no duplicate once parsed: the later value stands.
    auto c = a.ler<Conta>("outra");
    ASSERT_TRUE(c) << c.error();
    EXPECT_EQ(c->id, "y");
    EXPECT_EQ(a.ler<Conta>("nenhuma").error(),
              "invalid args `nenhuma` for command `conta_salvar`: command conta_salvar missing "
              "required key nenhuma");
}

}  // namespace
}  // namespace contas::json
