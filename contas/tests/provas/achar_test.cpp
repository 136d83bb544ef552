/*
 * Tests `provas_texto::achar`, `achar_sem_caixa` and `pode_conter` on strings for which a
 * quadratic search would be far too slow. They also check that `achar` gives the same start
 * positions and `npos` results as `std::string::find`. The last test is parametrised through
 * `PorLarguraDeVetor`, so it runs once for each width listed. It compares the two searches on
 * thousands of random short strings drawn from a small alphabet, where partial and overlapping
 * matches are common.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "contas/provas/achar.hpp"
#include "contas/provas/varredura.hpp"
#include "provas/larguras.hpp"

namespace contas {
namespace {

TEST(ProvasTexto, AcharEmTempoLinear) {
    EXPECT_EQ(provas_texto::achar("abcabd", "abd"), 3u);
    // The only match starts at 3, and the search begins at 4, past it, so the result is `npos`.
    EXPECT_EQ(provas_texto::achar("abcabd", "abd", 4), std::string::npos);
    EXPECT_EQ(provas_texto::achar("abc", "abcd"), std::string::npos);
    // An empty needle is found at the start position itself, just as `find` returns 2 here.
    EXPECT_EQ(provas_texto::achar("abc", "", 2), 2u);
    // A long needle of a repeated letter against a long haystack of it: quadratic
    // search would take seconds here.
    const std::string palheiro(4 << 20, 'a');
    // Every alignment agrees for 1M characters before the final 'b' fails, so a naive search would
    // do about 4M × 1M comparisons.
    const std::string agulha = std::string(1 << 20, 'a') + "b";
    EXPECT_EQ(provas_texto::achar(palheiro, agulha), std::string::npos);
}

TEST(ProvasTexto, BuscaSemCaixaEmTempoLinear) {
    const std::string palheiro(4 << 20, 'A');
    const std::string agulha = std::string(1 << 20, 'a') + "b";
    EXPECT_EQ(provas_texto::achar_sem_caixa(palheiro, agulha), std::string::npos);
    EXPECT_FALSE(provas_texto::pode_conter(palheiro, std::vector<std::string>{agulha}));
    // The haystack ends in "AAb", which matches "aab" ignoring case and starts two bytes before
    // the original haystack's end.
    EXPECT_EQ(provas_texto::achar_sem_caixa(palheiro + "b", "aab"), palheiro.size() - 2);
}

using teste::PorLarguraDeVetor;

// Every test of the fixture, the scan's included, runs at each width.
INSTANTIATE_TEST_SUITE_P(Larguras, PorLarguraDeVetor, testing::Values(64u, 32u, 16u, 1u));

TEST_P(PorLarguraDeVetor, AcharIgualABuscaDaBiblioteca) {
    std::mt19937 gerador(77);
    // The repeated 'a' makes matches and near matches more likely.
    const std::string letras = "aab\n=?F";
    for (int rodada = 0; rodada < 3000; ++rodada) {
        std::string t(gerador() % 300, ' ');
        for (char& c : t) c = letras[gerador() % letras.size()];
        std::string agulha(1 + gerador() % 6, ' ');
        for (char& c : agulha) c = letras[gerador() % letras.size()];
        // Random start inside `t`, or 0 when `t` is empty; the fixed seed 77 makes any failing
        // round reproducible.
        const std::size_t de = t.empty() ? 0 : gerador() % t.size();
        ASSERT_EQ(provas_texto::achar(t, agulha, de), t.find(agulha, de))
            << "rodada " << rodada << ": " << t << " / " << agulha;
    }
}

}  // namespace
}  // namespace contas
