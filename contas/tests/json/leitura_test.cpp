/*
 * Tests ler, the JSON parser. It keeps object members in text order, duplicates included, and
 * records a line and column, both starting at 1, for each member, each value and the end of the
 * text. Refusals carry a message and a position that texto() joins. Strings are decoded to UTF-8.
 * Only the four JSON white-space bytes may surround the value, and nesting stops at
 * PROFUNDIDADE_MAXIMA. Numbers keep their text, and ler_em converts them to unsigned integers,
 * refusing signs, fractions, exponents and values out of range.
 */
#include <gtest/gtest.h>

#include <string>

#include "contas/json/leitura.hpp"
#include "contas/json/registro.hpp"

namespace contas::json {
namespace {

// "(aceito)" makes an input that is wrongly accepted show up in the failure message instead of an
// empty string.
std::string erro_de(std::string_view texto) {
    auto v = ler(texto);
    return v ? std::string("(aceito)") : v.error().texto();
}

TEST(JsonLer, KeepsMemberOrderDuplicatesAndPositions) {
    auto v = ler("{\"b\":1,\n \"a\":[true,null],\n \"b\":\"x\"}");
    ASSERT_TRUE(v) << v.error().texto();
    ASSERT_EQ(v->membros.size(), 3u);
    EXPECT_EQ(v->membros[0].nome, "b");
    EXPECT_EQ(v->membros[1].nome, "a");
    EXPECT_EQ(v->membros[2].nome, "b");
    EXPECT_EQ(v->membros[0].valor.texto, "1");
    EXPECT_EQ(v->membro("b")->texto, "x");  // the later one
    EXPECT_EQ(v->membros[1].posicao, (Posicao{2, 2}));
    EXPECT_EQ(v->membros[1].valor.posicao, (Posicao{2, 6}));
    EXPECT_EQ(v->membros[1].valor.itens[1].posicao, (Posicao{2, 12}));
    EXPECT_EQ(v->fim, (Posicao{3, 9}));
}

TEST(JsonLer, DecodesStrings) {
    auto v = ler(R"(["a\"b\\c\/d\b\f\n\r\t", "\u00e9\ud83d\ude00", "\u0000"])");
    ASSERT_TRUE(v) << v.error().texto();
    EXPECT_EQ(v->itens[0].texto, "a\"b\\c/d\b\f\n\r\t");
    EXPECT_EQ(v->itens[1].texto, "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(v->itens[2].texto, std::string(1, '\0'));
}

TEST(JsonLer, WhiteSpaceAroundTheValueOnly) {
    EXPECT_TRUE(ler(" \t\r\n{}\r\n \t"));
    EXPECT_EQ(erro_de("{} x"), "trailing characters at line 1 column 4");
    EXPECT_EQ(erro_de("{}{}"), "trailing characters at line 1 column 3");
    EXPECT_EQ(erro_de("1 2"), "trailing characters at line 1 column 3");
    EXPECT_EQ(erro_de("{}\n\x0C"), "trailing characters at line 2 column 1");
    // A byte-order mark is not white space.
    EXPECT_EQ(erro_de("\xEF\xBB\xBF{}"), "expected value at line 1 column 1");
    // Nor are the other Unicode spaces.
    EXPECT_EQ(erro_de("\xC2\xA0{}"), "expected value at line 1 column 1");
}

TEST(JsonLer, RefusesMalformedText) {
    const std::pair<const char*, const char*> casos[] = {
        {"", "EOF while parsing a value at line 1 column 0"},
        {"[1,", "EOF while parsing a value at line 1 column 3"},
        {"[1", "EOF while parsing a list at line 1 column 2"},
        {"{\"a\":1", "EOF while parsing an object at line 1 column 6"},
        {"\"abc", "EOF while parsing a string at line 1 column 4"},
        {"{\n  \"a\": tru\n}", "expected ident at line 2 column 11"},
        {"nul", "EOF while parsing a value at line 1 column 3"},
        {"[1,]", "trailing comma at line 1 column 4"},
        {"{\"a\":1,}", "trailing comma at line 1 column 8"},
        {"{a:1}", "key must be a string at line 1 column 2"},
        {"{\"a\" 1}", "expected `:` at line 1 column 6"},
        {"[1 2]", "expected `,` or `]` at line 1 column 4"},
        {"{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
        {"01", "invalid number at line 1 column 2"},
        {"-", "EOF while parsing a value at line 1 column 1"},
        {"-a", "invalid number at line 1 column 2"},
        {"1.", "EOF while parsing a value at line 1 column 2"},
        {"1.e3", "invalid number at line 1 column 3"},
        {"1e", "EOF while parsing a value at line 1 column 2"},
        {"+1", "expected value at line 1 column 1"},
        {".5", "expected value at line 1 column 1"},
        {"'a'", "expected value at line 1 column 1"},
        {"\"a\tb\"",
         "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
        {"\"\\x\"", "invalid escape at line 1 column 3"},
        {"\"\\u12g4\"", "invalid escape at line 1 column 6"},
        {"\"\\ud800\"", "unexpected end of hex escape at line 1 column 8"},
        {"\"\\ud800\\u0041\"", "lone leading surrogate in hex escape at line 1 column 14"},
        {"\"\\udc00\"", "lone leading surrogate in hex escape at line 1 column 8"},
        {"\"a\xFF\"", "invalid unicode code point at line 1 column 3"},
        {"\"\xED\xA0\x80\"", "invalid unicode code point at line 1 column 2"},
        {"NaN", "expected value at line 1 column 1"},
    };
    for (const auto& [texto, erro] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(erro_de(texto), erro);
    }
}

TEST(JsonLer, LimitsNesting) {
    // Builds n "[" followed by n "]".
    const auto aninhado = [](std::size_t n) { return std::string(n, '[') + std::string(n, ']'); };
    EXPECT_TRUE(ler(aninhado(PROFUNDIDADE_MAXIMA)));
    // With one bracket per column, the first bracket past the limit is at column 129. Each object
    // prefix below is five bytes, so its 129th "{" is at 5 × 128 + 1 = 641.
    EXPECT_EQ(erro_de(aninhado(PROFUNDIDADE_MAXIMA + 1)),
              "recursion limit exceeded at line 1 column 129");
    std::string objetos;
    for (std::size_t i = 0; i <= PROFUNDIDADE_MAXIMA; ++i) objetos += "{\"a\":";
    EXPECT_EQ(erro_de(objetos), "recursion limit exceeded at line 1 column 641");
    // Far deeper than any stack would take by plain recursion.
    EXPECT_FALSE(ler(std::string(1'000'000, '[')));
}

TEST(JsonLer, UnsignedIntegersWithoutSignFractionOrExponent) {
    struct Caso {
        const char* texto;
        const char* erro32;  // nullptr: accepted
    };
    const Caso casos[] = {
        {"0", nullptr},
        {"4294967295", nullptr},
        {"4294967296", "invalid value: integer `4294967296`, expected u32"},
        {"-0", "invalid type: floating point `-0`, expected u32"},
        {"-1", "invalid value: integer `-1`, expected u32"},
        {"1.0", "invalid type: floating point `1.0`, expected u32"},
        {"1e3", "invalid type: floating point `1e3`, expected u32"},
        {"\"1\"", "invalid type: a string, expected u32"},
        {"null", "invalid type: null, expected u32"},
        {"true", "invalid type: boolean `true`, expected u32"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        auto v = ler(c.texto);
        ASSERT_TRUE(v);
        // n starts at 7 so that each refused case can check that the target was left untouched.
        std::uint32_t n = 7;
        auto r = ler_em(*v, n);
        if (!c.erro32) {
            ASSERT_TRUE(r) << r.error().mensagem;
            // Writing n back as text must reproduce the input exactly, which shows that the whole
            // value was taken.
            EXPECT_EQ(std::to_string(n), c.texto);
        } else {
            ASSERT_FALSE(r);
            EXPECT_EQ(r.error().mensagem, c.erro32);
            EXPECT_EQ(n, 7u);
        }
    }
    // 18446744073709551615 is the largest u64 and is accepted, and one more is refused. "-0"
    // counts as floating point, not as an integer.
    std::uint64_t g = 0;
    EXPECT_TRUE(ler_em(*ler("18446744073709551615"), g));
    EXPECT_EQ(g, 18446744073709551615u);
    EXPECT_EQ(ler_em(*ler("18446744073709551616"), g).error().mensagem,
              "invalid value: integer `18446744073709551616`, expected u64");
    EXPECT_EQ(ler_em(*ler("-0"), g).error().mensagem,
              "invalid type: floating point `-0`, expected u64");
}

}  // namespace
}  // namespace contas::json
