#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "contas/comum/utf8.hpp"
#include "contas/provas/achar.hpp"
#include "contas/provas/texto.hpp"
#include "contas/provas/varredura.hpp"
#include "provas/larguras.hpp"

namespace contas {
namespace {

// Every non-ASCII character whose lower case holds ASCII is one of the two
// that pode_conter looks for.
TEST(ProvasTexto, SoDoisCaracteresViramAsciiEmMinusculas) {
    std::string todos;
    std::vector<char32_t> pontos;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        pontos.push_back(c);
    }
    std::vector<std::size_t> inicios;
    for (char32_t c : pontos) {
        char b[4];
        std::size_t n;
        if (c < 0x800) {
            b[0] = static_cast<char>(0xC0 | (c >> 6));
            b[1] = static_cast<char>(0x80 | (c & 0x3F));
            n = 2;
        } else if (c < 0x10000) {
            b[0] = static_cast<char>(0xE0 | (c >> 12));
            b[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            b[2] = static_cast<char>(0x80 | (c & 0x3F));
            n = 3;
        } else {
            b[0] = static_cast<char>(0xF0 | (c >> 18));
            b[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            b[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            b[3] = static_cast<char>(0x80 | (c & 0x3F));
            n = 4;
        }
        todos.append(b, n).push_back('\n');
    }
    // Line feeds keep every character out of the others' casing context.
    const std::string minusculo = utf8::minusculas(todos);
    std::vector<char32_t> com_ascii;
    std::size_t linha = 0, inicio = 0;
    for (std::size_t i = 0; i <= minusculo.size(); ++i) {
        if (i < minusculo.size() && minusculo[i] != '\n') continue;
        for (std::size_t k = inicio; k < i; ++k)
            if (static_cast<unsigned char>(minusculo[k]) < 0x80) {
                com_ascii.push_back(pontos[linha]);
                break;
            }
        ++linha;
        inicio = i + 1;
    }
    EXPECT_EQ(com_ascii, (std::vector<char32_t>{0x130, 0x212A}));
}

bool achado_no_minusculo(const std::string& bytes, const std::vector<std::string>& termos) {
    const std::string m = provas_texto::minusculas(utf8::decodificar(bytes));
    for (const auto& t : termos)
        if (m.find(t) != std::string::npos) return true;
    return false;
}

// pode_conter is never wrong about a term that is there, and exact when no
// marked character is present.
TEST(ProvasTexto, PodeConterConcordaComAConversao) {
    const std::vector<std::string> pecas = {"a",  "K",    "k",    "I",        "i",        "n",
                                            "A",  "N",    "@",    ".",        " ",        "\n",
                                            "=?", "\xFF", "\xC3", "\xE2\x84", "\u212A",   "\u0130",
                                            "é",  "É",    "Σ",    "ß",        "\xF0\x9F", "ana"};
    const std::vector<std::vector<std::string>> listas = {{"ana"},  {"kan"}, {"ki", "nai"}, {"a@n"},
                                                          {"aaaa"}, {"i"},   {"k.i"}};
    std::mt19937 gerador(777);
    for (int rodada = 0; rodada < 20000; ++rodada) {
        std::string s;
        const int n = static_cast<int>(gerador() % 30);
        for (int i = 0; i < n; ++i) s += pecas[gerador() % pecas.size()];
        const auto& termos = listas[gerador() % listas.size()];
        const bool esta = achado_no_minusculo(s, termos);
        const bool talvez = provas_texto::pode_conter(s, termos);
        if (esta) {
            ASSERT_TRUE(talvez) << s;
        }
        const bool marcado =
            s.find("\u212A") != std::string::npos || s.find("\u0130") != std::string::npos;
        if (!marcado) {
            ASSERT_EQ(talvez, esta) << s;
        }
    }
}

TEST(ProvasTexto, PodeConterNasBordasDosBlocos) {
    const std::string termo = "ana.souza@example.com";
    for (std::size_t base : {std::size_t{1} << 16, std::size_t{1} << 17, std::size_t{3} << 16}) {
        for (std::size_t recuo = 0; recuo <= termo.size() + 1; ++recuo) {
            std::string t(base + 100, 'x');
            t.replace(base - recuo, termo.size(), "ANA.Souza@EXAMPLE.com");
            EXPECT_TRUE(provas_texto::pode_conter(t, std::vector<std::string>{termo}))
                << base << " " << recuo;
            EXPECT_EQ(provas_texto::achar_sem_caixa(t, termo), base - recuo);
        }
    }
    std::string marcado(1 << 16, 'x');
    marcado.replace((1 << 16) - 2, 3, "\u212A");
    EXPECT_TRUE(provas_texto::pode_conter(marcado, std::vector<std::string>{"xk"}));
    EXPECT_FALSE(provas_texto::pode_conter(marcado, std::vector<std::string>{"xy"}));
}

// The places one pass finds, place by place and pattern by pattern in the
// scan's order: the terms, the two marked characters, "=?", the cut.
std::vector<provas_texto::Lugar> lugares_um_a_um(const std::string& t,
                                                 const std::vector<std::string>& termos,
                                                 bool codificadas, bool cortes) {
    using provas_texto::Marca;
    struct Padrao {
        std::string texto;
        Marca marca;
        bool sem_caixa;
    };
    std::vector<Padrao> padroes;
    bool kelvin = false, i_final = false;
    for (const auto& termo : termos) {
        padroes.push_back({termo, Marca::termo, true});
        kelvin = kelvin || termo.find('k') != std::string::npos;
        i_final = i_final || termo.back() == 'i';
    }
    if (kelvin) padroes.push_back({std::string(provas_texto::KELVIN), Marca::termo, false});
    if (i_final) padroes.push_back({std::string(provas_texto::I_COM_PONTO), Marca::termo, false});
    if (codificadas) padroes.push_back({"=?", Marca::palavra_codificada, false});
    if (cortes) padroes.push_back({"\nFrom ", Marca::corte, false});
    const auto casa = [&](std::size_t i, const Padrao& pd) {
        if (i + pd.texto.size() > t.size()) return false;
        for (std::size_t k = 0; k < pd.texto.size(); ++k) {
            char c = t[i + k];
            if (pd.sem_caixa && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
            if (c != pd.texto[k]) return false;
        }
        return true;
    };
    std::vector<provas_texto::Lugar> r;
    bool termo = false, codificada = false;
    for (std::size_t i = 0; i < t.size(); ++i)
        for (const Padrao& pd : padroes) {
            if ((pd.marca == Marca::termo && termo) ||
                (pd.marca == Marca::palavra_codificada && codificada) || !casa(i, pd))
                continue;
            r.push_back({i, pd.marca});
            if (pd.marca == Marca::termo) termo = true;
            if (pd.marca == Marca::palavra_codificada) codificada = true;
            if (pd.marca == Marca::corte) termo = codificada = false;
        }
    return r;
}

using teste::PorLarguraDeVetor;

// Texts long enough for every loop of the scan, given to it in blocks of
// random lengths, as a file's reading does.
TEST_P(PorLarguraDeVetor, VarreduraAchaOQueUmaBuscaLugarALugarAcha) {
    const std::vector<std::string> pecas = {
        "a",  "x",      "A",    "k",         "K",      "I",       "i",    " ",     "\n",     "=",
        "?",  "=?",     "From", "\nFrom ",   "\nfrom ", "\nFrom",  "ANA",  "ana",   "Ana@ex", "@",
        "é",  "\u212A", "\u0130", "\xFF",    "\xC3",   "5511",    "55",   "11987", "----------",
        "ana@example.com", "ANA@EXAMPLE.COM", "kiwi", "KIWI", "abcdefghijklmnopqrstuvwxyz0123456789"};
    const std::vector<std::vector<std::string>> listas = {
        {"ana@example.com"}, {"ana@example.com", "5511987"}, {"kiwi"}, {"anai", "xxxxx"},
        {"aaaaa"},           {"=?ana"},                      {"abcdefghijklmnopqrstuvwxyz0123456789a"},
        {"t1111", "t2222", "t3333", "t4444", "t5555", "t6666", "t7777", "ana@e"}};
    std::mt19937 gerador(4242);
    for (int rodada = 0; rodada < 6000; ++rodada) {
        std::string t;
        const int n = static_cast<int>(gerador() % 400);
        for (int i = 0; i < n; ++i) t += pecas[gerador() % pecas.size()];
        const auto& termos = listas[gerador() % listas.size()];
        const bool codificadas = gerador() % 2 == 0, cortes = gerador() % 2 == 0;
        provas_texto::Varredura v(termos, codificadas, cortes);
        ASSERT_FALSE(v.termo_em_toda_parte());
        std::vector<provas_texto::Lugar> achados;
        std::size_t de = 0, tamanho = 0;
        for (;;) {
            tamanho = std::min(t.size(), tamanho + 1 + gerador() % 300);
            const bool fim = tamanho == t.size();
            de = v.varrer(std::string_view(t).substr(0, tamanho), de, fim, achados);
            if (fim) break;
        }
        ASSERT_EQ(achados, lugares_um_a_um(t, termos, codificadas, cortes))
            << "rodada " << rodada << ": " << t;
    }
}

}  // namespace
}  // namespace contas
