/*
 * Tests `LeitorDeArquivos::achados` reading through `LeituraArquivo` for the plain text, single
 * message and mailbox forms. Each case writes one file into a fresh temporary folder. It caps
 * every read at 7 bytes, so terms and headers straddle read boundaries. Each finding is reduced to
 * "term|subject" and the list is compared in order. The second test checks that a refused open
 * gives `FalhaLeitura::erro` and that a size limit below the file's size gives `grande_demais`,
 * whatever the form.
 */
#include "contas/provas/arquivo.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "provas/apoio.hpp"

namespace contas {
namespace {

using teste::PastaTemporaria;
using teste::SistemaDeTeste;

// A finding as the table writes it: the term, then the subject or "-".
std::string descrever(const Achado& a) {
    // Plain text findings carry no subject, so they show as "-".
    return a.termo + "|" + (a.assunto ? *a.assunto : "-");
}

// Builds a message with CR LF line ends and headers From, Subject and Date, then a blank line and
// the body.
std::string mensagem(const std::string& assunto, const std::string& corpo) {
    return "From: Loja <loja@example.com>\r\nSubject: " + assunto +
           "\r\nDate: Tue, 5 Mar 2024 09:12:01 -0300\r\n\r\n" + corpo + "\r\n";
}

TEST(ArquivoProvas, AchadosDeUmArquivoPorForma) {
    const std::vector<std::string> termos = {"ana@example.com", "ana.prado"};
    // Three mailbox messages, each after its own "From " separator line: the first mentions the
    // first term, the second neither term, and the third the second term in upper case.
    const std::string caixa =
        "From a@b Tue Mar  5 09:12:01 2024\n" + mensagem("Primeira", "para ana@example.com") +
        "From a@b Wed Mar  6 09:12:01 2024\n" + mensagem("Sem nada", "outro texto") +
        "From a@b Thu Mar  7 09:12:01 2024\n" + mensagem("Terceira", "ANA.PRADO escreveu");
    struct Caso {
        const char* nome;
        FormaArquivo forma;
        std::string conteudo;
        std::vector<std::string> esperado;
    };
    // The cases fix the rules: case is ignored, an invalid byte does not stop matching, and a text
    // file gives one finding even with both terms. That finding is for the term first in `termos`,
    // not the one first in the text. A mailbox gives one finding per message that mentions a term,
    // with that message's subject.
    const Caso casos[] = {
        {"texto sem termo", FormaArquivo::texto, "nada aqui", {}},
        {"texto com termo em outra caixa",
         FormaArquivo::texto,
         "conta de ANA@Example.com ok",
         {"ana@example.com|-"}},
        {"texto com os dois termos da um achado, o primeiro termo",
         FormaArquivo::texto,
         "ana.prado e ana@example.com",
         {"ana@example.com|-"}},
        {"texto com byte invalido", FormaArquivo::texto, "\xff ana.prado", {"ana.prado|-"}},
        {"mensagem com termo no corpo",
         FormaArquivo::mensagem,
         mensagem("Bem-vinda", "oi ana@example.com"),
         {"ana@example.com|Bem-vinda"}},
        {"mensagem sem termo", FormaArquivo::mensagem, mensagem("Oi", "nada"), {}},
        {"caixa da um achado por mensagem que menciona",
         FormaArquivo::caixa,
         caixa,
         {"ana@example.com|Primeira", "ana.prado|Terceira"}},
        {"caixa vazia", FormaArquivo::caixa, "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria p;
        const std::string caminho = p.escrever("arquivo", c.conteudo);
        SistemaDeTeste sistema;
        sistema.leitura_maxima = 7;  // blocks cut anywhere, terms included
        // The 1 MiB limit is far above every case's content, so no case is too large.
        LeituraArquivo leitura(sistema, caminho, 1 << 20);
        LeitorDeArquivos leitor(termos, "pt-BR");
        auto r = leitor.achados(leitura, caminho, c.forma);
        ASSERT_TRUE(r);
        std::vector<std::string> vistos;
        for (const Achado& a : *r) {
            vistos.push_back(descrever(a));
            EXPECT_EQ(a.caminho, caminho);
            // The type is only checked for plain text; the message forms' type is not asserted
            // here.
            if (c.forma == FormaArquivo::texto) {
                EXPECT_EQ(a.tipo, TipoAchado::arquivo);
            }
        }
        EXPECT_EQ(vistos, c.esperado);
    }
}

TEST(ArquivoProvas, FalhaDeLeituraNaoDaAchados) {
    struct Caso {
        FormaArquivo forma;
        bool sem_abertura;
        std::uint64_t limite;
        FalhaLeitura falha;
    };
    // The first three cases refuse the open. The last three allow it but set a 4-byte limit, which
    // the written message exceeds.
    const Caso casos[] = {
        {FormaArquivo::texto, true, 1 << 20, FalhaLeitura::erro},
        {FormaArquivo::mensagem, true, 1 << 20, FalhaLeitura::erro},
        {FormaArquivo::caixa, true, 1 << 20, FalhaLeitura::erro},
        {FormaArquivo::texto, false, 4, FalhaLeitura::grande_demais},
        {FormaArquivo::mensagem, false, 4, FalhaLeitura::grande_demais},
        {FormaArquivo::caixa, false, 4, FalhaLeitura::grande_demais},
    };
    const std::vector<std::string> termos = {"ana@example.com"};
    for (const Caso& c : casos) {
        PastaTemporaria p;
        // The file holds a term, so an empty result could only come from the failure, not from a
        // missing match.
        const std::string caminho = p.escrever("arquivo", mensagem("Oi", "ana@example.com"));
        SistemaDeTeste sistema;
        if (c.sem_abertura) sistema.sem_abertura.insert(caminho);
        LeituraArquivo leitura(sistema, caminho, c.limite);
        LeitorDeArquivos leitor(termos, "pt-BR");
        auto r = leitor.achados(leitura, caminho, c.forma);
        // The form is printed as a number to tell which case failed.
        ASSERT_FALSE(r) << static_cast<int>(c.forma);
        EXPECT_EQ(r.error(), c.falha) << static_cast<int>(c.forma);
    }
}

}  // namespace
}  // namespace contas
