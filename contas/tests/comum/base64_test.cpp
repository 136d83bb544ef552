#include "contas/comum/base64.hpp"

#include <gtest/gtest.h>

namespace contas::base64 {
namespace {

TEST(Base64, EncodesWithPaddingAndReadsBack) {
    const std::pair<std::string, std::string> casos[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFB\xFF\x00", 3), "+/8A"},
    };
    for (const auto& [bytes, texto] : casos) {
        EXPECT_EQ(codificar(bytes), texto);
        EXPECT_EQ(decodificar(texto), bytes);
    }
}

TEST(Base64, SizesOfTheVaultTexts) {
    const std::string sal(16, '\x5A'), nonce(24, '\x01');
    EXPECT_EQ(codificar(sal).size(), 24u);
    EXPECT_EQ(codificar(sal).substr(22), "==");
    EXPECT_EQ(codificar(nonce).size(), 32u);
    EXPECT_EQ(codificar(nonce).find('='), std::string::npos);
}

TEST(Base64, RefusesAnythingButStrictStandardText) {
    const char* recusados[] = {
        "QUI",     // padding missing
        "QUI==",   // one "=" too many
        "QR==",    // leftover bits not zero
        "QUJ=",    // leftover bits not zero, one "="
        "QUI =",   // space inside
        " QUI=",   // leading space
        "QUI=\n",  // line break at the end
        "QU\nI=",  // line break inside
        "-_8=",    // URL alphabet
        "QQ",      // no padding
        "QQ=",     // half the padding
        "Q===",    // too short for its padding
        "=",       // padding alone
        "====",
        "Q",         // one character
        "QUI=QUI=",  // padding in the middle
        "QU=I",     "QUJD*",
    };
    for (const char* t : recusados) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(decodificar(t).has_value());
    }
    EXPECT_EQ(decodificar("QUI="), "AB");
    EXPECT_EQ(decodificar("QQ=="), "A");
}

}  // namespace
}  // namespace contas::base64
