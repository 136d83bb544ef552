#include "contas/idioma/idioma.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace contas {
namespace {

struct CasoNormalizar {
    std::string entrada;
    std::string_view esperado;
};

class NormalizarIdioma : public testing::TestWithParam<CasoNormalizar> {};

TEST_P(NormalizarIdioma, DaUmDosNoveCodigos) {
    const CasoNormalizar& c = GetParam();
    CodigoIdioma codigo = normalizar_idioma(c.entrada);
    EXPECT_EQ(codigo, c.esperado) << "entrada: [" << c.entrada << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, NormalizarIdioma,
    testing::Values(
        // nothing before the first "-"
        CasoNormalizar{"", "pt-BR"}, CasoNormalizar{"   ", "pt-BR"}, CasoNormalizar{"-PT", "pt-BR"},
        CasoNormalizar{"_pt", "pt-BR"},
        // Portuguese: only the second subtag decides, and only a known region
        CasoNormalizar{"pt", "pt-BR"}, CasoNormalizar{"pt-", "pt-BR"},
        CasoNormalizar{"pt-BR", "pt-BR"}, CasoNormalizar{"pt-Latn-PT", "pt-BR"},
        CasoNormalizar{"pt-PRT", "pt-BR"}, CasoNormalizar{"pt-PT", "pt-PT"},
        CasoNormalizar{"PT_pt", "pt-PT"}, CasoNormalizar{"pt-pt-x-y", "pt-PT"},
        CasoNormalizar{"pt-AO", "pt-PT"}, CasoNormalizar{"pt_MZ", "pt-PT"},
        CasoNormalizar{"pt-CV", "pt-PT"}, CasoNormalizar{"pt-GW", "pt-PT"},
        CasoNormalizar{"pt-ST", "pt-PT"}, CasoNormalizar{"pt-TL", "pt-PT"},
        // the other seven, whatever follows
        CasoNormalizar{"en-GB", "en"}, CasoNormalizar{"EN", "en"}, CasoNormalizar{"en_US", "en"},
        CasoNormalizar{"es-419", "es"}, CasoNormalizar{"ES", "es"}, CasoNormalizar{"fr-CA", "fr"},
        CasoNormalizar{"de_AT", "de"}, CasoNormalizar{"it", "it"}, CasoNormalizar{"ja-JP", "ja"},
        CasoNormalizar{"ar-EG", "ar"},
        // anything else
        CasoNormalizar{"zh-CN", "en"}, CasoNormalizar{"ast", "en"}, CasoNormalizar{"e", "en"},
        CasoNormalizar{"português", "en"}, CasoNormalizar{"ÉS", "en"},
        CasoNormalizar{"pt PT", "en"}, CasoNormalizar{"\xff\xfe", "en"},
        CasoNormalizar{"pt-\xff", "pt-BR"},
        // white space at both ends, Unicode's included
        CasoNormalizar{"\t pt-PT\r\n", "pt-PT"}, CasoNormalizar{"\u00a0ja\u00a0", "ja"},
        CasoNormalizar{"\u3000pt_ao\u3000", "pt-PT"}, CasoNormalizar{"\u2028\u3000", "pt-BR"},
        CasoNormalizar{"\u3000-\u3000", "pt-BR"}));

TEST(Idioma, CodigoNaoDependeDoTextoDeOrigem) {
    // A code must outlive the text it was made from.
    for (auto [entrada, esperado] : {std::pair{"pt_pt", "pt-PT"},
                                     {" EN-gb ", "en"},
                                     {"xx", "en"},
                                     {"\u3000ar-SA", "ar"},
                                     {"", "pt-BR"}}) {
        auto temporario = std::make_unique<std::string>(entrada);
        CodigoIdioma c = normalizar_idioma(*temporario);
        temporario->assign(temporario->size(), '#');
        temporario.reset();
        EXPECT_EQ(c, esperado) << entrada;
    }
}

TEST(Idioma, DefinirGuardaEDevolveOCodigoNormalizado) {
    EXPECT_EQ(definir_idioma_atual("pt_pt"), "pt-PT");
    EXPECT_EQ(idioma_atual(), "pt-PT");
    EXPECT_EQ(definir_idioma_atual("xx"), "en");
    EXPECT_EQ(idioma_atual(), "en");
    EXPECT_EQ(definir_idioma_atual(""), "pt-BR");
    EXPECT_EQ(idioma_atual(), "pt-BR");
}

TEST(Idioma, AntesDeQualquerEscolhaEhPortuguesDoBrasil) {
    // Re-run in a fresh process, so that no other test's choice is seen.
    const std::string estilo = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(idioma_atual() == "pt-BR" ? 0 : 1), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, estilo);
}

TEST(Idioma, LeiturasEEscritasSimultaneasVeemSoCodigosInteiros) {
    definir_idioma_atual("de");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int k = 0; k < 2000; ++k) {
                if (t % 2 == 0) {
                    definir_idioma_atual(k % 2 ? "ja" : "de-CH");
                } else {
                    CodigoIdioma c = idioma_atual();
                    EXPECT_TRUE(c == "ja" || c == "de") << c;
                }
            }
        });
    }
    for (auto& th : threads) th.join();
    definir_idioma_atual("");
}

}  // namespace
}  // namespace contas
