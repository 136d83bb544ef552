/*
 * Checks the JSON forms of the search results and the order ordem_achados gives. json_de writes a
 * value into a string with json::Escritor, and the tests compare byte for byte, so key order and
 * escaping are checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contas/json/escrita.hpp"
#include "contas/provas/resultado.hpp"

namespace contas {
namespace {

template <class T>
std::string json_de(const T& v) {
    std::string s;
    json::Escritor(s).valor(v);
    return s;
}

TEST(ProvasResultado, FormasJson) {
    // sem_termos carries the minimum term length, 5, the same bound lista_de_termos applies.
    EXPECT_EQ(json_de(ErroBusca::sem_termos), R"({"erro":"sem_termos","minimo":5})");
    EXPECT_EQ(json_de(ErroBusca::sem_pastas), R"({"erro":"sem_pastas"})");
    EXPECT_EQ(json_de(ErroBusca::cancelado), R"({"erro":"cancelado"})");
    // The backslash and quote in atual come out escaped.
    EXPECT_EQ(json_de(ProgressoBusca{26, 25, "C:\\a\"b.eml"}),
              R"({"arquivos":26,"lidos":25,"atual":"C:\\a\"b.eml"})");
    ResultadoBusca r;
    r.arquivos_vistos = 4;
    r.arquivos_lidos = 2;
    r.grandes_demais = 1;
    r.ilegiveis = 3;
    r.cortado = true;
    // The ilegiveis count is written under the key sem_permissao.
    EXPECT_EQ(json_de(r),
              R"({"achados":[],"arquivos_vistos":4,"arquivos_lidos":2,"grandes_demais":1,)"
              R"("sem_permissao":3,"cortado":true})");
}

// Builds a finding with only the fields this order depends on set; nome and the rest stay default.
Achado achado(std::string caminho, TipoAchado tipo, std::optional<std::string> provedor,
              std::optional<std::string> data) {
    Achado a;
    a.caminho = std::move(caminho);
    a.tipo = tipo;
    a.provedor = std::move(provedor);
    a.data = std::move(data);
    return a;
}

TEST(ProvasResultado, OrdemDosAchados) {
    std::vector<Achado> v = {
        achado("z", TipoAchado::arquivo, std::nullopt, std::nullopt),
        achado("b", TipoAchado::boas_vindas, std::nullopt, std::nullopt),
        achado("m2", TipoAchado::mensagem, "x", "2020-01-01"),
        achado("c", TipoAchado::boas_vindas, std::nullopt, "2024-01-01"),
        achado("m1", TipoAchado::mensagem, "google", "2019-05-05"),
        achado("a", TipoAchado::boas_vindas, std::nullopt, "2024-01-01"),
        achado("ab", TipoAchado::boas_vindas, std::nullopt, "2023-12-31"),
        achado("\xC3\xA9", TipoAchado::recibo, std::nullopt, std::nullopt),
        achado("e", TipoAchado::recibo, std::nullopt, std::nullopt),
    };
    std::stable_sort(v.begin(), v.end(),
                     [](const Achado& a, const Achado& b) { return ordem_achados(a, b) < 0; });
    std::vector<std::string> caminhos;
    for (const auto& a : v) caminhos.push_back(a.caminho);
    // mensagem comes before boas_vindas, recibo and arquivo. Among boas_vindas, 2023-12-31
    // precedes the two 2024-01-01 findings, which fall back to path order (a before c), and the
    // undated b is last. Among recibo, "e" precedes the two-byte é.
    EXPECT_EQ(caminhos,
              (std::vector<std::string>{"m1", "m2", "ab", "a", "c", "b", "e", "\xC3\xA9", "z"}));
}

TEST(ProvasResultado, IguaisGuardamAOrdem) {
    Achado a = achado("caixa.mbox", TipoAchado::mensagem, std::nullopt, "2024-01-01");
    Achado b = a;
    a.nome = "primeiro";
    b.nome = "segundo";
    // Findings that differ only in nome compare equal, so nome plays no part in the order.
    EXPECT_EQ(ordem_achados(a, b), std::strong_ordering::equal);
    EXPECT_EQ(ordem_achados(achado("a", TipoAchado::arquivo, std::nullopt, std::nullopt),
                            achado("ab", TipoAchado::arquivo, std::nullopt, std::nullopt)),
              std::strong_ordering::less);
}

}  // namespace
}  // namespace contas
