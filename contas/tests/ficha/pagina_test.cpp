#include "contas/ficha/pagina.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ficha/apoio.hpp"

namespace contas {
namespace {

using namespace std::chrono;

TEST(FichaPagina, EscaparHtmlTrocaOsQuatroCaracteresUmaVez) {
    struct Caso {
        std::string entrada, esperado;
    };
    const std::vector<Caso> casos = {
        {"", ""},
        {"a & b < c > d \"e\"", "a &amp; b &lt; c &gt; d &quot;e&quot;"},
        {"it's", "it's"},
        {"&amp; &lt;", "&amp;amp; &amp;lt;"},
        {"<<&&>>", "&lt;&lt;&amp;&amp;&gt;&gt;"},
        {"linha 1\r\nlinha 2\t", "linha 1\r\nlinha 2\t"},
        {"ação · 日本 < العربية", "ação · 日本 &lt; العربية"},
    };
    for (const auto& c : casos) EXPECT_EQ(escapar_html(c.entrada), c.esperado) << c.entrada;
}

TEST(FichaPagina, EstiloTemSetecentosEQuarentaECaracteresNumaLinha) {
    EXPECT_EQ(ESTILO_FICHA.size(), 744u);
    EXPECT_EQ(ESTILO_FICHA.find('\n'), std::string_view::npos);
    EXPECT_TRUE(ESTILO_FICHA.starts_with("body{font:15px/1.5 'Segoe UI',"));
    EXPECT_TRUE(ESTILO_FICHA.ends_with("@media print{body{margin:0}.naoimprimir{display:none}}"));
}

TEST(FichaPagina, CabecalhoCompletoEmPortugues) {
    const CodigoIdioma idioma = "pt-BR";
    EXPECT_EQ(cabecalho_html(idioma, "Ficha & \"Conta\""),
              "<!doctype html><html lang=\"pt-BR\" dir=\"ltr\"><head><meta charset=\"utf-8\">"
              "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
              "<title>Ficha &amp; &quot;Conta&quot;</title><style>" +
                  std::string(ESTILO_FICHA) + "</style></head><body>");
}

TEST(FichaPagina, CabecalhoDaDirecaoPorIdioma) {
    struct Caso {
        std::string_view idioma, abertura;
    };
    for (const Caso& c : {Caso{"ar", "<html lang=\"ar\" dir=\"rtl\">"},
                          Caso{"ja", "<html lang=\"ja\" dir=\"ltr\">"},
                          Caso{"en", "<html lang=\"en\" dir=\"ltr\">"}}) {
        const CodigoIdioma idioma = c.idioma;
        EXPECT_NE(cabecalho_html(idioma, "x").find(c.abertura), std::string::npos) << c.idioma;
    }
}

TEST(FichaPagina, DataNoFormatoDeCadaIdioma) {
    struct Caso {
        std::string_view idioma;
        year_month_day data;
        std::string esperado;
    };
    const std::vector<Caso> casos = {
        {"pt-BR", 2026y / March / 5, "05/03/2026"},    {"pt-PT", 2026y / March / 5, "05/03/2026"},
        {"es", 2026y / March / 5, "05/03/2026"},       {"fr", 2026y / March / 5, "05/03/2026"},
        {"it", 2026y / March / 5, "05/03/2026"},       {"ar", 2026y / March / 5, "05/03/2026"},
        {"en", 2026y / March / 5, "03/05/2026"},       {"de", 2026y / March / 5, "05.03.2026"},
        {"ja", 2026y / March / 5, "2026/03/05"},       {"en", 2026y / October / 29, "10/29/2026"},
        {"pt-BR", 999y / December / 31, "31/12/0999"}, {"ja", 7y / January / 2, "0007/01/02"},
        {"de", 12345y / May / 6, "06.05.12345"},
    };
    for (const auto& c : casos) {
        const CodigoIdioma idioma = c.idioma;
        EXPECT_EQ(formatar_data_idioma(idioma, c.data), c.esperado) << c.idioma;
    }
}

TEST(FichaPagina, LerDataIsoSoAceitaOTextoInteiro) {
    struct Caso {
        std::string_view texto;
        std::optional<year_month_day> esperado;
    };
    const std::vector<Caso> casos = {
        {"2024-03-05", 2024y / March / 5},
        {"2024-3-5", 2024y / March / 5},
        {"0999-12-31", 999y / December / 31},
        {"2024-02-29", 2024y / February / 29},
        {"2023-02-29", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-00-10", std::nullopt},
        {"2024-03-05 ", std::nullopt},
        {" 2024-03-05", std::nullopt},
        {"2024-03-05T10:00:00", std::nullopt},
        {"2024/03/05", std::nullopt},
        {"20245-03-05", std::nullopt},
        {"2024-003-05", std::nullopt},
        {"+2024-03-05", std::nullopt},
        {"2024-03-", std::nullopt},
        {"", std::nullopt},
        {"ontem", std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(ler_data_iso(c.texto), c.esperado) << c.texto;
}

TEST(FichaPagina, NomeDoServico) {
    const CodigoIdioma idioma = "en";
    Conta conta;
    conta.provedor = "google";
    conta.nome_servico = "Meu e-mail";
    EXPECT_EQ(nome_do_servico(idioma, conta), "Google");  // the catalogue's name wins

    conta.provedor = "outro";
    EXPECT_EQ(nome_do_servico(idioma, conta), "Meu e-mail");
    conta.nome_servico = "";
    EXPECT_EQ(nome_do_servico(idioma, conta), "");
    conta.nome_servico.reset();
    EXPECT_EQ(nome_do_servico(idioma, conta), "Other service");

    conta.provedor = "Google";  // ids are compared exactly
    EXPECT_EQ(nome_do_servico(idioma, conta), "Other service");
}

TEST(FichaPagina, ListaDePassos) {
    EXPECT_EQ(lista_passos_html("Dicas & truques", {}), "<h2>Dicas &amp; truques</h2><ol></ol>");
    const std::vector<std::string> passos = {"Abra <b>isto</b>", "Digite \"x\""};
    EXPECT_EQ(lista_passos_html("T", passos),
              "<h2>T</h2><ol><li>Abra &lt;b&gt;isto&lt;/b&gt;</li><li>Digite "
              "&quot;x&quot;</li></ol>");
}

}  // namespace
}  // namespace contas
