// procurar_provas against the plain search of provas/referencia.hpp, on random
// folder trees of e-mails, mailboxes and text files full of the traps of the
// search (terms in every case and split across encoded words, characters whose
// lower case is ASCII, final sigma, mailbox cuts, ill-formed bytes, CR LF),
// read a few bytes at a time: findings, counters, order and reports must agree.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "contas/comum/base64.hpp"
#include "contas/idioma/idioma.hpp"
#include "contas/provas/busca.hpp"
#include "provas/apoio.hpp"
#include "provas/referencia.hpp"

namespace contas {
namespace {

namespace fs = std::filesystem;
using teste::PastaTemporaria;
using teste::SistemaDeTeste;

// Builds B-encoded words from readable text, so the tables stay readable.
std::string b64(std::string_view s) {
    return base64::codificar(s);
}

// Terms as a person might type them.
const std::vector<std::string> TERMOS = {"ana@example.com",
                                         "  ANA@Example.COM ",
                                         "Ana.Souza",
                                         "kelly.souza",
                                         "xfooi",
                                         "João.Silva",
                                         "ΟΔΟΣ",
                                         "ana souza",
                                         "ana: souza",
                                         "+55 (11) 98765-4321",
                                         "98765",
                                         "abcd",
                                         "from ana",
                                         "=?utf",
                                         "b@c.d",
                                         "ação!",
                                         "İstanbul",
                                         "line\nbreak"};

// Pieces that texts are made of: the terms in the forms files hold them, and
// everything near them that the search must not trip on.
const std::vector<std::string> PECAS = {
    "ana@example.com", "ANA@EXAMPLE.COM", "Ana@Example.com", "ana@exam", "example.com", "ana.souza",
    "ANA.SOUZA", "\u212Aelly.souza", "KELLY.SOUZA", "kelly.sou", "XFOO\u0130", "xfooi", "XFOOI",
    "JOÃO.SILVA", "joão.silva", "João.Silva", "ΟΔΟΣ", "ΟΔΟΣ ", "ΟΔΟΣΑ", "οδος", "5511987654321",
    "+55 (11) 98765-4321", "98765", "ana souza", "ANA  SOUZA", "ana: souza", "ANA:\nsouza",
    "from ana", "FROM ANA", "b@c.d", "AÇÃO!", "ação!", "İstanbul", "i̇stanbul", "istanbul",
    "line\nbreak", "=?utf", "=?UTF",
    // Encoded words, whole, split, broken.
    "=?utf-8?Q?ana=40example.com?=", "=?utf-8?B?" + b64("ana@example.com") + "?=",
    "=?utf-8?b?" + b64("ANA.SOUZA") + "?=", "=?utf-8?Q?Ol=C3=A1_mundo?=", "=?utf-8?Q?incompleto",
    "=?", "?=", "=?utf-8?b?", "ana@=?utf-8?Q?example.com?=",
    "=?utf-8?Q?ana?= =?utf-8?Q?@example.com?=", "=?utf-8?Q?kelly?=.souza",
    "=?utf-8?B?zp/OlM6fzqM=?=", "=?x?Q?=C3=A7=C3=A3o!?=", "=?utf-8?B?YW5h?=",
    "=?utf-8?Q?ana_souza?=", "=?utf-8?Q?x=3A_y?=",
    // Lines and mailbox cuts.
    "\n", "\n", "\r\n", "\n\n", "\nFrom ", "From ", ">From ", "\nFrom x Tue Mar  5 12:08:34 2024\n",
    "\n \n", "\n\t", " ", " ", "\t", ":", ": ",
    // Header lines inside text.
    "Subject: ", "\nSubject: Bem-vindo", "\nFrom: Loja <loja@facebookmail.com>",
    "\nDate: Tue, 5 Mar 2024 09:12:01 -0300", "\nSubject: =?utf-8?Q?ana=40example.com?=",
    // Ill-formed and other bytes.
    "\xFF", "\xC3", "\xE2\x84", "\xEF\xBB\xBF", "\xC3\x28", std::string(1, '\0'), "\xF0\x9F\x98",
    // Words.
    "hello", "pedido", "Welcome", "order", "Σ", "ß", "ΣΑΣ", "日本", "Olá", "code", "x", "yy"};

// Subjects for generated Subject headers: kinds of each class, an empty one, and encoded ones, one
// holding a term.
const std::vector<std::string> ASSUNTOS = {"Bem-vindo ao serviço",
                                           "Order receipt",
                                           "Alerta de segurança",
                                           "Re: oi",
                                           "",
                                           "=?utf-8?B?" + b64("Welcome ana@example.com") + "?=",
                                           "=?utf-8?Q?Pedido_=C3=A7?=",
                                           "Welcome, verify your password",
                                           "Codex weekly digest"};
const std::vector<std::string> REMETENTES = {"Google <no-reply@accounts.google.com>",
                                             "Facebook <security@facebookmail.com>",
                                             "maria@example.org",
                                             "sem arroba",
                                             "=?utf-8?Q?Jo=C3=A3o?= <joao@x.twitter.com>",
                                             "<ana@example.com>",
                                             "x@steampowered.com (comentário)"};
// A full date with a comment, one without seconds, a non-date, a day the month lacks, and a GMT
// date.
const std::vector<std::string> DATAS = {
    "Tue, 5 Mar 2024 09:12:01 -0300 (BRT)", "5 Mar 2024 23:59 -0800", "yesterday",
    "Mon, 31 Feb 2020 10:00:00 +0000", "Sat, 1 Jan 2000 00:00:00 GMT"};
// Names in several cases and with a trailing space, so that after trimming and lower-casing
// several of them stand for the same header.
const std::vector<std::string> NOMES_CABECALHO = {
    "Subject", "SUBJECT", "Subject ", "From", "from", "Date", "To", "X-Info", "Received"};
// Extensions in mixed case beside ones no message shape is built for, so the search and the
// reference must agree on which files count.
const std::vector<std::string> EXTENSOES = {"txt", "TXT",  "eml",  "EML", "mbox",    "Mbox", "md",
                                            "csv", "json", "html", "bin", "eml.bak", "vcf"};
// The empty prefix appears three times to put most files at the root; ignored folder names sit at
// two depths, and "c/" gives an ordinary folder beside them.
const std::vector<std::string> PASTAS = {"",      "",           "",  "a/", "a/b/", "Node_Modules/",
                                         ".git/", "c/WINDOWS/", "c/"};

// All choices come from one generator seeded per case, so a failing case number rebuilds the same
// tree and search.
class Gerador {
  public:
    explicit Gerador(std::uint64_t semente) : rng_(semente) {}

    // Gives a number in [0, n); n must not be zero, and every table passed to um has entries.
    std::size_t numero(std::size_t n) { return static_cast<std::size_t>(rng_() % n); }
    // chance(30) holds when numero(100) falls below 30, that is for 30 of its 100 values.
    bool chance(int por_cem) { return numero(100) < static_cast<std::size_t>(por_cem); }
    template <class T>
    const T& um(const std::vector<T>& v) {
        return v[numero(v.size())];
    }

    std::string pecas(std::size_t maximo) {
        std::string s;
        // Between zero and maximo pieces, so an empty text is possible.
        const std::size_t n = numero(maximo + 1);
        for (std::size_t i = 0; i < n; ++i) s += um(PECAS);
        return s;
    }

    // One e-mail message; `nl` is its line ending.
    std::string email(bool com_linha_from) {
        const std::string nl = chance(30) ? "\r\n" : "\n";
        std::string m;
        if (com_linha_from) m += "From x@y Tue Mar  5 12:08:34 2024" + nl;
        // Sometimes a blank or blank-looking line before the headers, which makes everything after
        // it body or a new header block.
        if (chance(10)) m += chance(50) ? nl : " " + nl;
        if (chance(5)) m += "\xEF\xBB\xBF";
        const std::size_t cabecalhos = numero(7);
        for (std::size_t i = 0; i < cabecalhos; ++i) {
            // Now and then a line with no colon among the headers, which header reading drops.
            if (chance(8)) {
                m += "linha sem dois pontos" + nl;
                continue;
            }
            const std::string& nome = um(NOMES_CABECALHO);
            std::string valor;
            if (chance(50)) {
                // The name is trimmed and lower-cased to choose a value table, so "SUBJECT" and
                // "Subject " also get subjects.
                const std::string minusculo = utf8::minusculas(utf8::aparar(nome));
                valor = minusculo == "subject" ? um(ASSUNTOS)
                        : minusculo == "from"  ? um(REMETENTES)
                        : minusculo == "date"  ? um(DATAS)
                                               : pecas(4);
                if (chance(30)) valor += " " + pecas(2);
            } else {
                valor = pecas(5);
            }
            m += nome + ": " + valor + nl;
            // One header in five gets a folded continuation starting with a space or a tab.
            if (chance(20)) m += (chance(50) ? " " : "\t") + pecas(3) + nl;
        }
        // The separator is an empty line or a line holding one space; header reading ends the
        // block at either.
        m += chance(85) ? nl : " " + nl;
        m += pecas(25);
        if (chance(80)) m += nl;
        return m;
    }

    std::string caixa() {
        std::string c;
        if (chance(15)) c += pecas(5) + "\n";
        // Usually 1 to 6 messages, and up to 30 in one mailbox of twenty.
        const std::size_t n = 1 + numero(chance(5) ? 30 : 6);
        for (std::size_t i = 0; i < n; ++i) c += email(true);
        return c;
    }

    // A text about `tamanho` bytes long, made of the pieces.
    std::string grande(std::size_t tamanho) {
        std::string s;
        while (s.size() < tamanho) s += um(PECAS);
        return s;
    }

    // With `grandes`, now and then a text longer than a block of the search's reading.
    std::string conteudo(std::string_view extensao, bool grandes) {
        // numero(3 * B / 2) adds 0 to 3B/2 - 1 bytes to one block B, so these texts always pass a
        // block and stay under two and a half.
        if (grandes && chance(10)) return grande(BLOCO_LEITURA + numero(3 * BLOCO_LEITURA / 2));
        // Lower-casing the extension gives "EML" and "Mbox" files the message shapes too.
        const std::string e = utf8::minusculas(extensao);
        if (e == "mbox") return caixa();
        if (e == "eml") return email(chance(10));
        return pecas(40);
    }

  private:
    std::mt19937_64 rng_;
};

// falhas tells the reference the faults that sistema injects into the search; both must list the
// same paths.
struct Caso {
    std::vector<std::string> pastas;
    std::vector<std::string> termos;
    referencia::Falhas falhas;
    SistemaDeTeste sistema;
    std::size_t cancelar_no_relato = 0;  // 0: never
};

// A tree of random files below `p` and a search over it.
void montar(Gerador& g, const PastaTemporaria& p, Caso& caso, bool grandes) {
    // Mostly reads of a few bytes; large files only with whole reads, which
    // cross the search's own blocks.
    const bool aos_poucos = g.chance(92);
    // Most cases read 1 to 7 bytes per call; the rest read with 0 or with 4093, half each, and
    // only those get the large texts.
    caso.sistema.leitura_maxima = aos_poucos ? 1 + g.numero(7) : g.chance(50) ? 0 : 4093;
    const bool muitos = g.chance(3);
    const std::size_t arquivos = muitos ? 30 : 1 + g.numero(10);
    std::vector<std::string> escritos;
    for (std::size_t i = 0; i < arquivos; ++i) {
        std::string nome = g.um(PASTAS) + "f" + std::to_string(i);
        if (g.chance(3)) nome += "\xFF";
        const std::string& extensao = muitos ? EXTENSOES[4] : g.um(EXTENSOES);
        nome += "." + extensao;
        std::string conteudo;
        if (muitos)
            for (int m = 0; m < 30; ++m) conteudo += "From x\nSubject: s\n\nana@example.com\n";
        else
            conteudo = g.conteudo(extensao, grandes && !aos_poucos);
        const std::string caminho = p.escrever(nome, conteudo);
        escritos.push_back(caminho);
        // Each fault goes to both sides: an unopenable file, or a read that fails at an offset
        // inside the content; empty files skip the second kind, since numero(0) would divide by
        // zero.
        if (g.chance(4)) {
            caso.falhas.ilegiveis.insert(caminho);
            caso.sistema.sem_abertura.insert(caminho);
        } else if (!conteudo.empty() && g.chance(4)) {
            caso.falhas.ilegiveis.insert(caminho);
            caso.sistema.falha_ao_ler[caminho] = g.numero(conteudo.size());
        }
    }
    // A link to a file and a link back to the root; the walk must not follow the loop below the
    // root.
    if (g.chance(10)) fs::create_symlink(escritos.front(), p / "link.txt");
    if (g.chance(10)) fs::create_directory_symlink(p.raiz(), p / "volta");
    // The folder "a" exists only when some file drew a prefix starting with "a/".
    if (fs::exists(p / "a") && g.chance(5)) {
        caso.falhas.sem_listagem.insert(p / "a");
        caso.sistema.sem_listagem.insert(p / "a");
    }

    caso.pastas = {p.raiz().string()};
    // Roots may repeat, be missing, be a file, end in "/", or lie inside another root, so both
    // searches must treat overlaps and errors alike.
    if (g.chance(10)) caso.pastas.push_back(p.raiz().string());
    if (g.chance(10)) caso.pastas.push_back(p / "nao-existe");
    if (g.chance(10)) caso.pastas.push_back(g.um(escritos));
    if (g.chance(5)) caso.pastas.push_back(p.raiz().string() + "/");
    if (g.chance(10) && fs::exists(p / "a")) caso.pastas.push_back(p / "a");

    const std::size_t termos = g.chance(3) ? 12 : 1 + g.numero(4);
    for (std::size_t i = 0; i < termos; ++i) caso.termos.push_back(g.um(TERMOS));
    if (muitos) caso.termos.push_back("ana@example.com");

    // One case in five gets a size limit of 50 to 3049 bytes, handed to the search through
    // AmbienteBusca.
    if (g.chance(20)) caso.falhas.tamanho_maximo = 50 + g.numero(3000);
    // Cancelling on the first or second report, counted on each side separately.
    if (g.chance(10)) caso.cancelar_no_relato = 1 + g.numero(2);
}

// Writes a result out only for the failure message, with counters and one line per finding.
std::string descrever(const tl::expected<ResultadoBusca, ErroBusca>& r) {
    if (!r) return "erro " + std::to_string(static_cast<int>(r.error()));
    std::string s = "vistos " + std::to_string(r->arquivos_vistos) + " lidos " +
                    std::to_string(r->arquivos_lidos) + " grandes " +
                    std::to_string(r->grandes_demais) + " sem_permissao " +
                    std::to_string(r->ilegiveis) + (r->cortado ? " cortado" : "") + "\n";
    for (const Achado& a : r->achados)
        s += "  " + a.nome + " | " + std::string(nome_tipo(a.tipo)) + " | " + a.termo + " | " +
             a.trecho + "\n";
    return s;
}

TEST(ProvasPropriedades, BuscaIgualAReferencia) {
#ifdef CONTAS_SANITIZADO
    // The checked build runs many times slower (and beside the whole suite):
    // fewer cases, no large files.
    constexpr int CASOS = 100;
    constexpr bool GRANDES = false;
#else
    constexpr int CASOS = 1500;
    constexpr bool GRANDES = true;
#endif
    std::size_t arquivos = 0, achados = 0;
    for (int i = 0; i < CASOS; ++i) {
        // The seed depends only on the case index, so each case is fixed from run to run.
        Gerador g(0x5EED0000u + static_cast<std::uint64_t>(i));
        PastaTemporaria p;
        Caso caso;
        montar(g, p, caso, GRANDES);
        // Each language in turn names the mailboxes' messages without a subject.
        const CodigoIdioma idioma = IDIOMAS[static_cast<std::size_t>(i) % IDIOMAS.size()].codigo;

        // The reference gets its own flag and report counter, so both searches cancel at the same
        // report number.
        std::atomic<bool> cancelada_ref{false};
        std::size_t relatos_ref = 0;
        const auto ref = referencia::procurar(caso.pastas, caso.termos, idioma, caso.falhas,
                                              cancelada_ref, [&](const ProgressoBusca&) {
                                                  if (++relatos_ref == caso.cancelar_no_relato)
                                                      cancelada_ref.store(true);
                                              });

        std::vector<fs::path> caminhos(caso.pastas.begin(), caso.pastas.end());
        std::atomic<bool> cancelada{false};
        std::vector<ProgressoBusca> relatos;
        const auto nossa = procurar_provas(
            caminhos, caso.termos, idioma, cancelada,
            [&](ProgressoBusca r) {
                relatos.push_back(std::move(r));
                if (relatos.size() == caso.cancelar_no_relato) cancelada.store(true);
            },
            AmbienteBusca{&caso.sistema, caso.falhas.tamanho_maximo});

        // The whole result is compared: counters, cut flag and findings in order; ASSERT stops at
        // the first case that differs.
        ASSERT_EQ(nossa, ref.resultado) << "caso " << i << "\nnossa: " << descrever(nossa)
                                        << "referência: " << descrever(ref.resultado);
        // The reports must match in number and in content, one by one.
        ASSERT_EQ(relatos, ref.relatos) << "caso " << i;
        // Only searches that end with a result add to the totals; a cancelled one adds nothing.
        if (nossa) {
            arquivos += nossa->arquivos_vistos;
            achados += nossa->achados.size();
        }
    }
    // The cases are worth something only when they read files and find things.
    EXPECT_GT(arquivos, CASOS * 3u);
    EXPECT_GT(achados, CASOS * 1u);
}

}  // namespace
}  // namespace contas
