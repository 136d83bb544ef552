/*
 * Tests the emergency sheet that montar_folha builds from the vault's accounts for a language and
 * a day. The checks cover golden pages for Portuguese, English and Arabic, and the page with no
 * accounts. They also cover the content and order of each account's block, and the right-to-left
 * layout with each value escaped exactly once. The two builder functions supply accounts with
 * full, blank, omitted and uncatalogued fields.
 */
#include "contas/ficha/emergencia.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ficha/apoio.hpp"

namespace contas {
namespace {

using namespace std::chrono;
using teste_ficha::conferir_dourado;

// The day is fixed so the page's generation date is the same on every run and the golden files can
// match byte for byte.
constexpr year_month_day DIA = 2026y / October / 29;

// Sets only the provider, the nickname and the sheet fields; every other member keeps Conta's
// default.
Conta conta(std::string provedor, std::string apelido, std::map<std::string, std::string> ficha) {
    Conta c;
    c.provedor = std::move(provedor);
    c.apelido = std::move(apelido);
    c.ficha = std::move(ficha);
    return c;
}

// Every case of a block: all six fields, a blank one, fields the sheet leaves
// out, a service with only a hacked-account link, one outside the catalogue.
std::vector<Conta> contas_variadas() {
    std::vector<Conta> contas;
    // The & and angle brackets in the nickname test HTML escaping, and the spaces around the
    // identifier test trimming. The recovery email holds only white space, so it counts as blank.
    // senha_antiga and protocolo are keys the sheet must leave out.
    contas.push_back(conta("google", "Pessoal & <casa>",
                           {{"identificador", " ana@example.com "},
                            {"telefone_recuperacao", "+55 85 90000-0000"},
                            {"email_recuperacao", "\u3000"},
                            {"contato_recuperacao", "Bia"},
                            {"codigos_backup", "1111 2222\n3333 4444\n"},
                            {"chave_recuperacao", "ABCD-\"EFGH\""},
                            {"senha_antiga", "nunca-nesta-folha"},
                            {"protocolo", "P-1"}}));
    contas.push_back(conta("whatsapp", "Celular", {{"identificador", "+55 85 91111-1111"}}));
    // This provider is outside the catalogue, so the name shown comes from nome_servico, set on
    // the next line.
    contas.push_back(conta("outro", "Banco", {}));
    contas.back().nome_servico = "Banco <Local>";
    // A second account of an already-used service, with no fields, which still gets its own block.
    contas.push_back(conta("google", "Trabalho", {}));
    return contas;
}

// What a person copies by hand to get back in, in a right-to-left sheet:
// codes, numbers and a nickname with no letter of either direction to lean
// on, beside values in Arabic. The layout test in a browser reads this page.
std::vector<Conta> contas_para_o_arabe() {
    std::vector<Conta> contas;
    contas.push_back(conta("google", "Sol#2019!",
                           {{"identificador", "ana@example.com"},
                            {"telefone_recuperacao", "+55 11 91234-5678"},
                            {"email_recuperacao", "b.c@example.org"},
                            {"contato_recuperacao", "Bia +55 11 98888-7777"},
                            {"codigos_backup", "1234 5678\n2345 6789"},
                            {"chave_recuperacao", "ABCD-EFGH-1234"}}));
    // An Arabic nickname followed by a digit, with an Arabic service name, sits beside the neutral
    // codes of the first account.
    contas.push_back(conta("outro", "حسابي 2", {{"identificador", "123-456"}}));
    contas.back().nome_servico = "بنك محلي";
    return contas;
}

TEST(FichaEmergencia, PaginasDouradas) {
    // The two left-to-right languages share one account list, and each compares with its own
    // golden file named by language code.
    for (std::string_view idioma_codigo : {"pt-BR", "en"}) {
        const CodigoIdioma idioma = idioma_codigo;
        conferir_dourado("folha_" + std::string(idioma_codigo) + ".html",
                         montar_folha(idioma, contas_variadas(), DIA));
    }
    const CodigoIdioma idioma = "ar";
    conferir_dourado("folha_ar.html", montar_folha(idioma, contas_para_o_arabe(), DIA));
}

TEST(FichaEmergencia, SemContas) {
    const CodigoIdioma idioma = "pt-BR";
    // With no accounts the page holds only the header, title, subtitle and warning, and the body
    // closes right after the warning.
    EXPECT_EQ(montar_folha(idioma, {}, DIA),
              cabecalho_html(idioma, "Folha de emergência") +
                  "<h1>Folha de emergência</h1><p class=\"sub\">Gerada em 29/10/2026 pelo Tavrel "
                  "Account Recovery</p><div class=\"aviso\">Imprima, guarde num lugar seguro "
                  "(longe do computador e do celular) e apague este arquivo. Cada código de "
                  "backup vale uma vez: risque o que usar.</div></body></html>");
}

TEST(FichaEmergencia, BlocoDeCadaConta) {
    const CodigoIdioma idioma = "en";
    const std::string pagina = montar_folha(idioma, contas_variadas(), DIA);
    // Secrets in full, trimmed, inner line breaks kept; values outside the six never.
    EXPECT_NE(
        pagina.find("<dt>Backup codes</dt><dd class=\"mono\"><bdi>1111 2222\n3333 4444</bdi></dd>"),
        std::string::npos);
    EXPECT_NE(pagina.find("<dd class=\"mono\"><bdi>ABCD-&quot;EFGH&quot;</bdi></dd>"),
              std::string::npos);
    // Keys outside the six known fields never reach the page, even though they hold text.
    EXPECT_EQ(pagina.find("nunca-nesta-folha"), std::string::npos);
    EXPECT_EQ(pagina.find("P-1"), std::string::npos);
    // The recovery email was white space only, so its whole row, label included, is dropped.
    EXPECT_EQ(pagina.find("Recovery email"), std::string::npos);
    // Only a hacked-account link: that address; outside the catalogue: no address row.
    EXPECT_NE(pagina.find("<div class=\"conta\"><h2><bdi>WhatsApp</bdi> · <bdi>Celular</bdi></h2>"
                          "<dl><dt>Account email, phone number or username</dt><dd class=\"mono\">"
                          "<bdi>+55 85 91111-1111</bdi></dd><dt>Recover</dt><dd>"
                          "<bdi>https://faq.whatsapp.com/1131652977717250</bdi></dd></dl></div>"),
              std::string::npos);
    // An uncatalogued service gets no recovery link row, and with no fields left its list is still
    // emitted, just empty.
    EXPECT_NE(
        pagina.find("<div class=\"conta\"><h2><bdi>Banco &lt;Local&gt;</bdi> · <bdi>Banco</bdi>"
                    "</h2><dl></dl></div>"),
        std::string::npos);
    // Vault order, one block each, the same service twice included.
    const auto pessoal = pagina.find("<bdi>Google</bdi> · <bdi>Pessoal &amp; &lt;casa&gt;</bdi>");
    const auto celular = pagina.find("<bdi>WhatsApp</bdi> · <bdi>Celular</bdi>");
    const auto banco = pagina.find("· <bdi>Banco</bdi></h2>");
    // The last block ends the page, so this match includes the closing tags. It is asserted
    // because the order checks below depend on it.
    const auto trabalho = pagina.find(
        "<h2><bdi>Google</bdi> · <bdi>Trabalho</bdi></h2><dl><dt>Recover</dt><dd>"
        "<bdi>https://accounts.google.com/signin/recovery</bdi></dd></dl></div>"
        "</body></html>");
    ASSERT_NE(trabalho, std::string::npos);
    // A missing block shows up as npos, the largest value, so any of the first three being absent
    // makes one of these comparisons fail.
    EXPECT_LT(pessoal, celular);
    EXPECT_LT(celular, banco);
    EXPECT_LT(banco, trabalho);
}

TEST(FichaEmergencia, EmArabeDaDireitaParaAEsquerdaEEscapadoUmaVez) {
    const CodigoIdioma idioma = "ar";
    const std::string pagina = montar_folha(idioma, contas_variadas(), DIA);
    // Arabic sets lang and dir="rtl" on the root element, right after the doctype.
    EXPECT_TRUE(pagina.starts_with("<!doctype html><html lang=\"ar\" dir=\"rtl\"><head>"));
    EXPECT_NE(pagina.find("Pessoal &amp; &lt;casa&gt;"), std::string::npos);
    EXPECT_NE(pagina.find("Banco &lt;Local&gt;"), std::string::npos);
    // Raw angle brackets from the nickname and double-escaped entities are both absent, which
    // shows each value is escaped exactly once.
    EXPECT_EQ(pagina.find("<casa>"), std::string::npos);
    EXPECT_EQ(pagina.find("&amp;amp;"), std::string::npos);
    EXPECT_EQ(pagina.find("&amp;quot;"), std::string::npos);
    // The generation date keeps the same numeric form as on the Portuguese page.
    EXPECT_NE(pagina.find("29/10/2026"), std::string::npos);
}

}  // namespace
}  // namespace contas
