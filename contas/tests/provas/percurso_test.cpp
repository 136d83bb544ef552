/*
 * Tests Percurso, which gives one EntradaPercurso per call to proxima until it gives nothing. The
 * table cases run over SistemaDeTeste with listing faults and compare entries written as text by
 * descrever. Later tests use the real system: roots holding a NUL, and a tree deeper than
 * PASTAS_ABERTAS whose open descriptors, counted in /proc/self/fd, must return to their earlier
 * number after a finished walk, an abandoned walk and a cancelled procurar_provas.
 */
#include "contas/provas/percurso.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "contas/provas/busca.hpp"
#include "contas/provas/leitura.hpp"
#include "provas/apoio.hpp"

namespace contas {
namespace {

using teste::PastaTemporaria;
using teste::SistemaDeTeste;
using Tipo = EntradaPercurso::Tipo;

// One entry as the tables write it: its kind, its path below the folder "r"
// of the case, its depth, and for an error its errno.
std::string descrever(const EntradaPercurso& e, const std::string& base) {
    // Names are picked by the enum's value, so they are right only while Tipo lists its kinds in
    // this same order.
    static const char* const TIPOS[] = {"pasta", "arquivo", "link", "outro", "erro"};
    // The min keeps substr in range for a path shorter than the root; the root itself leaves
    // nothing and is written ".".
    std::string relativo = e.caminho.substr(std::min(base.size(), e.caminho.size()));
    std::string d = std::string(TIPOS[static_cast<int>(e.tipo)]) + " " +
                    (relativo.empty() ? "." : relativo) + " " + std::to_string(e.profundidade);
    // Zero means no error, so only failing entries carry an errno.
    if (e.erro != 0) d += " errno=" + std::to_string(e.erro);
    return d;
}

struct CasoPercurso {
    const char* nome;
    std::function<void(const PastaTemporaria&, SistemaDeTeste&)> montar;
    std::string raiz;  // below the case's folder
    std::vector<std::string> esperado;
};

TEST(Percurso, CadaArvoreNaOrdemEComOsErros) {
    // The rows fix the order: each folder comes before its contents, names in sorted order, with
    // the root at depth 0. Ignored folder names match in any case but never on files or the chosen
    // root. Links below the root are reported and not followed, while a linked root is walked. An
    // unlistable folder adds an error entry with EACCES at its own depth and the walk goes on; a
    // listing that fails after one entry adds an EIO error for that folder and gives none of its
    // later entries.
    const CasoPercurso casos[] = {
        {"pasta vazia",
         [](const PastaTemporaria& p, SistemaDeTeste&) { p.pasta("r"); },
         "r",
         {"pasta . 0"}},
        {"arquivo escolhido",
         [](const PastaTemporaria& p, SistemaDeTeste&) { p.escrever("r", "abc"); },
         "r",
         {"arquivo . 0"}},
        {"pre-ordem com subpastas",
         [](const PastaTemporaria& p, SistemaDeTeste&) {
             p.escrever("r/a.txt", "");
             p.escrever("r/b/c.eml", "");
             p.escrever("r/b/d/e.mbox", "");
             p.escrever("r/z.txt", "");
         },
         "r",
         {"pasta . 0", "arquivo /a.txt 1", "pasta /b 1", "arquivo /b/c.eml 2", "pasta /b/d 2",
          "arquivo /b/d/e.mbox 3", "arquivo /z.txt 1"}},
        {"pastas ignoradas em qualquer caixa, mas nao a escolhida",
         [](const PastaTemporaria& p, SistemaDeTeste&) {
             p.escrever("r/.git/x.txt", "");
             p.escrever("r/Node_Modules/x.txt", "");
             p.escrever("r/WINDOWS/x.txt", "");
             p.escrever("r/windows.txt", "");
         },
         "r",
         {"pasta . 0", "arquivo /windows.txt 1"}},
        {"pasta escolhida com nome ignorado",
         [](const PastaTemporaria& p, SistemaDeTeste&) { p.escrever("node_modules/a.txt", ""); },
         "node_modules",
         {"pasta . 0", "arquivo /a.txt 1"}},
        {"links abaixo nao sao seguidos",
         [](const PastaTemporaria& p, SistemaDeTeste&) {
             p.escrever("fora/a.txt", "");
             p.pasta("r");
             // A failed ASSERT here leaves only the lambda, so the case then runs without its
             // links and fails on the comparison instead.
             ASSERT_EQ(::symlink((p / "fora").c_str(), (p / "r/l").c_str()), 0);
             ASSERT_EQ(::symlink((p / "fora/a.txt").c_str(), (p / "r/m").c_str()), 0);
         },
         "r",
         {"pasta . 0", "link /l 1", "link /m 1"}},
        {"link escolhido para uma pasta e a pasta",
         [](const PastaTemporaria& p, SistemaDeTeste&) {
             p.escrever("fora/a.txt", "");
             ASSERT_EQ(::symlink((p / "fora").c_str(), (p / "r").c_str()), 0);
         },
         "r",
         {"pasta . 0", "arquivo /a.txt 1"}},
        {"caminho que nao existe",
         [](const PastaTemporaria&, SistemaDeTeste&) {},
         "r",
         {"erro . 0 errno=" + std::to_string(ENOENT)}},
        {"pasta que nao se lista",
         [](const PastaTemporaria& p, SistemaDeTeste& s) {
             p.escrever("r/b/x.txt", "");
             p.escrever("r/c.txt", "");
             s.sem_listagem.insert(p / "r/b");
         },
         "r",
         {"pasta . 0", "pasta /b 1", "erro /b 1 errno=" + std::to_string(EACCES),
          "arquivo /c.txt 1"}},
        {"listagem que falha no meio",
         [](const PastaTemporaria& p, SistemaDeTeste& s) {
             p.escrever("r/a.txt", "");
             p.escrever("r/b.txt", "");
             p.escrever("r/c.txt", "");
             // The listing of the root fails after its first entry, which is why only a.txt
             // appears before the error.
             s.falha_no_meio[p / "r"] = 1;
         },
         "r",
         {"pasta . 0", "arquivo /a.txt 1", "erro . 0 errno=" + std::to_string(EIO)}},
    };
    for (const CasoPercurso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria p;
        SistemaDeTeste sistema;
        c.montar(p, sistema);
        const std::string raiz = p / c.raiz;
        Percurso percurso(sistema, raiz);
        std::vector<std::string> vistas;
        while (auto e = percurso.proxima()) {
            vistas.push_back(descrever(*e, raiz));
            // A walk that loops, such as through a link, stops after 50 entries and fails the
            // comparison instead of hanging.
            if (vistas.size() > 50) break;
        }
        EXPECT_EQ(vistas, c.esperado);
    }
}

TEST(Percurso, JuntarCaminhoPoeUmaBarra) {
    // Exactly one slash joins the two parts, and an empty base gives the name alone.
    EXPECT_EQ(juntar_caminho("/a", "b"), "/a/b");
    EXPECT_EQ(juntar_caminho("/a/", "b"), "/a/b");
    EXPECT_EQ(juntar_caminho("/", "b"), "/b");
    EXPECT_EQ(juntar_caminho("", "b"), "b");
}

// Entries of a walk, at most `maximo` of them: a walk that never ends shows
// as one that reached the bound.
std::vector<EntradaPercurso> entradas(const std::string& raiz, std::size_t maximo = 100) {
    // Uses the real system, so NUL bytes and descriptor counts are those of actual calls.
    Percurso percurso(sistema_busca_real(), raiz);
    std::vector<EntradaPercurso> vistas;
    while (vistas.size() < maximo) {
        auto e = percurso.proxima();
        if (!e) break;
        vistas.push_back(std::move(*e));
    }
    return vistas;
}

// The system calls would stop at the NUL and walk the folder before it.
TEST(ProvasPercurso, CaminhoEscolhidoComNulEUmErroSoEleNaoOutraPasta) {
    PastaTemporaria p;
    p.escrever("x/sub/a.txt", "ana@example.com");
    p.escrever("x/b.txt", "ana@example.com");
    // A NUL after the folder with more path, at the very end, and at the very start: each walk
    // must give one error entry with EINVAL and nothing more.
    for (const std::string& raiz :
         {p / "x" + std::string("\0/nada", 6), p / "x" + std::string("\0", 1),
          std::string("\0", 1) + p / "x"}) {
        const auto vistas = entradas(raiz);
        ASSERT_EQ(vistas.size(), 1u);
        EXPECT_EQ(vistas[0].tipo, EntradaPercurso::Tipo::erro);
        EXPECT_EQ(vistas[0].erro, EINVAL);
    }
    // The same folder without a NUL gives four entries, so the errors above come from the NUL and
    // not from the folder.
    EXPECT_EQ(entradas(p / "x").size(), 4u);  // x, sub, sub/a.txt, b.txt in some order
}

// Counts the entries of /proc/self/fd; the iterator's own descriptor is counted in every call
// alike, so comparing two counts stays fair.
std::size_t descritores_abertos() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// Deeper than the folders a walk keeps open: every level is walked and every
// file is reached from where the walk stands, and no folder stays open after
// a walk that ends, one left midway, or a search cancelled midway.
TEST(ProvasPercurso, ArvoreFundaTodaLidaSemPastaDeixadaAberta) {
    PastaTemporaria p;
    std::string relativo;
    // Six levels beyond PASTAS_ABERTAS, so the walk cannot keep every level open at once and must
    // still reach each file.
    const std::size_t niveis = PASTAS_ABERTAS + 6;
    for (std::size_t i = 0; i < niveis; ++i) {
        relativo += "d/";
        // Each file names its level: the file of level 0 is "d/f.txt" at depth 2, so depth minus 2
        // gives the level the content check expects.
        p.escrever(relativo + "f.txt", "nivel " + std::to_string(i) + " ana@example.com");
    }
    const std::size_t antes = descritores_abertos();
    {
        Percurso percurso(sistema_busca_real(), p.raiz().string());
        std::size_t arquivos = 0;
        while (auto e = percurso.proxima()) {
            ASSERT_NE(e->tipo, Tipo::erro) << e->caminho;
            if (e->tipo != Tipo::arquivo) continue;
            // Each file is read by its local() form while the walk still stands in the tree, and
            // must read whole.
            LeituraArquivo leitura(sistema_busca_real(), e->local(), TAMANHO_MAXIMO);
            Janela janela;
            ASSERT_TRUE(leitura.inteiro(janela)) << e->caminho;
            EXPECT_EQ(janela.bytes(), "nivel " + std::to_string(e->profundidade - 2) +
                                          " ana@example.com");
            ++arquivos;
        }
        EXPECT_EQ(arquivos, niveis);
        EXPECT_EQ(descritores_abertos(), antes);
    }
    {
        Percurso percurso(sistema_busca_real(), p.raiz().string());
        // After niveis entries the walk stands midway and holds folders open; leaving the block
        // must close them all.
        for (std::size_t i = 0; i < niveis; ++i) ASSERT_TRUE(percurso.proxima());
        EXPECT_GT(descritores_abertos(), antes);
    }
    EXPECT_EQ(descritores_abertos(), antes);

    const std::vector<std::filesystem::path> pastas = {p.raiz()};
    const std::vector<std::string> termos = {"ana@example.com"};
    std::atomic<bool> cancelada{false};
    // The full search comes first, while the flag is still false, and must read and find each of
    // the niveis files once.
    const auto tudo = procurar_provas(pastas, termos, "pt-BR", cancelada, [](ProgressoBusca) {});
    ASSERT_TRUE(tudo);
    EXPECT_EQ(tudo->arquivos_lidos, niveis);
    EXPECT_EQ(tudo->achados.size(), niveis);
    const auto cancelado = procurar_provas(pastas, termos, "pt-BR", cancelada, [&](ProgressoBusca r) {
        // The flag is raised when a report counts 26 files, so the search stops midway, must
        // report cancelado, and must leave no folder open.
        if (r.arquivos == 26) cancelada.store(true);
    });
    EXPECT_EQ(cancelado, tl::unexpected(ErroBusca::cancelado));
    EXPECT_EQ(descritores_abertos(), antes);
}

}  // namespace
}  // namespace contas
