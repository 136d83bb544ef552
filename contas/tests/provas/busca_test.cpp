/*
 * End-to-end tests of `procurar_provas`. Each builds a folder tree in a temporary directory and
 * runs the search through `buscar`, on the real file system or on `SistemaDeTeste` with injected
 * faults. They check the counters of `ResultadoBusca`, the order, names, snippets and subjects of
 * findings, and the progress reports. The cases cover mapping extensions to forms, ignored
 * folders, links and special files, and size limits, including a file that grew after listing.
 * They also cover read, listing and memory failures, very short reads, and mailbox splitting and
 * date parsing. The rest covers case folding, the per-mailbox and overall caps, and cancellation.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "contas/idioma/idioma.hpp"
#include "contas/provas/busca.hpp"
#include "provas/apoio.hpp"

namespace contas {
namespace {

namespace fs = std::filesystem;
using teste::PastaTemporaria;
using teste::SistemaDeTeste;

const std::vector<std::string> ANA = {"ana@example.com"};

// Holds one search's outcome and every progress report in the order the callback received them.
struct Busca {
    tl::expected<ResultadoBusca, ErroBusca> saida = tl::unexpected(ErroBusca::cancelado);
    std::vector<ProgressoBusca> relatos;
};

// Runs a search that is never cancelled, recording its reports; by default it uses the real file
// system, `TAMANHO_MAXIMO` and pt-BR.
Busca buscar(const std::vector<std::string>& pastas, const std::vector<std::string>& termos,
             const SistemaBusca& sistema = sistema_busca_real(),
             std::uint64_t limite = TAMANHO_MAXIMO, CodigoIdioma idioma = "pt-BR") {
    std::vector<fs::path> caminhos(pastas.begin(), pastas.end());
    std::atomic<bool> cancelada{false};
    Busca b;
    b.saida = procurar_provas(
        caminhos, termos, idioma, cancelada,
        [&](ProgressoBusca p) { b.relatos.push_back(std::move(p)); },
        AmbienteBusca{&sistema, limite});
    return b;
}

std::string mensagem(int i, bool com_assunto = true) {
    std::string m = "From sender@example.org Tue Mar  5 12:08:34 2024\n";
    m += "From: Loja <loja@example.org>\n";
    if (com_assunto) m += "Subject: Pedido " + std::to_string(i) + "\n";
    m += "Date: Tue, 5 Mar 2024 12:08:34 +0000\n\nOla ana@example.com, pedido " +
         std::to_string(i) + ".\n";
    return m;
}

// Messages are numbered from 1, so their subjects run "Pedido 1", "Pedido 2", and so on.
std::string caixa(int mensagens) {
    std::string c;
    for (int i = 1; i <= mensagens; ++i) c += mensagem(i);
    return c;
}

TEST(ProvasBusca, FormaPelaExtensao) {
    // Only the last extension counts, ignoring case. ".eml" alone gives no form, but "..eml" does,
    // and a trailing dot gives none.
    const std::pair<const char*, std::optional<FormaArquivo>> casos[] = {
        {"Report.TXT", FormaArquivo::texto},
        {"a.b.mbox", FormaArquivo::caixa},
        {"x.EML", FormaArquivo::mensagem},
        {"..eml", FormaArquivo::mensagem},
        {".eml", std::nullopt},
        {"notes.eml.bak", std::nullopt},
        {"semextensao", std::nullopt},
        {"termina.", std::nullopt},
        {"a.Json", FormaArquivo::texto},
        {"c.vcf", FormaArquivo::texto},
        {"x.htm", FormaArquivo::texto},
        {"x.pdf", std::nullopt},
    };
    for (const auto& [nome, forma] : casos) EXPECT_EQ(forma_do_arquivo(nome), forma) << nome;
}

TEST(ProvasBusca, TermosAntesDasPastas) {
    // With no folders and unusable terms, the terms error is reported, so terms are checked first;
    // both given terms are rejected.
    EXPECT_EQ(buscar({}, {"abcd", "  x "}).saida, tl::unexpected(ErroBusca::sem_termos));
    EXPECT_EQ(buscar({}, ANA).saida, tl::unexpected(ErroBusca::sem_pastas));
    // A search refused before walking sends no report at all.
    EXPECT_TRUE(buscar({}, ANA).relatos.empty());
}

TEST(ProvasBusca, SoExtensoesAceitasContam) {
    PastaTemporaria p;
    p.escrever("Report.TXT", "Conta: ANA@Example.com\n");
    p.escrever(".eml", "To: ana@example.com\n");
    p.escrever("notes.eml.bak", "ana@example.com");
    p.escrever("semextensao", "ana@example.com");
    p.escrever("a.b.mbox", mensagem(1));
    p.escrever("vazio.md", "");
    const auto b = buscar({p.raiz()}, ANA);
    ASSERT_TRUE(b.saida);
    // Counted: Report.TXT, a.b.mbox and the empty vazio.md. The files named ".eml",
    // "notes.eml.bak" and "semextensao" have no accepted form and are not even seen.
    EXPECT_EQ(b.saida->arquivos_vistos, 3u);
    // The empty file is still read, so three are read but only two give findings.
    EXPECT_EQ(b.saida->arquivos_lidos, 3u);
    ASSERT_EQ(b.saida->achados.size(), 2u);
    // Sorted: the e-mail (recibo) before the plain file.
    EXPECT_EQ(b.saida->achados[0].nome, "a.b.mbox \u203A Pedido 1");
    EXPECT_EQ(b.saida->achados[0].tipo, TipoAchado::recibo);
    const Achado& arq = b.saida->achados[1];
    EXPECT_EQ(arq.caminho, p / "Report.TXT");
    EXPECT_EQ(arq.nome, "Report.TXT");
    EXPECT_EQ(arq.tipo, TipoAchado::arquivo);
    // The snippet comes back lower-cased with the trailing newline dropped.
    EXPECT_EQ(arq.trecho, "conta: ana@example.com");
}

// The chosen folder is itself named Windows, yet it is searched. Below it, .GIT, Node_Modules, a
// lower-case windows and $Recycle.Bin are all skipped whatever their case, while "git" is not.
TEST(ProvasBusca, PastasIgnoradasSoAbaixoDaEscolhida) {
    PastaTemporaria p;
    p.escrever("Windows/.GIT/a.txt", "ana@example.com");
    p.escrever("Windows/Node_Modules/b.txt", "ana@example.com");
    p.escrever("Windows/sub/windows/c.txt", "ana@example.com");
    p.escrever("Windows/sub/$Recycle.Bin/d.txt", "ana@example.com");
    p.escrever("Windows/sub/e.txt", "ana@example.com");
    p.escrever("Windows/f.txt", "ana@example.com");
    p.escrever("Windows/git/g.txt", "ana@example.com");
    const auto b = buscar({p / "Windows"}, ANA);
    ASSERT_TRUE(b.saida);
    EXPECT_EQ(b.saida->arquivos_vistos, 3u);
    std::vector<std::string> nomes;
    for (const auto& a : b.saida->achados) nomes.push_back(a.nome);
    // Three files counted: f.txt, git/g.txt and sub/e.txt, with findings in this order.
    EXPECT_EQ(nomes, (std::vector<std::string>{"f.txt", "g.txt", "e.txt"}));
}

TEST(ProvasBusca, LinksNaoSaoSeguidos) {
    PastaTemporaria p;
    p.escrever("dados/a.txt", "ana@example.com");
    // "volta" points back at the parent, so following it would loop forever.
    fs::create_directory_symlink("..", p / "dados/volta");  // a loop
    fs::create_symlink("a.txt", p / "dados/link.txt");
    fs::create_directory_symlink(p / "dados", p / "atalho");
    fs::create_symlink(p / "dados/a.txt", p / "atalho_arquivo.txt");

    auto b = buscar({p / "dados"}, ANA);
    ASSERT_TRUE(b.saida);
    // Only the real a.txt is seen: neither the loop link nor the link to a file inside the walk is
    // followed.
    EXPECT_EQ(b.saida->arquivos_vistos, 1u);

    // A chosen link to a folder is walked; a chosen link to a file is not.
    b = buscar({p / "atalho", p / "atalho_arquivo.txt"}, ANA);
    ASSERT_TRUE(b.saida);
    EXPECT_EQ(b.saida->arquivos_vistos, 1u);
    ASSERT_EQ(b.saida->achados.size(), 1u);
    // The finding's path goes through the link's name rather than being resolved to dados.
    EXPECT_EQ(b.saida->achados[0].caminho, p / "atalho/a.txt");

    // A chosen path that names a file is searched as that file.
    b = buscar({p / "dados/a.txt"}, ANA);
    ASSERT_TRUE(b.saida);
    EXPECT_EQ(b.saida->arquivos_lidos, 1u);
    ASSERT_EQ(b.saida->achados.size(), 1u);
    EXPECT_EQ(b.saida->achados[0].nome, "a.txt");
}

TEST(ProvasBusca, FifoNaoELidoNemContado) {
    PastaTemporaria p;
    // A FIFO with an accepted extension; opening it to read could block.
    ASSERT_EQ(::mkfifo((p / "x.txt").c_str(), 0600), 0);
    p.escrever("y.txt", "ana@example.com");
    // Chosen directly too: a link or special file at the top is passed over as well.
    const auto b = buscar({p.raiz(), p / "x.txt"}, ANA);
    ASSERT_TRUE(b.saida);
    // Only y.txt is seen, and the FIFO is counted neither as seen nor as unreadable, even when
    // chosen by name.
    EXPECT_EQ(b.saida->arquivos_vistos, 1u);
    EXPECT_EQ(b.saida->ilegiveis, 0u);
    EXPECT_EQ(b.saida->achados.size(), 1u);
}

TEST(ProvasBusca, CaminhoInexistenteContaComoSemPermissao) {
    PastaTemporaria p;
    const auto b = buscar({p / "nao-existe"}, ANA);
    ASSERT_TRUE(b.saida);
    // A missing chosen path is counted once under `ilegiveis`, and the search still succeeds.
    EXPECT_EQ(b.saida->ilegiveis, 1u);
    EXPECT_EQ(b.saida->arquivos_vistos, 0u);
    EXPECT_EQ(b.saida->arquivos_lidos, 0u);
    EXPECT_EQ(b.saida->grandes_demais, 0u);
    EXPECT_TRUE(b.saida->achados.empty());
}

TEST(ProvasBusca, PastaQueNaoSeListaNaoAcabaABusca) {
    PastaTemporaria p;
    p.escrever("a/fechada/x.txt", "ana@example.com");
    p.escrever("a/meio/1.txt", "ana@example.com");
    p.escrever("a/meio/2.txt", "ana@example.com");
    p.escrever("a/z.txt", "ana@example.com");
    p.escrever("b/y.txt", "ana@example.com");
    SistemaDeTeste s;
    s.sem_listagem.insert(p / "a/fechada");
    // The listing of meio yields its first entry by name, 1.txt, and then fails.
    s.falha_no_meio[p / "a/meio"] = 1;
    const auto b = buscar({p / "a", p / "b"}, ANA, s);
    ASSERT_TRUE(b.saida);
    // One for the folder that cannot be listed and one for the listing that failed partway; the
    // walk still reaches z.txt and folder b.
    EXPECT_EQ(b.saida->ilegiveis, 2u);
    EXPECT_EQ(b.saida->arquivos_vistos, 3u);  // meio/1.txt, z.txt, y.txt
    EXPECT_EQ(b.saida->achados.size(), 3u);
}

TEST(ProvasBusca, LimiteDeTamanho) {
    PastaTemporaria p;
    constexpr std::uint64_t LIMITE = 4096;
    // Sparse files: one exactly at the limit, which is read, and one a byte over, which is never
    // opened for reading, as `s.lidos` shows.
    p.esparso("a_no_limite.eml", LIMITE);
    p.esparso("b_um_byte_a_mais.eml", LIMITE + 1);
    SistemaDeTeste s;
    const auto b = buscar({p.raiz()}, ANA, s, LIMITE);
    ASSERT_TRUE(b.saida);
    EXPECT_EQ(b.saida->arquivos_vistos, 2u);
    EXPECT_EQ(b.saida->grandes_demais, 1u);
    EXPECT_EQ(b.saida->arquivos_lidos, 1u);
    EXPECT_EQ(s.lidos, std::vector<std::string>{p / "a_no_limite.eml"});
    ASSERT_EQ(b.relatos.size(), 2u);  // the first file's and the final one
    EXPECT_EQ(b.relatos[0].atual, p / "a_no_limite.eml");
}

TEST(ProvasBusca, ArquivoQueCresceuDepoisDaListagemNaoELido) {
    PastaTemporaria p;
    const std::string c = p.escrever("cresceu.txt", std::string(100, 'x') + "ana@example.com");
    SistemaDeTeste s;
    // Both `examinar` and `abrir` report 10 bytes, under the limit of 50, while the file really
    // holds 115. The test expects it counted as too large and not read.
    s.tamanho_falso[c] = 10;
    const auto b = buscar({p.raiz()}, ANA, s, 50);
    ASSERT_TRUE(b.saida);
    EXPECT_EQ(b.saida->grandes_demais, 1u);
    EXPECT_EQ(b.saida->arquivos_lidos, 0u);
    EXPECT_TRUE(b.saida->achados.empty());
}

TEST(ProvasBusca, ArquivoQueNaoSeLeNaoDeixaAchados) {
    PastaTemporaria p;
    const std::string caixa_lida = p.escrever("a.mbox", caixa(5));
    const std::string fechado = p.escrever("b.txt", "ana@example.com");
    const std::string mensagem_lida = p.escrever("c.eml", mensagem(1));
    p.escrever("d.txt", "ana@example.com");
    SistemaDeTeste s;
    // The mailbox fails after its first two messages, which held findings.
    s.falha_ao_ler[caixa_lida] = 2 * mensagem(1).size() + 10;
    s.sem_abertura.insert(fechado);
    // The single message fails at byte 5, inside its headers.
    s.falha_ao_ler[mensagem_lida] = 5;
    const auto b = buscar({p.raiz()}, ANA, s);
    ASSERT_TRUE(b.saida);
    EXPECT_EQ(b.saida->arquivos_vistos, 4u);
    // Only d.txt is read in full; the mailbox's two findings are dropped because it failed later,
    // and it counts as unreadable.
    EXPECT_EQ(b.saida->arquivos_lidos, 1u);
    EXPECT_EQ(b.saida->ilegiveis, 3u);
    EXPECT_EQ(b.saida->grandes_demais, 0u);
    ASSERT_EQ(b.saida->achados.size(), 1u);
    EXPECT_EQ(b.saida->achados[0].nome, "d.txt");
    // The report comes before the reading, whatever the reading gives.
    ASSERT_EQ(b.relatos.size(), 2u);
    // First file seen, nothing read yet, and its path: the report is sent before a.mbox is read.
    EXPECT_EQ(b.relatos[0], (ProgressoBusca{1, 0, p / "a.mbox"}));
}

// Reads of a few bytes each: every term, encoded word, marked character and
// mailbox cut straddles a boundary between reads, and nothing changes.
TEST(ProvasBusca, LeiturasCurtasDaoOsMesmosAchados) {
    PastaTemporaria p;
    p.escrever("a.txt", "x\xFFy ANA@EXAMPLE.COM z");
    // The subject is a Q-encoded word in which "=40" stands for '@', so the term only appears once
    // it is decoded.
    p.escrever("b.eml", "Subject: =?utf-8?Q?ana=40example.com?=\n\ncorpo\n");
    p.escrever("c.eml", "Subject: oi\n\nnada aqui\n");
    // A fourth message without "Pedido" follows, whose subject is a Kelvin sign and whose body has
    // no term.
    p.escrever("d.mbox", caixa(3) + "From x\nSubject: \u212A\n\nnada\n");
    p.escrever("e.txt", "nome: \u212AELLY.SOUZA");
    const std::vector<std::string> termos = {"ana@example.com", "kelly.souza"};
    SistemaDeTeste de_uma_vez;
    SistemaDeTeste aos_poucos;
    // At most 3 bytes per read.
    aos_poucos.leitura_maxima = 3;
    const auto inteira = buscar({p.raiz()}, termos, de_uma_vez);
    const auto picada = buscar({p.raiz()}, termos, aos_poucos);
    ASSERT_TRUE(inteira.saida);
    ASSERT_TRUE(picada.saida);
    std::vector<std::string> nomes;
    for (const auto& a : inteira.saida->achados) nomes.push_back(a.nome);
    EXPECT_EQ(nomes,
              (std::vector<std::string>{"d.mbox \u203A Pedido 1", "d.mbox \u203A Pedido 2",
                                        "d.mbox \u203A Pedido 3", "b.eml", "a.txt", "e.txt"}));
    // The whole result, counters included, must equal the one read in large blocks.
    EXPECT_EQ(*picada.saida, *inteira.saida);
}

#ifndef CONTAS_SANITIZADO
// Same as LimiteDeTamanho, but at the real `TAMANHO_MAXIMO` with the real file system; sparse
// files keep this cheap on disk.
TEST(ProvasBusca, LimiteDeTamanhoReal) {
    PastaTemporaria p;
    p.esparso("a.txt", TAMANHO_MAXIMO);
    p.esparso("b.eml", TAMANHO_MAXIMO + 1);
    const auto b = buscar({p.raiz()}, ANA);
    ASSERT_TRUE(b.saida);
    EXPECT_EQ(b.saida->arquivos_vistos, 2u);
    EXPECT_EQ(b.saida->arquivos_lidos, 1u);
    EXPECT_EQ(b.saida->grandes_demais, 1u);
}
#endif

// `abrir` throws `std::bad_alloc` for a.txt. The search still succeeds and counts that file as
// unreadable, and b.txt is read.
TEST(ProvasBusca, SemMemoriaParaUmArquivoSoPerdeEsseArquivo) {
    PastaTemporaria p;
    const std::string c = p.escrever("a.txt", "ana@example.com");
    p.escrever("b.txt", "ana@example.com");
    SistemaDeTeste s;
    s.sem_memoria.insert(c);
    const auto b = buscar({p.raiz()}, ANA, s);
    ASSERT_TRUE(b.saida);
    EXPECT_EQ(b.saida->ilegiveis, 1u);
    EXPECT_EQ(b.saida->arquivos_lidos, 1u);
    EXPECT_EQ(b.saida->achados.size(), 1u);
}

// Sixty files with reports after the 1st, 26th and 51st, that is every 25 files, and one at the
// end.
TEST(ProvasBusca, RelatosNo1o26o51oENoFim) {
    PastaTemporaria p;
    char nome[16];
    for (int i = 0; i < 60; ++i) {
        std::snprintf(nome, sizeof nome, "f%02d.txt", i);
        p.escrever(nome, i == 25 ? std::string(200, 'x') : "nada");
    }
    SistemaDeTeste s;
    auto b = buscar({p.raiz()}, ANA, s);
    ASSERT_TRUE(b.saida);
    const std::vector<ProgressoBusca> esperado = {
        {1, 0, p / "f00.txt"}, {26, 25, p / "f25.txt"}, {51, 50, p / "f50.txt"}, {60, 60, ""}};
    EXPECT_EQ(b.relatos, esperado);

    // When the 26th is too large it has no report; the next comes at the 51st.
    b = buscar({p.raiz()}, ANA, s, 100);
    ASSERT_TRUE(b.saida);
    const std::vector<ProgressoBusca> sem_o_26o = {
        {1, 0, p / "f00.txt"}, {51, 49, p / "f50.txt"}, {60, 59, ""}};
    EXPECT_EQ(b.relatos, sem_o_26o);
}

// 30 messages after some junk before the first separator; the last has no subject. Only
// `LIMITE_POR_MBOX` findings are kept, the first ones in file order.
TEST(ProvasBusca, CaixaDe30MensagensDa20Achados) {
    PastaTemporaria p;
    std::string c = caixa(29) + mensagem(30, false);
    c = "lixo antes\r\n" + c;
    p.escrever("caixa.mbox", c);
    auto b = buscar({p.raiz()}, ANA);
    ASSERT_TRUE(b.saida);
    ASSERT_EQ(b.saida->achados.size(), LIMITE_POR_MBOX);
    EXPECT_EQ(b.saida->achados[0].nome, "caixa.mbox \u203A Pedido 1");
    EXPECT_EQ(b.saida->achados[19].nome, "caixa.mbox \u203A Pedido 20");
    // The Date header "Tue, 5 Mar 2024" becomes "2024-03-05".
    EXPECT_EQ(b.saida->achados[0].data, "2024-03-05");

    // A message without a subject is named by the text of the search's language.
    p.escrever("caixa.mbox", mensagem(1, false));
    b = buscar({p.raiz()}, ANA);
    ASSERT_TRUE(b.saida);
    ASSERT_EQ(b.saida->achados.size(), 1u);
    EXPECT_EQ(b.saida->achados[0].nome, "caixa.mbox \u203A (sem assunto)");
    // Same file in English, so the placeholder comes from the "en" texts.
    b = buscar({p.raiz()}, ANA, sistema_busca_real(), TAMANHO_MAXIMO, "en");
    ASSERT_TRUE(b.saida);
    ASSERT_EQ(b.saida->achados.size(), 1u);
    EXPECT_EQ(b.saida->achados[0].nome, "caixa.mbox \u203A (no subject)");
}

TEST(ProvasBusca, CaixaSeparaEmFromDepoisDeQuebraDeLinha) {
    PastaTemporaria p;
    // "From " inside a line does not split; CR LF lines split like LF ones.
    p.escrever("c.mbox",
               "Subject: um\r\n\r\nana@example.com wrote: From me\r\n>From you\r\n"
               "From x\r\nSubject: dois\r\n\r\nana@example.com\r\n");
    const auto b = buscar({p.raiz()}, ANA);
    ASSERT_TRUE(b.saida);
    ASSERT_EQ(b.saida->achados.size(), 2u);
    EXPECT_EQ(b.saida->achados[0].assunto, "um");
    EXPECT_EQ(b.saida->achados[1].assunto, "dois");
}

// A mailbox much larger than one block: messages that straddle the blocks
// are cut and analysed as if the whole file were read at once.
TEST(ProvasBusca, CaixaGrandeLidaEmBlocos) {
    PastaTemporaria p;
    std::string c;
    std::vector<std::string> esperados;
    std::mt19937 gerador(42);
    for (int i = 0; i < 60; ++i) {
        c += "From x@y Tue Mar  5 12:08:34 2024\nSubject: Msg " + std::to_string(i) + "\n\n";
        // Bodies of 20000 to 109999 bytes, so messages cross the boundaries between reading
        // blocks.
        c += std::string(20000 + gerador() % 90000, 'z');
        // The term goes into messages 3, 10, 17, 24, 31, 38, 45, 52 and 59.
        if (i % 7 == 3) {
            c += " Ana@Example.com ";
            esperados.push_back("c.mbox \u203A Msg " + std::to_string(i));
        }
        c += "\nFrom the body, not a cut\n";
    }
    // Makes sure the file spans more than three blocks, so the test really crosses block
    // boundaries.
    ASSERT_GT(c.size(), 3 * BLOCO_LEITURA);
    p.escrever("c.mbox", c);
    const auto b = buscar({p.raiz()}, ANA);
    ASSERT_TRUE(b.saida);
    std::vector<std::string> nomes;
    for (const auto& a : b.saida->achados) nomes.push_back(a.nome);
    EXPECT_EQ(nomes, esperados);
}

TEST(ProvasBusca, CaracteresQueViramAsciiEmMinusculas) {
    PastaTemporaria p;
    p.escrever("kelvin.txt", "nome: \u212AELLY.SOUZA");
    p.escrever("i.txt", "login XFOO\u0130 ok");
    p.escrever("nada.txt", "kelly.souza fooi");
    const auto b = buscar({p.raiz()}, {"kelly.souza", "xfooi"});
    ASSERT_TRUE(b.saida);
    std::set<std::string> nomes;
    for (const auto& a : b.saida->achados) nomes.insert(a.nome + ":" + a.termo);
    // nada.txt matches kelly.souza directly; "fooi" lacks the x, so it does not match xfooi.
    EXPECT_EQ(nomes, (std::set<std::string>{"kelvin.txt:kelly.souza", "i.txt:xfooi",
                                            "nada.txt:kelly.souza"}));
}

// Each of 25 mailboxes of 30 messages gives 20 findings, so the 25th reaches exactly
// `LIMITE_ACHADOS`, 500. The search then stops, setting `cortado`, and never starts the second
// copy of the folder.
TEST(ProvasBusca, Exatamente500AchadosCortamABusca) {
    PastaTemporaria p;
    char nome[16];
    for (int i = 0; i < 25; ++i) {
        std::snprintf(nome, sizeof nome, "c%02d.mbox", i);
        p.escrever(nome, caixa(30));
    }
    p.escrever("z.txt", "ana@example.com");  // never reached
    SistemaDeTeste s;
    const auto b = buscar({p.raiz(), p.raiz()}, ANA, s);
    ASSERT_TRUE(b.saida);
    EXPECT_EQ(b.saida->achados.size(), LIMITE_ACHADOS);
    EXPECT_TRUE(b.saida->cortado);
    EXPECT_EQ(b.saida->arquivos_vistos, 25u);
    ASSERT_FALSE(b.relatos.empty());
    // The final report shows 25 seen and 25 read, with an empty path.
    EXPECT_EQ(b.relatos.back(), (ProgressoBusca{25, 25, ""}));
}

// 24 mailboxes give 480 findings and d.txt one more, so e.mbox is cut after 19 of its messages.
TEST(ProvasBusca, CorteNoMeioDeUmaCaixa) {
    PastaTemporaria p;
    char nome[16];
    for (int i = 0; i < 24; ++i) {
        std::snprintf(nome, sizeof nome, "c%02d.mbox", i);
        p.escrever(nome, caixa(30));
    }
    p.escrever("d.txt", "ana@example.com");
    p.escrever("e.mbox", caixa(30));
    SistemaDeTeste s;
    const auto b = buscar({p.raiz()}, ANA, s);
    ASSERT_TRUE(b.saida);
    EXPECT_EQ(b.saida->achados.size(), LIMITE_ACHADOS);
    EXPECT_TRUE(b.saida->cortado);
    // e.mbox still counts as read, although only part of its findings were kept.
    EXPECT_EQ(b.saida->arquivos_lidos, 26u);
    EXPECT_EQ(b.relatos.back().atual, "");
}

TEST(ProvasBusca, CancelarDentroDoPrimeiroRelato) {
    PastaTemporaria p;
    p.escrever("a.txt", "ana@example.com");
    p.escrever("b.txt", "ana@example.com");
    std::atomic<bool> cancelada{false};
    int relatos = 0;
    const std::vector<fs::path> pastas = {p.raiz()};
    // Uses the default environment and sets the cancel flag inside the first report.
    const auto r = procurar_provas(pastas, ANA, "pt-BR", cancelada, [&](ProgressoBusca) {
        ++relatos;
        cancelada.store(true);
    });
    EXPECT_EQ(r, tl::unexpected(ErroBusca::cancelado));
    // Cancelling in the callback ends the search with no further report, not even the final one.
    EXPECT_EQ(relatos, 1);
}

TEST(ProvasBusca, MesmaPastaDuasVezes) {
    PastaTemporaria p;
    p.escrever("a.txt", "ana@example.com");
    const auto b = buscar({p.raiz(), p.raiz()}, ANA);
    ASSERT_TRUE(b.saida);
    // The same folder given twice is walked twice: a.txt is seen and found twice.
    EXPECT_EQ(b.saida->arquivos_vistos, 2u);
    EXPECT_EQ(b.saida->achados.size(), 2u);
}

TEST(ProvasBusca, ArquivoDeTextoPrimeiroTermoDaLista) {
    PastaTemporaria p;
    p.escrever("a.csv", "bob.silva;x\nana@example.com\n");
    // The terms come back lower-cased. bob.silva appears earlier in the file, yet the finding
    // names the term listed first.
    const auto b = buscar({p.raiz()}, {"Ana@Example.com", "bob.silva"});
    ASSERT_TRUE(b.saida);
    ASSERT_EQ(b.saida->achados.size(), 1u);
    EXPECT_EQ(b.saida->achados[0].termo, "ana@example.com");
    // The snippet joins the file's two lines with a space.
    EXPECT_EQ(b.saida->achados[0].trecho, "bob.silva;x ana@example.com");
}

TEST(ProvasBusca, TelefoneSoOndeOsDigitosEstaoJuntos) {
    PastaTemporaria p;
    p.escrever("a.txt", "tel: +55 (11) 98765-4321");
    p.escrever("b.txt", "tel: 5511987654321");
    // Only b.txt is expected to match, where the digits stand together; the formatted number in
    // a.txt does not.
    const auto b = buscar({p.raiz()}, {"+55 (11) 98765-4321"});
    ASSERT_TRUE(b.saida);
    ASSERT_EQ(b.saida->achados.size(), 1u);
    EXPECT_EQ(b.saida->achados[0].nome, "b.txt");
}

TEST(ProvasBusca, BytesInvalidosViramSubstituto) {
    PastaTemporaria p;
    p.escrever("a.txt", "x\xFF\xFEy ANA@EXAMPLE.COM \xC3");
    const auto b = buscar({p.raiz()}, ANA);
    ASSERT_TRUE(b.saida);
    ASSERT_EQ(b.saida->achados.size(), 1u);
    // Each of the bytes FF and FE, and the lone trailing C3, becomes its own U+FFFD.
    EXPECT_EQ(b.saida->achados[0].trecho, "x\uFFFD\uFFFDy ana@example.com \uFFFD");
}

}  // namespace
}  // namespace contas
