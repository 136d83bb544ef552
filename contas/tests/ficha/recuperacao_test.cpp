#include "contas/ficha/recuperacao.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ficha/apoio.hpp"

namespace contas {
namespace {

using namespace std::chrono;
using teste_ficha::conferir_dourado;

constexpr year_month_day DIA = 2026y / March / 5;

// A catalogue account with a bit of everything: fields its form asks for (one
// blank), a field it does not ask for, secrets, markup in what the person typed.
Conta conta_completa() {
    Conta conta;
    conta.id = "0123456789abcdef";
    conta.provedor = "google";
    conta.apelido = "Pessoal <principal> & \"antiga\"";
    conta.ficha = {
        {"identificador", "  ana@example.com  "}, {"senha_antiga", "Verao2019!\nprimeira<senha>"},
        {"telefone_recuperacao", " \t "},         {"codigos_backup", "1111 2222\n3333 4444"},
        {"protocolo", "Pedido 42 em 01/02"},      {"campo_desconhecido", "não aparece"},
    };
    conta.notas = "\nLigar para o suporte? Não!\n  Usar só o formulário.\n\n";
    return conta;
}

std::vector<Achado> provas_variadas() {
    return {
        {"/home/ana/Mail/boas-vindas.eml", "boas-vindas.eml", TipoAchado::boas_vindas, "google",
         "Bem-vinda à sua conta <Google>", "Google <no-reply@accounts.google.com>", "2014-07-09",
         "ana@example.com", "..."},
        {"/home/ana/notas & contas.txt",
         "notas & contas.txt",
         TipoAchado::arquivo,
         {},
         {},
         {},
         {},
         "ana@example.com",
         "..."},
        {"/home/ana/Mail/caixa.mbox",
         "caixa.mbox › (sem assunto)",
         TipoAchado::seguranca,
         {},
         "",
         {},
         "09/07/2014",
         "ana@example.com",
         "..."},
        {"/home/ana/Mail/caixa.mbox",
         "caixa.mbox › Recibo",
         TipoAchado::recibo,
         {},
         "Recibo",
         {},
         "0999-01-02",
         "ana@example.com",
         "..."},
    };
}

Conta conta_sem_catalogo() {
    Conta conta;
    conta.id = "1";
    conta.provedor = "outro";
    conta.nome_servico = "Banco <Local>";
    conta.apelido = "Banco";
    conta.ficha = {{"compras", "Loja X"}, {"data_criacao", "2010"}, {"chave_recuperacao", "K-1"}};
    return conta;
}

std::string entre(const std::string& texto, std::string_view de, std::string_view ate) {
    auto i = texto.find(de);
    if (i == std::string::npos) return {};
    auto j = texto.find(ate, i);
    return j == std::string::npos ? std::string() : texto.substr(i, j + ate.size() - i);
}

// The right-to-left sheet with what the person copies by hand: a nickname,
// phone numbers, codes, notes and findings in Latin script and digits. The
// layout test in a browser reads this page.
TEST(FichaRecuperacao, PaginaDouradaEmArabe) {
    const CodigoIdioma idioma = "ar";
    Conta conta;
    conta.id = "0123456789abcdef";
    conta.provedor = "google";
    conta.apelido = "Sol#2019!";
    conta.ficha = {{"identificador", "ana@example.com"},
                   {"senha_antiga", "Verao2019!"},
                   {"telefone_recuperacao", "+55 11 91234-5678"},
                   {"codigos_backup", "1234 5678\n2345 6789"},
                   {"dispositivo_habitual", "iPhone 12"}};
    conta.notas = "Ligar 0800-123-4567 antes das 18h.\nملاحظة بالعربية 2";
    const std::vector<Achado> provas = {
        {"/home/ana/Mail/boas-vindas.eml", "boas-vindas.eml", TipoAchado::boas_vindas, "google",
         "Welcome to Google!", "Google <no-reply@accounts.google.com>", "2014-07-09",
         "ana@example.com", "..."},
        {"/home/ana/2019 (1).txt",
         "2019 (1).txt",
         TipoAchado::arquivo,
         {},
         {},
         {},
         "9.7.2014",
         "ana@example.com",
         "..."},
    };
    conferir_dourado("ficha_completa_ar.html", montar_ficha(idioma, conta, true, provas, DIA));
}

TEST(FichaRecuperacao, PaginasDouradas) {
    struct Caso {
        std::string_view idioma;
        bool completa;
        std::string_view arquivo;
    };
    for (const Caso& c : {Caso{"pt-BR", true, "ficha_completa_pt-BR.html"},
                          Caso{"en", true, "ficha_completa_en.html"},
                          Caso{"pt-BR", false, "ficha_simples_pt-BR.html"},
                          Caso{"en", false, "ficha_simples_en.html"}}) {
        const CodigoIdioma idioma = c.idioma;
        Conta conta = conta_completa();
        if (!c.completa) conta.notas = " \n\t";
        const auto provas = c.completa ? provas_variadas() : std::vector<Achado>{};
        conferir_dourado(c.arquivo, montar_ficha(idioma, conta, c.completa, provas, DIA));
    }
}

TEST(FichaRecuperacao, SegredosSoAPedido) {
    const CodigoIdioma idioma = "pt-BR";
    const std::string sem = montar_ficha(idioma, conta_completa(), false, {}, DIA);
    EXPECT_EQ(sem.find("Verao2019"), std::string::npos);
    EXPECT_EQ(sem.find("1111 2222"), std::string::npos);
    EXPECT_NE(sem.find("<dt>Códigos de backup</dt><dd class=\"vazio\">anotado no cofre (não "
                       "incluído nesta ficha)</dd>"),
              std::string::npos);
    EXPECT_EQ(sem.find("Esta ficha tem senhas antigas"), std::string::npos);

    const std::string com = montar_ficha(idioma, conta_completa(), true, {}, DIA);
    EXPECT_NE(com.find("<dt>Senhas antigas de que você se lembra</dt><dd "
                       "class=\"mono\"><bdi>Verao2019!\nprimeira&lt;senha&gt;</bdi></dd>"),
              std::string::npos);
    EXPECT_NE(com.find("<div class=\"aviso\">Esta ficha tem senhas antigas e códigos. Imprima ou "
                       "use e depois apague o arquivo.</div>"),
              std::string::npos);
}

TEST(FichaRecuperacao, CamposDoFormularioPrimeiroDepoisOsPreenchidos) {
    const CodigoIdioma idioma = "en";
    Conta conta;
    conta.provedor = "linkedin";  // asks: identificador, email, telefone, documento
    conta.apelido = "Work";
    conta.ficha = {{"protocolo", "T-9"},
                   {"email_recuperacao", " "},
                   {"data_criacao", "2012"},
                   {"identificador", "w@example.com"}};
    const std::string dl = entre(montar_ficha(idioma, conta, false, {}, DIA), "<dl>", "</dl>");
    EXPECT_EQ(
        dl,
        "<dl><dt>Account email, phone number or username</dt><dd><bdi>w@example.com</bdi></dd>"
        "<dt>Recovery email</dt><dd class=\"vazio\">The alternate email saved on the "
        "account.</dd>"
        "<dt>Recovery phone</dt><dd class=\"vazio\">The number saved on the account, even if "
        "you no longer have the SIM.</dd>"
        "<dt>Photo ID</dt><dd class=\"vazio\">Some services ask to check it. Send it only "
        "through the official channel; the program does not keep the document.</dd>"
        "<dt>When you created the account</dt><dd><bdi>2012</bdi></dd>"
        "<dt>Request and ticket numbers</dt><dd><bdi>T-9</bdi></dd></dl>");
}

TEST(FichaRecuperacao, ServicoForaDoCatalogo) {
    const CodigoIdioma idioma = "en";
    const std::string pagina = montar_ficha(idioma, conta_sem_catalogo(), false, {}, DIA);
    EXPECT_NE(pagina.find("<title>Recovery sheet - Banco &lt;Local&gt;</title>"),
              std::string::npos);
    EXPECT_NE(pagina.find("<h1>Recovery sheet: <bdi>Banco &lt;Local&gt;</bdi></h1>"),
              std::string::npos);
    // No links, deadline or steps: only what the person wrote.
    EXPECT_EQ(pagina.find("<ul>"), std::string::npos);
    EXPECT_EQ(pagina.find("How long"), std::string::npos);
    EXPECT_EQ(pagina.find("<ol>"), std::string::npos);
    EXPECT_EQ(entre(pagina, "<dl>", "</dl>"),
              "<dl><dt>Account email, phone number or username</dt><dd class=\"vazio\">Exactly as "
              "you use it to sign in.</dd>"
              "<dt>When you created the account</dt><dd><bdi>2010</bdi></dd>"
              "<dt>Recovery key or code</dt><dd class=\"vazio\">saved in the vault (not included "
              "in this sheet)</dd>"
              "<dt>Purchases made with the account</dt><dd><bdi>Loja X</bdi></dd></dl>");
    EXPECT_TRUE(pagina.ends_with("</dl></body></html>"));
}

TEST(FichaRecuperacao, RotuloDaContaNoSubtitulo) {
    const CodigoIdioma idioma = "en";
    Conta conta = conta_sem_catalogo();
    EXPECT_NE(montar_ficha(idioma, conta, false, {}, DIA)
                  .find("<p class=\"sub\"><bdi>Banco</bdi> · created on 03/05/2026 by Tavrel "
                        "Account Recovery "
                        "· links checked on 10/29/2026</p>"),
              std::string::npos);
    conta.ficha["identificador"] = " \u3000";
    EXPECT_NE(montar_ficha(idioma, conta, false, {}, DIA)
                  .find("<p class=\"sub\"><bdi>Banco</bdi> · created"),
              std::string::npos);
    conta.ficha["identificador"] = "\tb@example.com\n";
    EXPECT_NE(montar_ficha(idioma, conta, false, {}, DIA)
                  .find("<p class=\"sub\"><bdi>Banco (b@example.com)</bdi> · created"),
              std::string::npos);
}

TEST(FichaRecuperacao, LinksNaOrdemFixa) {
    const CodigoIdioma idioma = "en";
    Conta conta;
    conta.provedor = "instagram";  // kinds invadida, seguranca, ajuda
    conta.apelido = "x";
    EXPECT_EQ(entre(montar_ficha(idioma, conta, false, {}, DIA), "<ul>", "</ul>"),
              "<ul><li>Hacked account: <a href=\"https://www.instagram.com/hacked/\">"
              "<bdi>https://www.instagram.com/hacked/</bdi></a></li><li>Help Center: <a "
              "href=\"https://help.instagram.com/\"><bdi>https://help.instagram.com/</bdi></a>"
              "</li></ul>");
}

TEST(FichaRecuperacao, ProvasNaOrdemRecebidaComDatasDoIdioma) {
    Conta conta = conta_sem_catalogo();
    {
        const CodigoIdioma idioma = "pt-BR";
        EXPECT_EQ(montar_ficha(idioma, conta, false, {}, DIA).find("<table>"), std::string::npos);
        const std::string tabela = entre(montar_ficha(idioma, conta, false, provas_variadas(), DIA),
                                         "<table>", "</table>");
        EXPECT_EQ(
            tabela,
            "<table><tr><th>Data</th><th>O que é</th><th>Assunto ou arquivo</th></tr>"
            "<tr><td><bdi>09/07/2014</bdi></td><td>Boas-vindas ou confirmação de cadastro</td>"
            "<td><bdi>Bem-vinda à sua conta &lt;Google&gt;</bdi><br><span class=\"mono "
            "sub\"><bdi>/home/ana/Mail/boas-vindas.eml</bdi></span></td></tr>"
            "<tr><td></td><td>Arquivo que cita a conta</td><td><bdi>notas &amp; contas.txt</bdi>"
            "<br><span class=\"mono sub\"><bdi>/home/ana/notas &amp; contas.txt</bdi></span>"
            "</td></tr>"
            "<tr><td><bdi>09/07/2014</bdi></td><td>Aviso de segurança ou de acesso</td><td><br>"
            "<span class=\"mono sub\"><bdi>/home/ana/Mail/caixa.mbox</bdi></span></td></tr>"
            "<tr><td><bdi>02/01/0999</bdi></td><td>Recibo, pedido ou assinatura</td><td>"
            "<bdi>Recibo</bdi><br><span class=\"mono sub\"><bdi>/home/ana/Mail/caixa.mbox</bdi>"
            "</span></td></tr></table>");
    }
    const CodigoIdioma idioma = "en";
    const std::string pagina = montar_ficha(idioma, conta, false, provas_variadas(), DIA);
    EXPECT_NE(pagina.find("<tr><td><bdi>07/09/2014</bdi></td>"), std::string::npos);
    EXPECT_NE(pagina.find("<tr><td><bdi>09/07/2014</bdi></td><td>Security"), std::string::npos);
    EXPECT_NE(pagina.find("<tr><td><bdi>01/02/0999</bdi></td>"), std::string::npos);
}

TEST(FichaRecuperacao, AnotacoesSoQuandoPreenchidas) {
    const CodigoIdioma idioma = "pt-BR";
    Conta conta = conta_sem_catalogo();
    conta.notas = "\u00a0\n ";
    EXPECT_EQ(montar_ficha(idioma, conta, false, {}, DIA).find("Anotações"), std::string::npos);
    conta.notas = "\n  um < dois\n\n";
    EXPECT_TRUE(montar_ficha(idioma, conta, false, {}, DIA)
                    .ends_with("<h2>Anotações</h2><p style=\"white-space:pre-wrap\"><bdi>\n  um "
                               "&lt; dois\n\n</bdi></p></body></html>"));
}

TEST(FichaRecuperacao, EmArabeDaDireitaParaAEsquerdaEEscapadoUmaVez) {
    const CodigoIdioma idioma = "ar";
    const std::string pagina = montar_ficha(idioma, conta_completa(), true, provas_variadas(), DIA);
    EXPECT_TRUE(pagina.starts_with("<!doctype html><html lang=\"ar\" dir=\"rtl\"><head>"));
    EXPECT_NE(pagina.find("Pessoal &lt;principal&gt; &amp; &quot;antiga&quot;"), std::string::npos);
    EXPECT_EQ(pagina.find("<principal>"), std::string::npos);
    EXPECT_EQ(pagina.find("&amp;amp;"), std::string::npos);
    EXPECT_EQ(pagina.find("&amp;lt;"), std::string::npos);
    EXPECT_NE(pagina.find("/home/ana/notas &amp; contas.txt"), std::string::npos);
    EXPECT_NE(pagina.find("<tr><td><bdi>09/07/2014</bdi></td>"), std::string::npos);
    EXPECT_TRUE(pagina.ends_with("</body></html>"));
}

}  // namespace
}  // namespace contas
