/*
 * Tests gravar_html, which writes a page into a folder given by an absolute path and creates any
 * missing parents. It takes the first free name among the base and its numbered variants, and
 * leaves no file behind when writing or closing fails. It also tests gravar_ficha and
 * gravar_folha, which read the open vault through its lock and write one account's recovery sheet
 * or the whole emergency sheet. SistemaQueFalha wraps the real system calls, so a single step can
 * be made to fail and the create attempts can be counted. abrir_cofre puts a vault into Estado
 * through the lock, where these writers look for it.
 */
#include "contas/ficha/gravacao.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "contas/comum/erro_io.hpp"
#include "contas/ficha/emergencia.hpp"
#include "contas/ficha/recuperacao.hpp"
#include "ficha/apoio.hpp"

namespace contas {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace std::string_literals;
using teste_ficha::ler_arquivo;
using teste_ficha::PastaTemporaria;

// The page has non-ASCII letters and no trailing line break, so reading it back shows the bytes
// are written exactly as given.
constexpr std::string_view PAGINA = "<!doctype html><p>ação</p></body></html>";

// Collects entry names so tests can check that nothing beyond the expected files was created.
std::set<std::string> nomes_em(const fs::path& pasta) {
    std::set<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta)) nomes.insert(e.path().filename());
    return nomes;
}

TEST(FichaArquivo, NumeraOsNomesJaTomados) {
    PastaTemporaria pasta;
    const std::string destino = pasta.caminho().string();
    // Each call on the same base takes the next free name: first the plain name, then " (2)", then
    // " (3)".
    const std::vector<std::string> esperados = {"Folha.html", "Folha (2).html", "Folha (3).html"};
    for (const auto& nome : esperados) {
        auto caminho = gravar_html(destino, "Folha", PAGINA);
        ASSERT_TRUE(caminho) << caminho.error().message();
        EXPECT_EQ(*caminho, pasta / nome);
        EXPECT_EQ(ler_arquivo(*caminho), PAGINA);  // as built: no BOM, no final line break
    }
    // Earlier files are never overwritten, so all three are still present.
    EXPECT_EQ(nomes_em(pasta.caminho()), std::set<std::string>(esperados.begin(), esperados.end()));
}

TEST(FichaArquivo, PastaOuLinkNoNomeContaComoTomado) {
    PastaTemporaria pasta;
    // A folder on the first name and a link on the second both count as taken, so the third name
    // is chosen.
    fs::create_directory(pasta / "Folha.html");
    // A dangling link: writing through it would create a file wherever it points.
    fs::create_symlink(pasta / "alvo.txt", pasta / "Folha (2).html");

    auto caminho = gravar_html(pasta.caminho().string(), "Folha", PAGINA);
    ASSERT_TRUE(caminho);
    EXPECT_EQ(*caminho, pasta / "Folha (3).html");
    // Nothing was written through the link, and both the link and the folder are left untouched.
    EXPECT_FALSE(fs::exists(pasta / "alvo.txt"));
    EXPECT_TRUE(fs::is_symlink(pasta / "Folha (2).html"));
    EXPECT_TRUE(fs::is_empty(pasta / "Folha.html"));
}

TEST(FichaArquivo, SoODonoLe) {
    PastaTemporaria pasta;
    auto caminho = gravar_html(pasta.caminho().string(), "Folha", PAGINA);
    ASSERT_TRUE(caminho);
    struct stat st {};
    ASSERT_EQ(::stat(caminho->c_str(), &st), 0);
    // The permission bits must be exactly 0600: read and write for the owner, nothing else.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST(FichaArquivo, CriaODestinoComOsPais) {
    PastaTemporaria pasta;
    const fs::path destino = pasta / "a" / "b" / "c";
    // A trailing slash is accepted, and the missing parents a, b and c are all created.
    auto caminho = gravar_html(destino.string() + "/", "Folha", PAGINA);
    ASSERT_TRUE(caminho) << caminho.error().message();
    EXPECT_TRUE(fs::is_directory(destino));
    EXPECT_EQ(ler_arquivo(destino / "Folha.html"), PAGINA);
}

TEST(FichaArquivo, DestinoQueEArquivoFalhaComOTextoDoSistema) {
    PastaTemporaria pasta;
    std::ofstream(pasta / "arquivo.txt") << "x";
    // What the system answers when the folder is created: the name is taken by
    // the file itself, or the file stands where a folder above should be.
    struct Caso {
        fs::path destino;
        std::string texto;
    };
    // Creating the folder fails with EEXIST when the destination is itself a file, and with
    // ENOTDIR when a file stands where a parent folder should be.
    for (const Caso& c :
         {Caso{pasta / "arquivo.txt", std::string(std::strerror(EEXIST)) + " (os error 17)"},
          Caso{pasta / "arquivo.txt" / "sub",
               std::string(std::strerror(ENOTDIR)) + " (os error 20)"}}) {
        auto caminho = gravar_html(c.destino.string(), "Folha", PAGINA);
        ASSERT_FALSE(caminho) << c.destino;
        EXPECT_EQ(erro_io_texto(caminho.error()), c.texto);
    }
    // The file that was in the way keeps its content.
    EXPECT_EQ(ler_arquivo(pasta / "arquivo.txt"), "x");
}

TEST(FichaArquivo, NomeSemOsCaracteresProibidos) {
    struct Caso {
        std::string base, nome;
    };
    // Each forbidden character becomes one hyphen: backslash, slash, colon, asterisk, question
    // mark, double quote, angle brackets, pipe and NUL. Spaces, tabs, the single quote, dots and
    // non-Latin scripts pass through, so ".." becomes "...html".
    const std::vector<Caso> casos = {
        {"a/b:c?d", "a-b-c-d.html"},
        {"\\/:*?\"<>|", "---------.html"},
        {"x\0y"s, "x-y.html"},
        {"Ficha de recuperação - João · 日本 العربية",
         "Ficha de recuperação - João · 日本 العربية.html"},
        {" espaços \t'", " espaços \t'.html"},
        {"..", "...html"},
    };
    for (const auto& c : casos) {
        // A new folder for each case, so numbering never kicks in.
        PastaTemporaria pasta;
        auto caminho = gravar_html(pasta.caminho().string(), c.base, PAGINA);
        ASSERT_TRUE(caminho) << c.nome;
        EXPECT_EQ(caminho->filename(), c.nome);
        EXPECT_EQ(nomes_em(pasta.caminho()), std::set<std::string>{c.nome});
    }
}

// The program's own folder is nobody's choice: a sheet holds every backup code
// in the clear. Only a folder named in full, and nothing made before refusing.
TEST(FichaArquivo, DestinoVazioRelativoOuComNulRecusado) {
    PastaTemporaria pasta;
    const fs::path antes = fs::current_path();
    // Running from inside the scratch folder means that any relative path wrongly accepted would
    // leave something there, which the final check would catch.
    fs::current_path(pasta.caminho());
    // Empty, relative and tilde paths are refused with EINVAL, and so is an absolute path with an
    // embedded NUL byte.
    for (const std::string& destino : {""s, "."s, "relativa"s, "relativa/sub/"s, "~/Documentos"s,
                                       (pasta / "novo").string() + "\0/outro"s}) {
        auto caminho = gravar_html(destino, "Folha", PAGINA);
        ASSERT_FALSE(caminho) << destino;
        EXPECT_EQ(erro_io_texto(caminho.error()), erro_io_texto(EINVAL)) << destino;
    }
    fs::current_path(antes);
    // The folder stays empty, because refusal happens before any folder is made.
    EXPECT_TRUE(nomes_em(pasta.caminho()).empty());
}

// The running system's, with one step made to fail.
class SistemaQueFalha : public SistemaFicha {
  public:
    // Folder creation and file removal always go to the real system; only create, write and close
    // can be made to fail.
    int criar_pastas(const fs::path& pasta) const override {
        return sistema_ficha_real().criar_pastas(pasta);
    }
    tl::expected<int, int> criar_novo(const fs::path& caminho) const override {
        // Counts every create attempt and keeps the last path tried, so tests can see how far the
        // numbering went.
        ++tentativas;
        ultimo = caminho;
        // An injected create error is returned before the disk is touched, so no file exists for
        // that attempt.
        if (erro_criar) return tl::unexpected(erro_criar);
        return sistema_ficha_real().criar_novo(caminho);
    }
    int escrever(int arquivo, std::string_view bytes) const override {
        if (!erro_escrever) return sistema_ficha_real().escrever(arquivo, bytes);
        // Half the page reaches the disk; the error below is the one reported.
        (void)sistema_ficha_real().escrever(arquivo, bytes.substr(0, bytes.size() / 2));
        return erro_escrever;
    }
    int fechar(int arquivo) const override {
        // The real close always runs, so the descriptor is released even when an injected error is
        // reported in its place.
        int erro = sistema_ficha_real().fechar(arquivo);
        return erro_fechar ? erro_fechar : erro;
    }
    int remover(const fs::path& caminho) const override {
        return sistema_ficha_real().remover(caminho);
    }

    // A zero leaves that step working normally.
    int erro_criar = 0, erro_escrever = 0, erro_fechar = 0;
    // Declared mutable because the overrides are const but still record each attempt.
    mutable int tentativas = 0;
    mutable fs::path ultimo;
};

TEST(FichaArquivo, EscritaQueFalhaNaoDeixaMeioArquivo) {
    for (bool no_fechar : {false, true}) {
        PastaTemporaria pasta;
        SistemaQueFalha sistema;
        (no_fechar ? sistema.erro_fechar : sistema.erro_escrever) = ENOSPC;
        auto caminho = gravar_html((pasta / "sub").string(), "Folha", PAGINA, sistema);
        ASSERT_FALSE(caminho);
        EXPECT_EQ(caminho.error().value(), ENOSPC);
        EXPECT_TRUE(fs::is_directory(pasta / "sub"));  // the folders made stay
        // In both cases the file that was started is removed, leaving only the folder.
        EXPECT_TRUE(nomes_em(pasta / "sub").empty()) << no_fechar;
    }
}

TEST(FichaArquivo, ErroAoCriarQueNaoEDeNomeTomadoParaABusca) {
    PastaTemporaria pasta;
    SistemaQueFalha sistema;
    sistema.erro_criar = EACCES;
    auto caminho = gravar_html(pasta.caminho().string(), "Folha", PAGINA, sistema);
    ASSERT_FALSE(caminho);
    EXPECT_EQ(caminho.error().value(), EACCES);
    // An error other than a taken name ends the search after the first try, without moving on to
    // the next number.
    EXPECT_EQ(sistema.tentativas, 1);
}

TEST(FichaArquivo, NumeracaoParaDepoisDoUltimoCandidato) {
    PastaTemporaria pasta;
    SistemaQueFalha sistema;
    sistema.erro_criar = EEXIST;
    auto caminho = gravar_html(pasta.caminho().string(), "Folha", PAGINA, sistema);
    ASSERT_FALSE(caminho);
    EXPECT_EQ(caminho.error().value(), EEXIST);
    // A name that is always taken stops after candidate 9999. The plain name plus (2) through
    // (9999) makes 1 + 9998 = 9999 attempts, and EEXIST is reported.
    EXPECT_EQ(sistema.tentativas, 9999);
    EXPECT_EQ(sistema.ultimo, pasta / "Folha (9999).html");
}

TEST(FichaArquivo, NomeDaFolhaNoIdiomaPedido) {
    {
        const CodigoIdioma idioma = "pt-BR";
        EXPECT_EQ(nome_arquivo_folha(idioma), "Folha de emergência");
    }
    const CodigoIdioma idioma = "en";
    EXPECT_EQ(nome_arquivo_folha(idioma), "Emergency sheet");
}

// --- gravar_ficha ---

constexpr year_month_day DIA = 2026y / March / 5;

// Each test account has an identifier and an old password, and the old password stays off a sheet
// written with the flag false.
Conta conta_de_teste(std::string id, std::string apelido) {
    Conta conta;
    conta.id = std::move(id);
    conta.provedor = "google";
    conta.apelido = std::move(apelido);
    conta.ficha = {{"identificador", "ana@example.com"}, {"senha_antiga", "segredo-velho"}};
    return conta;
}

// Whatever the lock held is replaced by an open vault at a path that does not exist, so the
// writers never need the vault file itself.
void abrir_cofre(Estado& estado, std::vector<Conta> contas) {
    Cofre cofre;
    cofre.caminho = "/nao/existe/cofre.tcofre";
    cofre.conteudo.contas = std::move(contas);
    *estado.cofre_aberto->travar() = std::move(cofre);
}

TEST(FichaArquivo, GravarFichaEscreveAContaPedida) {
    const CodigoIdioma idioma = "pt-BR";
    PastaTemporaria pasta;
    Estado estado;
    std::vector<Conta> contas = {conta_de_teste("a1", "Pessoal"),
                                 conta_de_teste("b2", "Trabalho/2")};
    abrir_cofre(estado, contas);
    const std::vector<Achado> provas = {
        Achado{"/m/a.eml", "a.eml", TipoAchado::recibo, {}, {}, {}, "2024-03-05", "ana", "..."}};

    // The flag is passed on to montar_ficha, and the file's bytes equal that page for the second
    // account.
    auto caminho = gravar_ficha(estado, idioma, "b2", true, pasta.caminho().string(), provas, DIA);
    ASSERT_TRUE(caminho) << caminho.error();
    // The slash in the nickname becomes a hyphen, after the localised sheet name prefix.
    EXPECT_EQ(*caminho, (pasta / "Ficha de recuperação - Trabalho-2.html").string());
    EXPECT_EQ(ler_arquivo(*caminho), montar_ficha(idioma, contas[1], true, provas, DIA));

    // The same account again: a second file, numbered.
    auto segundo = gravar_ficha(estado, idioma, "b2", false, pasta.caminho().string(), {}, DIA);
    ASSERT_TRUE(segundo);
    EXPECT_EQ(*segundo, (pasta / "Ficha de recuperação - Trabalho-2 (2).html").string());
    EXPECT_EQ(ler_arquivo(*segundo).find("segredo-velho"), std::string::npos);

    // Writing a sheet leaves the vault as it was.
    auto guarda = estado.cofre_aberto->travar();
    ASSERT_TRUE(guarda->has_value());
    // The vault's accounts still equal the original list, so writing neither reorders nor edits
    // them.
    EXPECT_EQ((*guarda)->conteudo.contas, contas);
}

TEST(FichaArquivo, GravarFolhaEscreveTodasAsContasOuDizQueOCofreEstaTrancado) {
    const CodigoIdioma idioma = "pt-BR";
    PastaTemporaria pasta;
    Estado estado;
    // With nothing in the lock, the localised locked message comes back and nothing is written.
    auto fechado = gravar_folha(estado, idioma, pasta.caminho().string(), DIA);
    ASSERT_FALSE(fechado);
    EXPECT_EQ(fechado.error(), "O cofre está trancado.");
    EXPECT_TRUE(nomes_em(pasta.caminho()).empty());

    std::vector<Conta> contas = {conta_de_teste("a1", "Pessoal"), conta_de_teste("b2", "Trabalho")};
    abrir_cofre(estado, contas);
    auto caminho = gravar_folha(estado, idioma, pasta.caminho().string(), DIA);
    ASSERT_TRUE(caminho) << caminho.error();
    EXPECT_EQ(*caminho, (pasta / "Folha de emergência.html").string());
    EXPECT_EQ(ler_arquivo(*caminho), montar_folha(idioma, contas, DIA));
}

TEST(FichaArquivo, GravarFichaMostraOCaminhoComoTextoValido) {
    const CodigoIdioma idioma = "en";
    PastaTemporaria pasta;
    Estado estado;
    abrir_cofre(estado, {conta_de_teste("a1", "caf\xe9")});
    auto caminho = gravar_ficha(estado, idioma, "a1", false, pasta.caminho().string(), {}, DIA);
    ASSERT_TRUE(caminho);
    // 0xE9 on its own is not valid UTF-8. The name on disk keeps that byte, while the returned
    // path shows U+FFFD in its place.
    EXPECT_EQ(*caminho, (pasta / "Recovery sheet - caf\uFFFD.html").string());
    EXPECT_EQ(nomes_em(pasta.caminho()), std::set<std::string>{"Recovery sheet - caf\xe9.html"});
}

TEST(FichaArquivo, GravarFichaSemCofreOuSemAContaNoIdiomaPedido) {
    struct Caso {
        std::string_view idioma;
        bool aberto;
        std::string id, esperado;
    };
    // Account ids match exactly, so "A1" does not find "a1".
    const std::vector<Caso> casos = {
        {"pt-BR", false, "a1", "O cofre está trancado."},
        {"en", false, "a1", "The vault is locked."},
        {"pt-BR", true, "zz", "Essa conta não está no cofre."},
        {"en", true, "zz", "That account is not in the vault."},
        {"en", true, "A1", "That account is not in the vault."},
    };
    for (const auto& c : casos) {
        const CodigoIdioma idioma = c.idioma;
        PastaTemporaria pasta;
        Estado estado;
        if (c.aberto) abrir_cofre(estado, {conta_de_teste("a1", "Pessoal")});
        auto caminho = gravar_ficha(estado, idioma, c.id, false, (pasta / "sub").string(), {}, DIA);
        ASSERT_FALSE(caminho);
        EXPECT_EQ(caminho.error(), c.esperado);
        EXPECT_TRUE(nomes_em(pasta.caminho()).empty());  // nothing written, not even the folder
    }
}

TEST(FichaArquivo, GravarFichaComATravaEnvenenada) {
    PastaTemporaria pasta;
    Estado estado;
    abrir_cofre(estado, {conta_de_teste("a1", "Pessoal")});
    // Poisoning the lock makes gravar_ficha return the poisoned-lock text instead of reading the
    // vault.
    estado.cofre_aberto->envenenar();
    auto caminho = gravar_ficha(estado, "pt-BR", "a1", false, pasta.caminho().string(), {}, DIA);
    ASSERT_FALSE(caminho);
    EXPECT_EQ(caminho.error(), "poisoned lock: another task failed inside");
    EXPECT_TRUE(nomes_em(pasta.caminho()).empty());
    // Released on the way out: the next caller gets the lock.
    auto guarda = estado.cofre_aberto->travar();
    // The poison mark stays after the failed call.
    EXPECT_TRUE(guarda.envenenada());
}

TEST(FichaArquivo, GravarFichaDevolveOTextoDoSistema) {
    const CodigoIdioma idioma = "en";
    PastaTemporaria pasta;
    std::ofstream(pasta / "arquivo.txt") << "x";
    Estado estado;
    abrir_cofre(estado, {conta_de_teste("a1", "Pessoal")});
    // The destination is a file, so creating the folder fails with EEXIST, returned as the system
    // text with its number.
    auto caminho =
        gravar_ficha(estado, idioma, "a1", false, (pasta / "arquivo.txt").string(), {}, DIA);
    ASSERT_FALSE(caminho);
    EXPECT_EQ(caminho.error(), std::string(std::strerror(EEXIST)) + " (os error 17)");
}

}  // namespace
}  // namespace contas
