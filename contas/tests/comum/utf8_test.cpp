/*
 * Tests the UTF-8 helpers. They trim Unicode white space at both ends of a text and replace
 * ill-formed bytes with one U+FFFD per maximal ill-formed subpart. They lower-case text fully
 * through ICU, whatever the default locale, and count scalar values rather than bytes. A local
 * encoder, u8, turns each code point into its bytes, so the white-space tables can be written as
 * code points.
 */
#include "contas/comum/utf8.hpp"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <string>

namespace contas::utf8 {
namespace {

// The code point as UTF-8.
std::string u8(char32_t c) {
    std::string s;
    // The number of bytes grows with the code point. The lead byte's high bits mark the length,
    // and each continuation byte carries six bits under 0x80.
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        // Worked example: 0xA0 gives 0xC0|(0xA0>>6) = 0xC2, then 0x80|(0xA0&0x3F) = 0xA0, so the
        // result is C2 A0.
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

TEST(Utf8Aparar, RemovesEveryWhiteSpaceCharacterAtBothEnds) {
    const char32_t espacos[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,
                                0xA0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004,
                                0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028,
                                0x2029, 0x202F, 0x205F, 0x3000};
    for (char32_t c : espacos) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        EXPECT_TRUE(eh_espaco(c));
        // White space inside the text ("a " followed by c) stays. Only the runs at the two ends
        // are removed, including the doubled one at the end.
        EXPECT_EQ(aparar(u8(c) + "a " + u8(c) + "b" + u8(c) + u8(c)), "a " + u8(c) + "b");
        // A text made only of white space does not count as filled in.
        EXPECT_FALSE(preenchido(u8(c) + u8(c)));
    }
}

TEST(Utf8Aparar, KeepsCharactersJustOutsideTheWhiteSpaceList) {
    // Zero-width space, the Mongolian vowel separator (no longer White_Space),
    // the byte-order mark, the information separators and backspace.
    const char32_t outros[] = {0x200B, 0x180E, 0xFEFF, 0x1C, 0x1F, 0x08, 0x0E, 0x2060, 0x200C};
    for (char32_t c : outros) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        EXPECT_FALSE(eh_espaco(c));
        // The plain spaces around c are trimmed, and c itself survives as content.
        EXPECT_EQ(aparar(" " + u8(c) + " "), u8(c));
        EXPECT_TRUE(preenchido(u8(c)));
    }
}

TEST(Utf8Aparar, EdgeTexts) {
    EXPECT_EQ(aparar(""), "");
    EXPECT_EQ(aparar(" \t\r\n "), "");
    EXPECT_EQ(aparar("x"), "x");
    EXPECT_EQ(aparar("\xC3\xA9"), "\xC3\xA9");  // a two-byte letter alone
    // A three-byte white-space character on each side is trimmed away around a three-byte
    // non-space character.
    EXPECT_EQ(aparar(u8(0x3000) + "\xE2\x82\xAC" + u8(0x3000)), "\xE2\x82\xAC");
}

TEST(Utf8Decodificar, OneReplacementPerMaximalIllFormedSubpart) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Caso {
        std::string entrada;
        std::string saida;
    };
    const Caso casos[] = {
        {"\xF0\x9F\x98", fffd},                           // truncated four-byte sequence
        {"\xC0\xAF", fffd + fffd},                        // overlong lead, stray continuation
        {"\xED\xA0\x80", fffd + fffd + fffd},             // encoded surrogate
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
        {"\xE0\x80\x80", fffd + fffd + fffd},             // overlong three-byte
        {"a\xF0\x9F\x98"
         "b",
         "a" + fffd + "b"},
        {"\xE1\x80", fffd},
        {"\xFF\xFE", fffd + fffd},
        {"\x80", fffd},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // valid emoji untouched
        {"ol\xC3\xA1", "ol\xC3\xA1"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(decodificar(c.entrada), c.saida);
        // valido is true exactly when decoding changes nothing, which ties the validity check to
        // the replacement rule.
        EXPECT_EQ(valido(c.entrada), c.entrada == c.saida);
        // Whatever the input, the decoded output is always accepted by valido.
        EXPECT_TRUE(valido(decodificar(c.entrada)));
    }
}

TEST(Utf8Minusculas, DefaultFullLowerCasing) {
    EXPECT_EQ(minusculas("ABC-xyz 09"), "abc-xyz 09");
    // Final sigma: word-final capital sigma becomes U+03C2, others U+03C3.
    EXPECT_EQ(minusculas("ΟΔΟΣ ΣΑ"), "οδος σα");
    // Capital I with dot above lower-cases to i followed by U+0307.
    EXPECT_EQ(minusculas("İ"), "i\xCC\x87");
    EXPECT_EQ(minusculas("ÁÉÎ"), "áéî");
}

TEST(Utf8Minusculas, IgnoresTheDefaultLocale) {
    // The previous default locale is saved here and restored before the result is checked, so
    // later tests do not run under Turkish rules.
    const icu::Locale antes = icu::Locale::getDefault();
    UErrorCode st = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("tr"), st);
    ASSERT_TRUE(U_SUCCESS(st));
    // Turkish would give a dotless ı for I and a plain i for İ.
    const std::string r = minusculas("Iİ é");
    icu::Locale::setDefault(antes, st);
    EXPECT_EQ(r, "ii\xCC\x87 é");
}

TEST(Utf8ContarEscalares, CountsScalarsNotBytes) {
    EXPECT_EQ(contar_escalares(""), 0u);
    EXPECT_EQ(contar_escalares("abc"), 3u);
    // One ASCII letter plus a two-byte, a four-byte and a three-byte sequence: ten bytes in all,
    // but four scalars.
    EXPECT_EQ(contar_escalares("a\xC3\xB1\xF0\x9F\x98\x80\xE2\x82\xAC"), 4u);
}

}  // namespace
}  // namespace contas::utf8
