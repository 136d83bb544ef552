// The vault format checked against a second implementation written from the
// format's description with other libraries (tools/cofre_python).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "cofre/apoio.hpp"
#include "contas/cofre/gravacao.hpp"

// Provides the parent's environment so the child process can inherit it.
extern char** environ;

namespace contas {
namespace {

// Directory of fixture files, taken from a build-time macro; the script path below is built from
// another macro.
const std::filesystem::path DADOS = CONTAS_DADOS_TESTE;
const std::filesystem::path SCRIPT =
    std::filesystem::path(CONTAS_RAIZ) / ".." / "tools" / "cofre_python" / "cofre.py";
constexpr const char* PYTHON = "/usr/bin/python3";
// The password mixes an em dash and a non-ASCII symbol, so both implementations must agree on the
// password's UTF-8 bytes.
constexpr const char* SENHA_FIXTURE = "senha do cofre — Python ✓";

struct Saida {
    // Keeps -1 when the pipe or the spawn fails, so no exit code is ever read from a process that
    // was not run.
    int estado = -1;
    std::string texto;
};

// Runs a program without a shell and collects its standard output.
Saida executar(std::vector<std::string> argv, std::vector<std::string> ambiente = {}) {
    Saida saida;
    int cano[2];
    if (::pipe(cano) != 0) return saida;
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    // In the child, standard output becomes the pipe's write end, and the child closes its copy of
    // the read end.
    posix_spawn_file_actions_adddup2(&acoes, cano[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acoes, cano[0]);
    // A refused password makes the script print a traceback: not the test's business.
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    // posix_spawn does not search PATH, so argv[0] must be a full path; the strings stay owned by
    // `argv` for the whole call.
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    // Extra variables are appended after the inherited ones, so the child sees them along with the
    // rest of this process's environment.
    for (auto& a : ambiente) env.push_back(a.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    const int r = ::posix_spawn(&pid, args[0], &acoes, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&acoes);
    ::close(cano[1]);
    // The parent closed its write end just above. Once the child exits, read therefore returns 0
    // and the loop ends, instead of blocking forever on an open writer.
    if (r == 0) {
        char bloco[4096];
        ssize_t n;
        while ((n = ::read(cano[0], bloco, sizeof bloco)) > 0) saida.texto.append(bloco, n);
        ::waitpid(pid, &saida.estado, 0);
    }
    ::close(cano[0]);
    return saida;
}

bool python_com_bibliotecas() {
    if (::access(PYTHON, X_OK) != 0) return false;
    // The probe passes only if python3 ran and both imports succeeded, meaning it exited normally
    // with status 0.
    const Saida s = executar({PYTHON, "-c", "import argon2, nacl.bindings"});
    return WIFEXITED(s.estado) && WEXITSTATUS(s.estado) == 0;
}

// Copies the decrypted bytes into a std::string so they can be compared with file text and process
// output.
std::string texto_de(const BytesSeguros& b) {
    return std::string(b.begin(), b.end());
}

TEST(CofrePython, FixtureMadeElsewhereOpensHere) {
    auto cofre = ler_cofre(DADOS / "cofre_python.tcofre", SENHA_FIXTURE);
    ASSERT_TRUE(cofre) << erro_cofre_para_json(cofre.error());
    // The fixture uses m = 512 and p = 2, unlike the defaults, so the reader must take its
    // parameters from the file.
    EXPECT_EQ(cofre->kdf.m, 512u);
    EXPECT_EQ(cofre->kdf.p, 2u);
    ASSERT_EQ(cofre->conteudo.contas.size(), 2u);
    // The value holds a quote, a backslash, a newline and CJK characters, checking that escapes
    // and UTF-8 survive from the other implementation.
    EXPECT_EQ(cofre->conteudo.contas[0].ficha.at("senha_antiga"), "p\"q\\r\n日本");
    // Our writer gives back the very bytes that were sealed there.
    EXPECT_EQ(texto_de(escrever_conteudo(cofre->conteudo)),
              teste::ler_texto(DADOS / "cofre_python_conteudo.json"));
}

TEST(CofrePython, VaultWrittenHereOpensElsewhere) {
    if (!python_com_bibliotecas()) GTEST_SKIP() << "python3-argon2 and python3-nacl missing";
    auto modelo = ler_cofre(DADOS / "cofre_python.tcofre", SENHA_FIXTURE);
    ASSERT_TRUE(modelo);
    teste::PastaTemporaria pasta;
    const std::string senha = "outra senha — ✓ 日本";
    // Reuses the fixture's accounts, so the content sealed here is the same one both sides already
    // agree on.
    Cofre cofre = teste::cofre_barato(pasta / "cofre.tcofre", senha, modelo->conteudo.contas);
    ASSERT_TRUE(gravar_cofre_novo(cofre));

    // The script gets the password through COFRE_SENHA and prints the decrypted content to
    // standard output. That output must equal this writer's bytes for the same content.
    const Saida s = executar({PYTHON, SCRIPT.string(), "abrir", cofre.caminho.string(), "-"},
                             {"COFRE_SENHA=" + senha});
    ASSERT_TRUE(WIFEXITED(s.estado) && WEXITSTATUS(s.estado) == 0) << s.estado;
    EXPECT_EQ(s.texto, texto_de(escrever_conteudo(cofre.conteudo)));

    const Saida errada = executar({PYTHON, SCRIPT.string(), "abrir", cofre.caminho.string(), "-"},
                                  {"COFRE_SENHA=" + senha + "x"});
    // With a wrong password, either a non-zero exit or a signal counts as a refusal.
    EXPECT_FALSE(WIFEXITED(errada.estado) && WEXITSTATUS(errada.estado) == 0);
}

}  // namespace
}  // namespace contas
