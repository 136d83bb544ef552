/*
 * Tests the reading of single messages. ler_cabecalhos turns the header block into lower-cased
 * name and value pairs, and tipo_do_assunto, dominio_do_remetente and provedor_do_dominio classify
 * a message by subject and sender. analisar_mensagem joins these into an Achado for the term it
 * settles on, reading fixture files from CONTAS_DADOS_TESTE. parte_que_decide and
 * nenhuma_mensagem_contem are checked against analisar_mensagem, so that working on part of a
 * message never changes its finding.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "contas/provas/mensagem.hpp"

namespace contas {
namespace {

// Reads the fixture whole and in binary mode, so CR LF and any odd bytes reach the parser as
// stored; a file that cannot be opened gives an empty string.
std::string fixture(const std::string& nome) {
    std::ifstream f(std::string(CONTAS_DADOS_TESTE) + "/provas/" + nome, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The single term most cases search for.
const std::vector<std::string> ANA = {"ana@example.com"};

TEST(ProvasMensagem, CabecalhosDobradosEBlocoQueAcabaNaLinhaEmBranco) {
    // Leading blank lines are skipped and names are trimmed and lower-cased ("SUBJECT :" becomes
    // "subject"). A continuation joins with one space and loses trailing blanks, so the empty
    // "X-Empty:" value becomes " continued". A line with no colon is dropped. The whitespace-only
    // line ends the block, so "Note:" is never read.
    const auto c = ler_cabecalhos(
        "\r\n  \n"
        "SUBJECT : Hello\r\n"
        " world  \r\n"
        "no colon here\n"
        "X-Empty:\n"
        "\tcontinued\n"
        "Subject: second\n"
        "   \n"
        "Note: not a header\n");
    const std::vector<Cabecalho> esperado = {
        {"subject", "Hello world"}, {"x-empty", " continued"}, {"subject", "second"}};
    EXPECT_EQ(c, esperado);
}

TEST(ProvasMensagem, SemLinhaEmBrancoTodaLinhaComDoisPontosECabecalho) {
    // With no blank line the whole input counts as headers: a continuation with nothing before it
    // is dropped and the trailing CR of "b: 2" is removed.
    const auto c = ler_cabecalhos(" orphan: continuation\na: 1\nb: 2\r");
    const std::vector<Cabecalho> esperado = {{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(c, esperado);
}

TEST(ProvasMensagem, LinhaFromDaCaixaNaoEORemetente) {
    // The mailbox separator has colons in its time, so it becomes a header whose name is
    // everything before the first colon, lower-cased; only the real "From:" line is named "from".
    const auto c =
        ler_cabecalhos("From ana@example.com Tue Mar  5 12:08:34 2024\nFrom: B <b@x.org>\n");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].first, "from ana@example.com tue mar  5 12");
    EXPECT_EQ(c[1].first, "from");
}

TEST(ProvasMensagem, TipoPeloAssunto) {
    // The rows show matching on pieces of words, not whole words: "Codex weekly digest" and "A new
    // recorder" are classified though none of their whole words names a kind. Where two kinds'
    // words meet, the row fixes which kind wins. Empty and absent subjects give mensagem.
    const std::pair<std::optional<std::string>, TipoAchado> casos[] = {
        {"Bem-vindo ao serviço", TipoAchado::boas_vindas},
        {"Order receipt", TipoAchado::recibo},
        {"Welcome, verify your password", TipoAchado::boas_vindas},
        {"Your receipt and security code", TipoAchado::recibo},
        {"Codex weekly digest", TipoAchado::seguranca},
        {"A new recorder", TipoAchado::recibo},
        {"ALERTA DE SEGURANÇA", TipoAchado::seguranca},
        {"ようこそ", TipoAchado::boas_vindas},
        {"Lunch on Friday?", TipoAchado::mensagem},
        {"", TipoAchado::mensagem},
        {std::nullopt, TipoAchado::mensagem},
    };
    for (const auto& [assunto, tipo] : casos)
        EXPECT_EQ(tipo_do_assunto(assunto), tipo) << assunto.value_or("(none)");
}

TEST(ProvasMensagem, DominioDoRemetente) {
    const std::pair<const char*, std::optional<std::string>> casos[] = {
        {"Google <No-Reply@Accounts.Google.com>", "accounts.google.com"},
        {"no-reply@google.com", "google.com"},
        {"\"a@b\" <x@y.example>>> ", "y.example"},
        {"x@y.example \" >", "y.example"},
        {"x@y.example (Google)", "y.example (google)"},
        {"a@b.com, c@d.com", "d.com"},
        {"Nobody", std::nullopt},
        {"x@", ""},
    };
    for (const auto& [de, dominio] : casos) EXPECT_EQ(dominio_do_remetente(de), dominio) << de;
}

TEST(ProvasMensagem, ProvedorPeloDominio) {
    // A provider is named only for its exact domain or a subdomain of it; a look-alike prefix,
    // extra labels after it or a trailing comment give none, and one domain maps to a provider
    // name unlike its own.
    EXPECT_EQ(provedor_do_dominio("google.com"), "google");
    EXPECT_EQ(provedor_do_dominio("accounts.google.com"), "google");
    EXPECT_EQ(provedor_do_dominio("notgoogle.com"), std::nullopt);
    EXPECT_EQ(provedor_do_dominio("google.com.evil.example"), std::nullopt);
    EXPECT_EQ(provedor_do_dominio("google.com (google)"), std::nullopt);
    EXPECT_EQ(provedor_do_dominio("twitter.com"), "x");
    EXPECT_EQ(provedor_do_dominio("facebook.com"), "facebook");
    EXPECT_EQ(provedor_do_dominio(""), std::nullopt);
}

TEST(ProvasMensagem, AssuntoDobradoECodificado) {
    // The path is kept as given while nome keeps only its last part; the subject comes back
    // decoded and unfolded.
    const auto a = analisar_mensagem("caixa/boas.eml", fixture("assunto_dobrado.eml"), ANA);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->caminho, "caixa/boas.eml");
    EXPECT_EQ(a->nome, "boas.eml");
    EXPECT_EQ(a->assunto, "Boas-vindas à sua conta");
    EXPECT_EQ(a->tipo, TipoAchado::boas_vindas);
    EXPECT_EQ(a->de, "\"Conta Google\" <No-Reply@Accounts.Google.COM>");
    EXPECT_EQ(a->provedor, "google");
    EXPECT_EQ(a->data, "2024-03-05");
    EXPECT_EQ(a->termo, "ana@example.com");
    // Found in the decoded headers, which come lower-cased.
    EXPECT_NE(a->trecho.find("to: ana <ana@example.com>"), std::string::npos) << a->trecho;
}

TEST(ProvasMensagem, MarcaDeOrdemDeBytesEscondeOPrimeiroCabecalho) {
    // A byte order mark before the first header line keeps that header's name from matching
    // "subject", so no subject is seen while the sender still names the provider.
    const auto a = analisar_mensagem("m.eml", fixture("marca_bom.eml"), ANA);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->assunto, std::nullopt);
    EXPECT_EQ(a->tipo, TipoAchado::mensagem);
    EXPECT_EQ(a->provedor, "google");
}

TEST(ProvasMensagem, TermoSoNoCorpo) {
    const auto a = analisar_mensagem("t.eml", fixture("termo_no_corpo.eml"), ANA);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->tipo, TipoAchado::recibo);
    EXPECT_EQ(a->provedor, std::nullopt);
    EXPECT_EQ(a->data, std::nullopt);
    // The snippet opens with the mark because text before the match was cut; headers and body are
    // joined, lower-cased, with single spaces.
    EXPECT_EQ(a->trecho,
              "…ect: seu pedido date: yesterday pedido 123 enviado para ana@example.com obrigado.");
}

TEST(ProvasMensagem, DominioParecidoNaoEDoServico) {
    const auto a = analisar_mensagem("p.eml", fixture("dominio_parecido.eml"), ANA);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->provedor, std::nullopt);
    EXPECT_EQ(a->de, "Security <alert@notgoogle.com>");
}

// A term found in the headers wins over a term listed earlier but found only in the body.
TEST(ProvasMensagem, CabecalhoVenceAOrdemDosTermos) {
    const std::string msg =
        "From: bob.silva@example.org\nSubject: oi\n\nfale com ana@example.com\n";
    const std::vector<std::string> termos = {"ana@example.com", "bob.silva"};
    const auto a = analisar_mensagem("x.eml", msg, termos);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->termo, "bob.silva");
}

TEST(ProvasMensagem, TermoSoNaFormaCodificadaAchadoNaSegundaPassada) {
    // "SGVsbG8g" is Base64 for "Hello ": only the raw message holds it.
    const std::string msg = "Subject: =?utf-8?B?SGVsbG8gYW5hQGV4YW1wbGUuY29t?=\n\ncorpo\n";
    // The first term matches only the raw Base64 in any letter case; the decoded pass finds the
    // second term, which wins though listed second, and with the first term alone the raw pass
    // still finds it.
    const std::vector<std::string> termos = {"sgvsbg8g", "ana@example.com"};
    const auto a = analisar_mensagem("x.eml", msg, termos);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->termo, "ana@example.com");
    EXPECT_EQ(a->assunto, "Hello ana@example.com");
    const std::vector<std::string> so_codificado = {"sgvsbg8g"};
    const auto b = analisar_mensagem("x.eml", msg, so_codificado);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->termo, "sgvsbg8g");
}

TEST(ProvasMensagem, SemTermoNenhumAchado) {
    // No term anywhere gives no finding, and so does an empty message.
    EXPECT_EQ(analisar_mensagem("x.eml", "Subject: hi\n\nnothing here\n", ANA), std::nullopt);
    EXPECT_EQ(analisar_mensagem("x.eml", "", ANA), std::nullopt);
}

TEST(ProvasMensagem, PrimeiroAssuntoValeEOsDoisEntramNoTexto) {
    // Only the first Subject sets assunto and tipo, yet the match in the second shows both header
    // lines are in the searched text.
    const std::string msg = "Subject: Recibo\nSubject: ana@example.com\n\n";
    const auto a = analisar_mensagem("x.eml", msg, ANA);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->assunto, "Recibo");
    EXPECT_EQ(a->tipo, TipoAchado::recibo);
    EXPECT_EQ(a->trecho, "subject: recibo subject: ana@example.com");
}

TEST(ProvasMensagem, TermosComSeparadoresDosCabecalhos) {
    // The decoded headers put ": " after a name and join folded lines with a
    // space: a term can stand there and nowhere in the message's own bytes.
    const std::pair<std::string, std::string> casos[] = {
        {"Subject:Ana Souza\n\ncorpo\n", "subject: ana"},
        {"Subject: Ana\n\tSouza\n\ncorpo\n", "ana souza"},
        {"X-A: 1\nno colon\nX-B: 2\n\n", "1\nx-b"},
        {"Subject : Oi\n\n", "subject: oi"},
    };
    // Each term exists only in the built header text, so analisar_mensagem must find it,
    // parte_que_decide must keep a part, and nenhuma_mensagem_contem must not rule the message out
    // by its raw bytes.
    for (const auto& [msg, termo] : casos) {
        const std::vector<std::string> termos = {termo};
        const auto a = analisar_mensagem("m.eml", msg, termos);
        ASSERT_TRUE(a) << msg;
        EXPECT_EQ(a->termo, termo);
        ASSERT_TRUE(parte_que_decide(msg, termos)) << msg;
        EXPECT_FALSE(nenhuma_mensagem_contem(msg, termos)) << msg;
    }
}

// The part of a message that decides its finding gives the same finding as
// the whole message, or certainly none.
TEST(ProvasMensagem, ParteQueDecideDaOMesmoAchado) {
    // Edge messages beside the fixtures: an encoded subject with an ill-formed body byte, blank
    // lines before headers, a mailbox line, garbage before a later block, CR LF endings, and an
    // encoded word run into plain text.
    const std::vector<std::string> mensagens = {
        fixture("assunto_dobrado.eml"),
        fixture("marca_bom.eml"),
        fixture("termo_no_corpo.eml"),
        fixture("dominio_parecido.eml"),
        "Subject: =?utf-8?B?YW5hQGV4YW1wbGUuY29t?=\n\ncorpo \xFF sem o termo\n",
        "\n\nFrom: x@y\n  \nSubject: =?utf-8?Q?ana@example.com?=\n\ncorpo\n",
        "From x\nSubject: =?utf-8?Q?oi?=\n\nANA@example.com\n",
        "garbage\n\nSubject: =?utf-8?Q?ana=40example.com?=\n",
        "Subject: =?utf-8?Q?nada?=\r\n\r\nSubject: =?utf-8?Q?ana@example.com?=\r\n",
        "To: =?utf-8?Q?ana?=@example.com\n\n",
    };
    for (const std::string& m : mensagens) {
        const auto inteira = analisar_mensagem("c.mbox", m, ANA);
        const auto parte = parte_que_decide(m, ANA);
        // When no part decides, the whole message must give no finding either; otherwise analysing
        // the part alone must give an equal Achado, path included.
        if (!parte) {
            EXPECT_EQ(inteira, std::nullopt) << m;
            continue;
        }
        EXPECT_EQ(analisar_mensagem("c.mbox", *parte, ANA), inteira) << m;
    }
}

TEST(ProvasMensagem, NomeDoArquivo) {
    // The name is the text after the last "/", ill-formed bytes become a replacement sequence, and
    // a final ".." gives an empty name.
    EXPECT_EQ(nome_do_arquivo("a/b/c.eml"), "c.eml");
    EXPECT_EQ(nome_do_arquivo("c.eml"), "c.eml");
    EXPECT_EQ(nome_do_arquivo("a/b\xFF.eml"), "b\xEF\xBF\xBD.eml");
    EXPECT_EQ(nome_do_arquivo("a/.."), "");
}

}  // namespace
}  // namespace contas
