#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contas/provas/termos.hpp"

namespace contas {
namespace {

TEST(ProvasTermos, NormalizaTermos) {
    const std::pair<const char*, const char*> casos[] = {
        {"  Ana@Example.COM \u3000", "ana@example.com"},
        {"ΟΔΟΣ", "οδος"},
        {"+55 (11) 98765-4321", "5511987654321"},
        {"11.9876.5432", "1198765432"},
        {"12345678", "12345678"},
        {"123-4567", "123-4567"},                        // seven digits: kept as typed
        {"+55 11 98765-4321 x", "+55 11 98765-4321 x"},  // a letter
        {"55/11/98765-4321", "55/11/98765-4321"},        // a slash
        {"5511\t987654321", "5511\t987654321"},          // a tab inside
        {"11987654321@sms.example", "11987654321@sms.example"},
        {"١٢٣٤٥٦٧٨٩٠", "١٢٣٤٥٦٧٨٩٠"},  // other scripts' digits
    };
    for (const auto& [dado, normal] : casos) EXPECT_EQ(normalizar_termo(dado), normal) << dado;
}

TEST(ProvasTermos, PreparaALista) {
    const std::vector<std::string> dados = {"Ana@Example.com", " ana@example.com ", "abcd",
                                            "123-4567", "ΟΔΟΣ1"};
    EXPECT_EQ(preparar_termos(dados),
              (std::vector<std::string>{"ana@example.com", "123-4567", "οδος1"}));
}

TEST(ProvasTermos, TermosCurtosDemaisNaoSobram) {
    const std::vector<std::string> dados = {"abcd", "  ab  ", "", "ação"};
    EXPECT_TRUE(preparar_termos(dados).empty());
}

TEST(ProvasTermos, NoMaximoDez) {
    std::vector<std::string> dados;
    for (int i = 0; i < 12; ++i) dados.push_back("termo" + std::to_string(i));
    dados.insert(dados.begin() + 3, "TERMO0");  // a repeat does not take a place
    const auto lista = preparar_termos(dados);
    ASSERT_EQ(lista.size(), MAX_TERMOS);
    EXPECT_EQ(lista.front(), "termo0");
    EXPECT_EQ(lista.back(), "termo9");
}

}  // namespace
}  // namespace contas
