#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "contas/comum/utf8.hpp"
#include "contas/provas/texto.hpp"

namespace contas {
namespace {

TEST(ProvasTexto, MinusculasIgualAConversaoCompleta) {
    const std::vector<std::string> casos = {
        "",
        "ANA@EXAMPLE.COM",
        "Olá, JOÃO! ÀÉÎÕÜ ×ß Ÿ",
        "ΟΔΟΣ ΟΔΟΣ.",
        "ΟΔΟΣ",
        "Σ",
        "AΣ b",
        "ΑΣ'Α",
        "İSTANBUL İ",
        "\u212A is the Kelvin sign, \u2126 the Ohm sign",
        "ようこそ ＡＢＣ",
        "SOME ASCII AND THEN ΔΙΑΣ\nNEXT LINE ΣΑΣ\tTAB Σ",
        std::string(300, 'A') + "Σ" + std::string(300, 'B') + " Σ",
        "ÉCOLE" + std::string(250, ' ') + "ΣΑΣ" + std::string(10, ' ') + "ΣΑΣ",
        "\xEF\xBF\xBD\xEF\xBB\xBF"
        "From: X",
    };
    for (const auto& c : casos) EXPECT_EQ(provas_texto::minusculas(c), utf8::minusculas(c)) << c;
}

// Random texts over an alphabet rich in casing traps, cut at every kind of place.
TEST(ProvasTexto, MinusculasIgualEmTextosAleatorios) {
    const std::vector<std::string> pecas = {
        "A",      "z",      " ",          "\n",         "\t", "'",        ".",     ":",      "É",
        "é",      "×",      "ß",          "Σ",          "σ",  "ς",        "Α",     "İ",      "I",
        "\u0307", "\u212A", "\u00AD",     "日",         "ſ",  "Ǆ",        "ǅ",     "\u0345", "Ω",
        "\u2126", "Ａ",     "\U0001D400", "\U00010400", "0",  "\xC2\xA0", "\u2028"};
    std::mt19937 gerador(12345);
    for (int rodada = 0; rodada < 3000; ++rodada) {
        std::string s;
        const int n = static_cast<int>(gerador() % 40);
        for (int i = 0; i < n; ++i) s += pecas[gerador() % pecas.size()];
        ASSERT_EQ(provas_texto::minusculas(s), utf8::minusculas(s)) << s;
    }
}

TEST(ProvasTexto, SoEspacosESoAscii) {
    EXPECT_TRUE(provas_texto::so_espacos(""));
    EXPECT_TRUE(provas_texto::so_espacos(" \t\r\u3000\u00A0"));
    EXPECT_FALSE(provas_texto::so_espacos(" \uFEFF "));
    EXPECT_TRUE(provas_texto::so_ascii(std::string(100, 'x')));
    EXPECT_FALSE(provas_texto::so_ascii(std::string(70, 'x') + "é"));
}

}  // namespace
}  // namespace contas
