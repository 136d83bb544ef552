#include <gtest/gtest.h>

#include <string>

#include "contas/provas/cabecalho.hpp"

namespace contas {
namespace {

struct CasoCabecalho {
    const char* valor;
    const char* decodificado;
};

TEST(ProvasCabecalho, DecodificaPalavrasCodificadas) {
    const CasoCabecalho casos[] = {
        {"Ol\xC3\xA1 mundo", "Ol\xC3\xA1 mundo"},
        {"=?utf-8?Q?Ol=C3=A1_mundo?=", "Ol\xC3\xA1 mundo"},
        {"=?utf-8?q?a=3Db?=", "a=b"},
        {"=?utf-8?Q?x=G1y?=", "x=G1y"},
        {"=?utf-8?Q?ab=4?=", "ab=4"},
        {"=?utf-8?Q?ab=?=", "ab="},
        // The charset is not looked at: Latin-1 bytes are ill-formed UTF-8.
        {"=?iso-8859-1?Q?caf=E9?=", "caf\xEF\xBF\xBD"},
        {"=?utf-8?B?SGVsbG8=?= =?utf-8?B?V29ybGQ=?=", "HelloWorld"},
        {"=?utf-8?B?SGVsbG8=?=\t \t=?utf-8?B?V29ybGQ=?=", "HelloWorld"},
        {"=?utf-8?B?SGVsbG8=?= and =?utf-8?B?V29ybGQ=?=", "Hello and World"},
        {"Re: =?utf-8?B?SGVsbG8=?= ok", "Re: Hello ok"},
        {"=?utf-8?b? SGVsbG8= ?=", "Hello"},
        // Strict Base64: no padding, bad padding or leftover bits give nothing.
        {"[=?utf-8?B?SGk?=]", "[]"},
        {"[=?utf-8?B?SGk==?=]", "[]"},
        {"[=?utf-8?B?SGl=?=]", "[]"},
        {"[=?utf-8?B?S-k=?=]", "[]"},
        // Any other encoding is read as Q.
        {"=?utf-8?BB?a_b?=", "a b"},
        {"=?utf-8?"
         "?a_b?=",
         "a b"},
        // An incomplete word ends the decoding, later words included.
        {"=?utf-8?Q?abc", "=?utf-8?Q?abc"},
        {"x =?utf-8?Q?abc", "x =?utf-8?Q?abc"},
        // The first "?=" closes a word, wherever it stands.
        {"x =?utf-8?Q?abc =?utf-8?Q?d?=", "x abc =?utf-8?Q?d"},
        {"=?utf-8?Q?a?= =?utf-8", "a =?utf-8"},
        {"=?only-one-mark", "=?only-one-mark"},
        {"=?utf-8?Q?"
         "?= tail",
         " tail"},
        {"=?utf-8?Q?=3F=3D?=?=", "?=?="},
    };
    for (const auto& c : casos)
        EXPECT_EQ(decodificar_cabecalho(c.valor), c.decodificado) << c.valor;
}

TEST(ProvasCabecalho, TrechoCortaPerto) {
    const std::string antes(10, 'a');
    const std::string texto = antes + "termo" + std::string(285, 'b');
    const std::string t = trecho_em_volta(texto, 10, 5);
    EXPECT_EQ(t, antes + "termo" + std::string(60, 'b') + "\u2026");
}

TEST(ProvasCabecalho, TrechoDeTextoCurtoSemReticencias) {
    EXPECT_EQ(trecho_em_volta("ana@example.com", 0, 15), "ana@example.com");
}

TEST(ProvasCabecalho, TrechoJuntaEspacosEQuebras) {
    EXPECT_EQ(trecho_em_volta("  a\r\n\tb\xE3\x80\x80 c  ", 2, 1), "a b c");
}

TEST(ProvasCabecalho, TrechoNaoPartiCaracteres) {
    // "é" is two bytes: a cut 60 bytes before the match falls between them.
    const std::string texto =
        "x\xC3\xA9" + std::string(59, 'a') + "termo" + std::string(59, 'b') + "\xC3\xA9" + "y";
    const std::size_t p = texto.find("termo");
    const std::string t = trecho_em_volta(texto, p, 5);
    EXPECT_EQ(t, "\u2026\xC3\xA9" + std::string(59, 'a') + "termo" + std::string(59, 'b') +
                     "\xC3\xA9\u2026");
}

TEST(ProvasCabecalho, TrechoNoInicioExatoDoRaio) {
    // A match at byte 60 keeps the text from byte 0: no mark in front.
    const std::string texto = std::string(60, 'a') + "termo";
    EXPECT_EQ(trecho_em_volta(texto, 60, 5), texto);
    const std::string mais = "z" + texto;
    EXPECT_EQ(trecho_em_volta(mais, 61, 5), "\u2026" + texto);
}

}  // namespace
}  // namespace contas
