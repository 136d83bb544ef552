/*
 * Tests Registro, which describes a record by calls in field order: campo for a required field,
 * and opcional for one that keeps its default when absent. ler fills the record either from an
 * object, matching names exactly, ignoring unknown members and refusing a repeated field name, or
 * from an array, by position in call order. Refusals name the record by the string given to
 * Registro and describe a string only as "a string", never quoting it. ler_texto parses text and
 * reads any T with a ler_em hook, including vectors of records. ler_variante maps a name or a
 * single-key map to its index.
 */
#include "contas/json/registro.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>

namespace contas::json {
namespace {

// A record shaped like an account: required texts, an optional text between
// them, maps whose repeated keys keep the later value, and defaults.
struct Ficha {
    std::string id;
    std::string provedor;
    std::optional<std::string> nome_servico;
    std::string apelido;
    std::map<std::string, std::string> ficha;
    std::map<std::string, bool> checkup;
    std::optional<std::string> revisado_em;
    // An absent notas keeps "padrao". A null notas is refused rather than clearing it; see the
    // refusal cases.
    std::string notas = "padrao";
    std::string criada_em;
    std::string atualizada_em;
};

// The call order fixes the array positions: id 0, provedor 1, nome_servico 2, apelido 3, through
// atualizada_em 9, which makes ten elements in all.
Resultado ler_em(const Valor& v, Ficha& f) {
    return Registro("Conta")
        .campo("id", f.id)
        .campo("provedor", f.provedor)
        .opcional("nome_servico", f.nome_servico)
        .campo("apelido", f.apelido)
        .opcional("ficha", f.ficha)
        .opcional("checkup", f.checkup)
        .opcional("revisado_em", f.revisado_em)
        .opcional("notas", f.notas)
        .opcional("criada_em", f.criada_em)
        .opcional("atualizada_em", f.atualizada_em)
        .ler(v);
}

// A record whose array form takes exactly its five values.
struct Parametros {
    std::string alg;
    std::uint32_t m = 0, t = 0, p = 0;
    std::string sal;
};

// All five fields are required, so the array form must have exactly five elements.
Resultado ler_em(const Valor& v, Parametros& k) {
    return Registro("Kdf")
        .campo("alg", k.alg)
        .campo("m", k.m)
        .campo("t", k.t)
        .campo("p", k.p)
        .campo("sal", k.sal)
        .ler(v);
}

// T is value-initialised, so the struct's own defaults apply to fields the text leaves out. The
// result is the parse error, the first read error or the filled value.
template <class T>
tl::expected<T, Erro> ler_texto(std::string_view texto) {
    auto v = ler(texto);
    if (!v) return tl::unexpected(v.error());
    T t{};
    if (auto r = ler_em(*v, t); !r) return tl::unexpected(r.error());
    return t;
}

// Only the message is returned, without the position, so the cases below compare just the reason.
template <class T>
std::string mensagem(std::string_view texto) {
    auto r = ler_texto<T>(texto);
    return r ? std::string("(aceito)") : r.error().mensagem;
}

TEST(JsonRegistro, ObjectFormWithDefaults) {
    // An empty id is accepted, because only presence and type are checked.
    auto f = ler_texto<Ficha>(R"({"id":"","provedor":"outro","apelido":"x"})");
    ASSERT_TRUE(f) << f.error().texto();
    EXPECT_EQ(f->provedor, "outro");
    EXPECT_EQ(f->apelido, "x");
    EXPECT_FALSE(f->nome_servico);
    EXPECT_FALSE(f->revisado_em);
    EXPECT_TRUE(f->ficha.empty());
    EXPECT_EQ(f->notas, "padrao");

    // The unknown member "extra" is ignored. Inside map fields a repeated key keeps the later
    // value (b→3, x→false), unlike a repeated record field, which is refused. A null
    // optional<string> gives nullopt.
    f = ler_texto<Ficha>(R"({"extra":{"z":[1,{}]},"apelido":"a","provedor":"p","id":"i",
        "ficha":{"b":"1","a":"2","b":"3"},"checkup":{"x":true,"x":false},
        "revisado_em":null,"nome_servico":"S","notas":"n"})");
    ASSERT_TRUE(f) << f.error().texto();
    EXPECT_EQ(f->ficha, (std::map<std::string, std::string>{{"a", "2"}, {"b", "3"}}));
    EXPECT_EQ(f->checkup, (std::map<std::string, bool>{{"x", false}}));
    EXPECT_EQ(f->nome_servico, "S");
    EXPECT_EQ(f->notas, "n");
}

TEST(JsonRegistro, RefusalTexts) {
    // "ID" does not match "id", because names are compared exactly. The duplicate "id" is refused
    // before its value 5 is type-checked.
    const std::pair<const char*, const char*> casos[] = {
        {R"({"id":"i","provedor":"p"})", "missing field `apelido`"},
        {R"({"provedor":"p"})", "missing field `id`"},
        {R"({"ID":"i","provedor":"p","apelido":"a"})", "missing field `id`"},
        {R"({"id":"i","provedor":"p","apelido":"a","notas":"1","notas":"2"})",
         "duplicate field `notas`"},
        // The duplicate is refused before its value is looked at.
        {R"({"id":"i","id":5})", "duplicate field `id`"},
        {R"({"id":null,"provedor":"p","apelido":"a"})", "invalid type: null, expected a string"},
        {R"({"id":"i","provedor":"p","apelido":"a","ficha":null})",
         "invalid type: null, expected a map"},
        {R"({"id":"i","provedor":"p","apelido":"a","notas":null})",
         "invalid type: null, expected a string"},
        {R"({"id":"i","provedor":"p","apelido":"a","nome_servico":1.5})",
         "invalid type: floating point `1.5`, expected a string"},
        {R"({"id":"i","provedor":"p","apelido":"a","checkup":{"d":1}})",
         "invalid type: integer `1`, expected a boolean"},
        {R"({"id":"i","provedor":"p","apelido":"a","checkup":{"d":"true"}})",
         "invalid type: a string, expected a boolean"},
        {R"({"id":"i","provedor":"p","apelido":"a","ficha":{"d":false}})",
         "invalid type: boolean `false`, expected a string"},
        {R"({"id":"i","provedor":"p","apelido":"a","ficha":[]})",
         "invalid type: sequence, expected a map"},
        {R"({"id":{},"provedor":"p","apelido":"a"})", "invalid type: map, expected a string"},
        // The first fault in document order is the one reported.
        {R"({"notas":1,"id":null})", "invalid type: integer `1`, expected a string"},
        {R"("conta")", "invalid type: a string, expected struct Conta"},
        {"-3", "invalid type: integer `-3`, expected struct Conta"},
        {"null", "invalid type: null, expected struct Conta"},
    };
    for (const auto& [texto, erro] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(mensagem<Ficha>(texto), erro);
    }
}

TEST(JsonRegistro, NeverQuotesAStringFound) {
    // Each case must be refused, and no message may contain the secret text, whether the string
    // sits in a map, in a map field or at the top level.
    const std::string segredo = "hunter2-segredo";
    for (const std::string& texto :
         {R"({"id":"i","provedor":"p","apelido":"a","checkup":{"d":")" + segredo + R"("}})",
          R"({"id":"i","provedor":"p","apelido":"a","ficha":")" + segredo + R"("})",
          R"(")" + segredo + R"(")"}) {
        const std::string m = mensagem<Ficha>(texto);
        EXPECT_NE(m, "(aceito)");
        EXPECT_EQ(m.find(segredo), std::string::npos) << m;
    }
}

TEST(JsonRegistro, ArrayForm) {
    // Positions 0, 1 and 3 are required. Position 2 is null, which gives nullopt, and the
    // positions after the last given element keep their defaults.
    auto f = ler_texto<Ficha>(R"(["a","b",null,"c"])");
    ASSERT_TRUE(f) << f.error().texto();
    EXPECT_EQ(f->id, "a");
    EXPECT_EQ(f->provedor, "b");
    EXPECT_FALSE(f->nome_servico);
    EXPECT_EQ(f->apelido, "c");
    EXPECT_EQ(f->notas, "padrao");

    f = ler_texto<Ficha>(R"(["a","b","S","c",{"k":"v"},{"d":true},"2026-01-02","n","c1","c2"])");
    ASSERT_TRUE(f) << f.error().texto();
    EXPECT_EQ(f->nome_servico, "S");
    EXPECT_EQ(f->ficha.at("k"), "v");
    EXPECT_TRUE(f->checkup.at("d"));
    EXPECT_EQ(f->revisado_em, "2026-01-02");
    EXPECT_EQ(f->atualizada_em, "c2");

    // A short array fails when a required position is missing, and an array longer than ten fails
    // with "fewer elements". A type fault in a given element is reported before any length
    // problem.
    const std::pair<const char*, const char*> casos[] = {
        {"[]", "invalid length 0, expected struct Conta with 10 elements"},
        {R"(["a"])", "invalid length 1, expected struct Conta with 10 elements"},
        {R"(["a","b"])", "invalid length 3, expected struct Conta with 10 elements"},
        {R"(["a","b",null])", "invalid length 3, expected struct Conta with 10 elements"},
        {R"(["a","b",null,"c",{},{},null,"","","",0])",
         "invalid length 11, expected fewer elements in array"},
        // Values are checked before the length.
        {R"(["a",null])", "invalid type: null, expected a string"},
        {R"(["a","b",null,"c",null])", "invalid type: null, expected a map"},
    };
    for (const auto& [texto, erro] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(mensagem<Ficha>(texto), erro);
    }
}

TEST(JsonRegistro, ExactLengthRecordAndNesting) {
    auto k = ler_texto<Parametros>(R"({"sal":"s","p":1,"t":3,"m":65536,"alg":"argon2id"})");
    ASSERT_TRUE(k);
    EXPECT_EQ(k->m, 65536u);
    EXPECT_EQ(k->sal, "s");
    EXPECT_TRUE(ler_texto<Parametros>(R"(["argon2id",65536,3,1,"s"])"));
    // Four values miss the required sal, and six are one too many.
    EXPECT_EQ(mensagem<Parametros>(R"(["argon2id",65536,3,1])"),
              "invalid length 4, expected struct Kdf with 5 elements");
    EXPECT_EQ(mensagem<Parametros>(R"(["argon2id",65536,3,1,"s",""])"),
              "invalid length 6, expected fewer elements in array");
    EXPECT_EQ(mensagem<Parametros>(R"({"alg":"a","m":1,"m":2,"t":3,"p":1,"sal":"s"})"),
              "duplicate field `m`");
    // -0 is floating point, so it is refused for the u32 field m.
    EXPECT_EQ(mensagem<Parametros>(R"({"alg":"a","m":-0,"t":3,"p":1,"sal":"s"})"),
              "invalid type: floating point `-0`, expected u32");

    // Lists of records, and where the first error stands.
    EXPECT_EQ(mensagem<std::vector<Ficha>>("{}"), "invalid type: map, expected a sequence");
    auto r = ler_texto<std::vector<Ficha>>("[[\"a\",\"b\",null,\"c\"],\n {\"id\":\"x\"}]");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texto(), "missing field `provedor` at line 2 column 11");
    r = ler_texto<std::vector<Ficha>>("[\n  {\"id\": 7}]");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texto(),
              "invalid type: integer `7`, expected a string at line 2 column 10");
}

// The result is the index of the name in TIPOS. The name may come as a plain string or as a
// single-key map whose value is null. Any other value in the map, zero or several keys, or another
// JSON type is refused.
TEST(JsonRegistro, Variants) {
    constexpr std::array<std::string_view, 5> TIPOS = {"boas_vindas", "recibo", "seguranca",
                                                       "mensagem", "arquivo"};
    const auto variante = [&](std::string_view texto) -> std::string {
        auto r = ler_variante(*ler(texto), TIPOS);
        return r ? std::to_string(*r) : r.error().mensagem;
    };
    EXPECT_EQ(variante(R"("recibo")"), "1");
    EXPECT_EQ(variante(R"("arquivo")"), "4");
    EXPECT_EQ(variante(R"({"recibo":null})"), "1");
    EXPECT_EQ(variante(R"("Recibo")"),
              "unknown variant `Recibo`, expected one of `boas_vindas`, `recibo`, `seguranca`, "
              "`mensagem`, `arquivo`");
    EXPECT_EQ(variante(R"({"outro":null})"),
              "unknown variant `outro`, expected one of `boas_vindas`, `recibo`, `seguranca`, "
              "`mensagem`, `arquivo`");
    EXPECT_EQ(variante(R"({"recibo":1})"), "invalid type: integer `1`, expected unit");
    EXPECT_EQ(variante("{}"), "invalid value: map, expected map with a single key");
    EXPECT_EQ(variante(R"({"recibo":null,"arquivo":null})"),
              "invalid value: map, expected map with a single key");
    EXPECT_EQ(variante("3"), "invalid type: integer `3`, expected string or map");
    EXPECT_EQ(variante("null"), "invalid type: null, expected string or map");

    constexpr std::array<std::string_view, 2> DOIS = {"a", "b"};
    // With only two names, the list is phrased as "`a` or `b`" rather than "one of".
    EXPECT_EQ(ler_variante(*ler(R"("c")"), DOIS).error().mensagem,
              "unknown variant `c`, expected `a` or `b`");
}

}  // namespace
}  // namespace contas::json
