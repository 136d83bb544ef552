/*
 * Tests the JSON writer. texto_json quotes a string and escapes only the quote, the backslash and
 * bytes below 0x20, using short forms where JSON has them. It replaces each invalid UTF-8 sequence
 * with U+FFFD, so its output always reads back through ler. Escritor appends to a std::string
 * owned by the caller. Chained calls open and close objects, and members come out in call order.
 * Maps come out in key order, empty optionals as null, and a type with an escrever_json hook as a
 * nested object. Forma::indentada indents by two spaces per level.
 */
#include "contas/json/escrita.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contas/json/leitura.hpp"

namespace contas::json {
namespace {

TEST(JsonEscrita, EscapesExactlyTheseCharacters) {
    const std::pair<std::string, std::string> casos[] = {
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x00\x01\x0b\x1f", 4), R"("\u0000\u0001\u000b\u001f")"},
        {"/\x7f", "\"/\x7f\""},
        {"ção \xE2\x80\xA8 \xF0\x9F\x98\x80", "\"ção \xE2\x80\xA8 \xF0\x9F\x98\x80\""},
        {"", R"("")"},
    };
    for (const auto& [texto, json] : casos) {
        SCOPED_TRACE(json);
        EXPECT_EQ(texto_json(texto), json);
        auto lido = ler(json);
        ASSERT_TRUE(lido);
        EXPECT_EQ(lido->texto, texto);
    }
}

// Worked cases: the lone 0xFF gives one U+FFFD. The truncated four-byte "\xF0\x9F\x98" gives one.
// The overlong "\xC0\xAF" gives one per byte. The encoded surrogate ED A0 80 gives three, and the
// quote after it is still escaped.
TEST(JsonEscrita, InvalidUtf8BecomesReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ(texto_json("/home/a\xFF"
                         "b"),
              "\"/home/a" + fffd + "b\"");
    EXPECT_EQ(texto_json("\xF0\x9F\x98"), "\"" + fffd + "\"");
    EXPECT_EQ(texto_json("\xC0\xAF"), "\"" + fffd + fffd + "\"");
    EXPECT_EQ(texto_json("\xED\xA0\x80\""), "\"" + fffd + fffd + fffd + "\\\"\"");
    // What is written always reads back.
    EXPECT_TRUE(ler(texto_json("\x80\xC3(\xE2\x82")));
}

struct Achado {
    std::string caminho;
    std::optional<std::string> provedor;
    std::vector<std::string> termos;
};

// The hook that lets Escritor write an Achado. Its members come out in this order, with an empty
// provedor as null and an empty termos as [].
void escrever_json(Escritor& e, const Achado& a) {
    e.abrir_objeto()
        .membro("caminho", a.caminho)
        .membro("provedor", a.provedor)
        .membro("termos", a.termos)
        .fechar_objeto();
}

TEST(JsonEscrita, CompactRecordsInDeclarationOrder) {
    std::string s;
    Escritor e(s);
    // std::map orders keys bytewise, so "Zeta" (uppercase) comes before "id" and "identificador",
    // and "é" comes last. The writer keeps that order.
    const std::map<std::string, std::string> ficha = {
        {"telefone", "1"}, {"identificador", "2"}, {"Zeta", "3"}, {"id", "4"}, {"\xC3\xA9", "5"}};
    const std::map<std::string, bool> checkup = {{"b", true}, {"a", false}};
    e.abrir_objeto()
        .membro("id", "x")
        .membro("nome_servico", std::optional<std::string>())
        .membro("ficha", ficha)
        .membro("checkup", checkup)
        .membro("vazio", std::map<std::string, bool>())
        .membro("n", 42u)
        .membro("neg", -1)
        .membro("achados", std::vector<Achado>{{"c", std::nullopt, {}}, {"d", "p", {"t", "u"}}})
        .fechar_objeto();
    EXPECT_EQ(s,
              R"({"id":"x","nome_servico":null,"ficha":{"Zeta":"3","id":"4","identificador":"2",)"
              R"("telefone":"1","é":"5"},"checkup":{"a":false,"b":true},"vazio":{},"n":42,)"
              R"("neg":-1,"achados":[{"caminho":"c","provedor":null,"termos":[]},)"
              R"({"caminho":"d","provedor":"p","termos":["t","u"]}]})");
}

TEST(JsonEscrita, IndentedByTwoSpaces) {
    std::string s;
    Escritor e(s, Escritor::Forma::indentada);
    // chave writes a key whose value is the object opened next. That object closes back into the
    // outer one.
    e.abrir_objeto()
        .membro("formato", "f")
        .membro("versao", 1)
        .chave("kdf")
        .abrir_objeto()
        .membro("alg", "argon2id")
        .membro("m", 65536)
        .fechar_objeto()
        .membro("vazio", std::vector<int>())
        .membro("lista", std::vector<int>{1, 2})
        .fechar_objeto();
    // An empty list stays "[]" on one line. A nonempty list puts each item on its own deeper line,
    // and the last item of each level has no comma.
    EXPECT_EQ(s,
              "{\n"
              "  \"formato\": \"f\",\n"
              "  \"versao\": 1,\n"
              "  \"kdf\": {\n"
              "    \"alg\": \"argon2id\",\n"
              "    \"m\": 65536\n"
              "  },\n"
              "  \"vazio\": [],\n"
              "  \"lista\": [\n"
              "    1,\n"
              "    2\n"
              "  ]\n"
              "}");
}

TEST(JsonEscrita, ParsedValuesWriteBackUnchanged) {
    const char* texto =
        R"({"b":[1,-0,2.5e-3,true,false,null,"x\n"],"a":{},"b":{"c":[]},"d":"\u00e9"})";
    auto v = ler(texto);
    ASSERT_TRUE(v);
    const std::string escrito = escrever(*v);
    EXPECT_EQ(escrito, R"({"b":[1,-0,2.5e-3,true,false,null,"x\n"],"a":{},"b":{"c":[]},"d":"é"})");
    EXPECT_EQ(*ler(escrito), *v);
}

}  // namespace
}  // namespace contas::json
