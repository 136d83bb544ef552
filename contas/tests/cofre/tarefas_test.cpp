/*
 * Drives the vault tasks for create, open and password change (re-key) against a temporary folder
 * and a SistemaTeste whose steps can be made to fail. Each task shares estado.cofre_aberto, the
 * locked slot that holds the currently open vault. The tests check the order in which refusals are
 * reported and that failed tasks leave both file and open vault as they were. They also check that
 * a failed re-key save leaves the in-memory key on the old password. SondaTrava probes from
 * another thread whether a task holds that lock while it reads the file or asks for the time.
 */
#include "contas/cofre/tarefas.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <future>

#include "cofre/apoio.hpp"
#include "contas/cofre/alteracoes.hpp"
#include "contas/cofre/vista.hpp"
#include "contas/comum/erro_io.hpp"

namespace contas {
namespace {

using namespace std::chrono_literals;
using teste::Passo;
using teste::SistemaTeste;

constexpr CustoKdf BARATO{teste::M_BARATO, teste::T_BARATO};
constexpr const char* SENHA = "senha longa o bastante";
const std::string ENVENENADA = "poisoned lock: another task failed inside";

// Fixture whose helpers run the tasks with this test's open-vault slot and system object; create
// also uses the cheap derivation cost.
class Tarefas : public ::testing::Test {
  protected:
    tl::expected<VistaCofre, ErroCofre> criar(const std::filesystem::path& caminho,
                                              std::string senha = SENHA, bool declaracao = true) {
        return tarefa_cofre_criar(estado.cofre_aberto, std::move(senha), declaracao,
                                  caminho.string(), sistema, BARATO);
    }
    tl::expected<VistaCofre, ErroCofre> abrir(const std::filesystem::path& caminho,
                                              std::string senha = SENHA) {
        return tarefa_cofre_abrir(estado.cofre_aberto, std::move(senha), caminho.string(), sistema);
    }
    tl::expected<void, ErroCofre> trocar(std::string atual, std::string nova) {
        return tarefa_cofre_trocar_senha(estado.cofre_aberto, std::move(atual), std::move(nova),
                                         sistema);
    }
    // Takes the lock and returns the path of the open vault, or nothing when no vault is open.
    std::optional<std::filesystem::path> aberto() {
        auto guarda = estado.cofre_aberto->travar();
        if (!guarda->has_value()) return std::nullopt;
        return (*guarda)->caminho;
    }

    teste::PastaTemporaria pasta;
    // Initialised from `pasta`, so `pasta` must stay declared before it for members to be built in
    // that order.
    std::filesystem::path caminho = pasta / "cofre.tcofre";
    Estado estado;
    // Test system object whose falhar_passo makes one chosen step fail, using the errno held in
    // `erro`.
    SistemaTeste sistema;
};

TEST_F(Tarefas, CreateChecksDeclarationThenLengthThenExistence) {
    teste::escrever_texto(caminho, "já existe");
    std::filesystem::create_directory(pasta / "pasta");
    // The path has a NUL followed by "x". Cut at the NUL it would name the existing vault, so it
    // shows whether the NUL is checked.
    const std::filesystem::path com_nul = caminho.string() + std::string("\0x", 2);
    struct Caso {
        std::filesystem::path caminho;
        std::string senha;
        bool declaracao;
        ErroCofre esperado;
    };
    // The rows show the order of checks. A missing declaration wins even over a short password,
    // and a short password wins even over an existing file. A 10-character password gets past the
    // length check and then meets the existing file, and a directory at the path also counts as
    // existing.
    const Caso casos[] = {
        {caminho, "abc", false, ErroCofre::sem_declaracao()},
        {caminho, "123456789", true, ErroCofre::senha_fraca(10)},
        {caminho, "1234567890", true, ErroCofre::ja_existe()},
        {pasta / "pasta", SENHA, true, ErroCofre::ja_existe()},
        // Cut at its NUL this would name the vault that exists: it names no file.
        {com_nul, "abc", false, ErroCofre::sem_declaracao()},
        {com_nul, "123456789", true, ErroCofre::senha_fraca(10)},
        {com_nul, SENHA, true, ErroCofre::disco(erro_io_texto(EINVAL))},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(criar(caso.caminho, caso.senha, caso.declaracao).error(), caso.esperado);
    }
    // None of the refused creates touched the file that was already there.
    EXPECT_EQ(teste::ler_texto(caminho), "já existe");
    EXPECT_FALSE(aberto());
}

TEST_F(Tarefas, OpenRefusesAPathHoldingANul) {
    ASSERT_TRUE(criar(caminho));
    // Empties the open-vault slot, so the check at the end shows the failed open installed
    // nothing.
    estado.cofre_aberto->travar()->reset();
    const std::filesystem::path com_nul = caminho.string() + std::string("\0x", 2);
    EXPECT_EQ(abrir(com_nul).error(), ErroCofre::disco(erro_io_texto(EINVAL)));
    EXPECT_FALSE(aberto());
}

TEST_F(Tarefas, PasswordLengthCountsCharactersNotBytes) {
    // Length counts code points. Ten CJK characters take 30 bytes and pass, nine fail, and an e
    // with a combining accent counts as two. Spaces are counted like any other character, with no
    // trimming.
    const std::pair<std::string, bool> casos[] = {
        {"日本語日本語日本語日", true},                 // 10 characters, 30 bytes
        {"日本語日本語日本語", false},                  // 9 characters, 27 bytes
        {"e\u0301e\u0301e\u0301e\u0301e\u0301", true},  // 5 letters, 5 accents
        {"          ", true},
        {"         ", false},
    };
    int n = 0;
    for (const auto& [senha, aceita] : casos) {
        // Each case gets its own path, so an earlier accepted password never turns a later case
        // into ja_existe.
        auto r = criar(pasta / ("c" + std::to_string(n++)), senha);
        EXPECT_EQ(r.has_value(), aceita) << senha;
        if (!aceita) {
            EXPECT_EQ(r.error(), ErroCofre::senha_fraca(MINIMO_SENHA));
        }
    }
}

TEST_F(Tarefas, CreateMakesTheFoldersAndOpensTheNewVault) {
    // Opens another vault first, so the check below shows the new one replaced it in the open
    // slot.
    ASSERT_TRUE(criar(pasta / "antigo.tcofre"));
    // Neither `a` nor `b` exists yet; create makes the missing folders.
    const auto destino = pasta / "a/b/cofre.tcofre";
    auto vista = criar(destino);
    ASSERT_TRUE(vista);
    EXPECT_EQ(vista->caminho, destino.string());
    EXPECT_TRUE(vista->contas.empty());
    // The declaration time comes from the system object's clock, and the same value is sealed into
    // the content, as the reread below shows.
    EXPECT_EQ(vista->declaracao_em, "2026-02-10T09:05:00");
    EXPECT_EQ(aberto(), destino);
    auto lido = ler_cofre(destino, SENHA);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->conteudo.declaracao_em, "2026-02-10T09:05:00");
}

TEST_F(Tarefas, NewVaultUsesTheDefaultParameters) {
    // Called without a cost argument, so the defaults of m 65536, t 3 and p 1 are the ones written
    // to the file.
    ASSERT_TRUE(tarefa_cofre_criar(estado.cofre_aberto, SENHA, true, caminho.string()));
    const std::string texto = teste::ler_texto(caminho);
    EXPECT_NE(texto.find("    \"alg\": \"argon2id\",\n    \"m\": 65536,\n    \"t\": 3,\n"
                         "    \"p\": 1,\n"),
              std::string::npos)
        << texto;
    // The written file is indented JSON of exactly 12 lines, so any added or dropped field changes
    // this count.
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 12);
    // A new vault leaves no ".anterior" file beside it.
    EXPECT_FALSE(std::filesystem::exists(pasta / "cofre.tcofre.anterior"));
}

TEST_F(Tarefas, CreateDoesNotReplaceAVaultThatAppearedDuringDerivation) {
    teste::escrever_texto(caminho, "chegou antes");
    sistema.falhar_passo = Passo::existe;  // the early check saw nothing
    // The final write itself refuses to replace a file that already exists, so a vault made during
    // the slow derivation is kept.
    EXPECT_EQ(criar(caminho).error(), ErroCofre::ja_existe());
    EXPECT_EQ(teste::ler_texto(caminho), "chegou antes");
    // The temporary file used for the write is removed after the refusal.
    EXPECT_FALSE(std::filesystem::exists(pasta / "cofre.tcofre.tmp"));
    EXPECT_FALSE(aberto());
}

TEST_F(Tarefas, CreateWhoseSaveFailsInstallsNothing) {
    ASSERT_TRUE(criar(pasta / "antigo.tcofre"));
    // Makes writing the new file fail after an earlier create has succeeded.
    sistema.falhar_passo = Passo::escrever;
    EXPECT_EQ(criar(caminho).error().caso, CasoErroCofre::disco);
    // The previous vault stays open after the failed create.
    EXPECT_EQ(aberto(), pasta / "antigo.tcofre");
}

// Without random bytes there is no salt: create and re-key stop before they
// write or change anything, and say why instead of stopping the program.
TEST_F(Tarefas, FailingRandomSourceStopsCreateAndRekeyBeforeAnyChange) {
    sistema.falhar_passo = Passo::aleatorio;
    sistema.erro = EAGAIN;
    auto criado = criar(caminho);
    ASSERT_FALSE(criado);
    EXPECT_EQ(criado.error().caso, CasoErroCofre::disco);
    // EAGAIN is 11 on Linux, and the OS error number ends the message.
    EXPECT_TRUE(criado.error().mensagem.ends_with(" (os error 11)")) << criado.error().mensagem;
    EXPECT_FALSE(std::filesystem::exists(caminho));
    EXPECT_FALSE(aberto());

    sistema.falhar_passo.reset();
    ASSERT_TRUE(criar(caminho));
    const std::string antes = teste::ler_texto(caminho);
    sistema.falhar_passo = Passo::aleatorio;
    EXPECT_EQ(trocar(SENHA, "outra senha comprida").error().caso, CasoErroCofre::disco);
    // The failed re-key left the file exactly as it was.
    EXPECT_EQ(teste::ler_texto(caminho), antes);
    sistema.falhar_passo.reset();
    {
        auto guarda = estado.cofre_aberto->travar();
        // Saving what memory holds after the failed re-key must still give a file the old password
        // opens, so the in-memory key and salt did not change.
        ASSERT_TRUE(gravar_cofre(**guarda, sistema));
    }
    EXPECT_TRUE(ler_cofre(caminho, SENHA));
}

TEST_F(Tarefas, OpenFailuresKeepTheVaultOpenBefore) {
    ASSERT_TRUE(criar(caminho));
    teste::escrever_texto(pasta / "texto.tcofre", "{}");
    EXPECT_EQ(abrir(pasta / "nada.tcofre").error(), ErroCofre::nao_existe());
    // A file holding only "{}" is not a vault and is reported as corrupted, not as a wrong
    // password.
    EXPECT_EQ(abrir(pasta / "texto.tcofre").error(), ErroCofre::corrompido());
    EXPECT_EQ(abrir(caminho, "errada errada").error(), ErroCofre::senha_errada());
    // Each of the three failed opens left the vault opened before still in place.
    EXPECT_EQ(aberto(), caminho);

    // No minimum length when opening: only the file decides.
    Cofre curto = teste::cofre_barato(pasta / "curto.tcofre", "x");
    ASSERT_TRUE(gravar_cofre_novo(curto));
    // Opening puts no length check on the password; the file alone decides whether it is right.
    auto vista = abrir(pasta / "curto.tcofre", "x");
    ASSERT_TRUE(vista);
    EXPECT_EQ(aberto(), pasta / "curto.tcofre");
}

TEST_F(Tarefas, PoisonedLockIsADiskErrorAndStaysPoisoned) {
    ASSERT_TRUE(criar(caminho));
    // Marks the lock as poisoned; each later attempt to take it fails with the ENVENENADA text.
    estado.cofre_aberto->envenenar();
    const auto outro = pasta / "outro.tcofre";
    EXPECT_EQ(criar(outro).error(), ErroCofre::disco(ENVENENADA));
    EXPECT_TRUE(std::filesystem::exists(outro));  // written before the lock was asked for
    EXPECT_EQ(abrir(outro).error(), ErroCofre::disco(ENVENENADA));
    // Re-key fails on the lock before it checks either password.
    EXPECT_EQ(trocar(SENHA, SENHA).error(), ErroCofre::disco(ENVENENADA));
    // A failed attempt to take the lock does not clear the poison.
    EXPECT_TRUE(estado.cofre_aberto->envenenada());
    // The slot still names the vault that was open before the lock was poisoned.
    EXPECT_EQ(aberto(), caminho);
}

TEST_F(Tarefas, RekeyRefusalsInOrder) {
    // With no vault open, re-key answers nao_existe before it looks at either password.
    EXPECT_EQ(trocar("qualquer", "curta").error(), ErroCofre::nao_existe());
    ASSERT_TRUE(criar(caminho));
    const std::string antes = teste::ler_texto(caminho);
    // The wrong current password is reported even though the new one is also too short, so the
    // current password is checked first.
    EXPECT_EQ(trocar("errada", "curta").error(), ErroCofre::senha_errada());
    EXPECT_EQ(trocar(SENHA, "123456789").error(), ErroCofre::senha_fraca(10));
    EXPECT_EQ(teste::ler_texto(caminho), antes);

    // Moves the file away while the vault stays open, so re-key must read the file again from
    // disk.
    std::filesystem::rename(caminho, pasta / "movido.tcofre");
    EXPECT_EQ(trocar(SENHA, "nova senha comprida").error(), ErroCofre::nao_existe());
    // The open vault keeps its old path after the refused re-key.
    EXPECT_EQ(aberto(), caminho);
}

TEST_F(Tarefas, RekeyKeepsTheParametersAndChangesSaltKeyAndNonce) {
    Cofre cofre = teste::cofre_barato(caminho, SENHA, {teste::conta_exemplo()});
    // Non-default parameters, so keeping them through re-key can be told apart from falling back
    // to the defaults.
    cofre.kdf = Kdf{"argon2id", 512, 4, 2, "AAECAwQFBgcICQoLDA0ODw=="};
    // The key is derived again because the parameters changed after cofre_barato made the vault.
    cofre.chave = *derivar_chave(cofre.kdf, SENHA);
    ASSERT_TRUE(gravar_cofre_novo(cofre));
    ASSERT_TRUE(abrir(caminho));

    // Re-keying to the same password still gives a new salt and a new key.
    ASSERT_TRUE(trocar(SENHA, SENHA));
    auto depois = ler_cofre(caminho, SENHA);
    ASSERT_TRUE(depois);
    EXPECT_EQ(depois->kdf.m, 512u);
    EXPECT_EQ(depois->kdf.t, 4u);
    EXPECT_EQ(depois->kdf.p, 2u);
    EXPECT_NE(depois->kdf.sal, cofre.kdf.sal);
    EXPECT_FALSE(depois->chave == cofre.chave);
    EXPECT_EQ(depois->conteudo, cofre.conteudo);

    ASSERT_TRUE(trocar(SENHA, "uma senha nova e longa"));
    // After the second re-key, only the new password opens the file.
    EXPECT_EQ(ler_cofre(caminho, SENHA).error(), ErroCofre::senha_errada());
    EXPECT_TRUE(ler_cofre(caminho, "uma senha nova e longa"));
}

// The file keeps the old password when the save fails, and so must memory:
// otherwise the next account save would switch to a password never confirmed.
TEST_F(Tarefas, FailedRekeySaveLeavesTheOldPasswordAlsoAfterALaterSave) {
    // Fails each disk step of the re-key save in turn, starting each round from a newly created
    // vault.
    for (Passo passo :
         {Passo::criar_pastas, Passo::escrever, Passo::sincronizar, Passo::renomear}) {
        // Shows the number of the failing step in any failure message from this round.
        SCOPED_TRACE(static_cast<int>(passo));
        std::filesystem::remove(caminho);
        sistema.falhar_passo.reset();
        ASSERT_TRUE(criar(caminho));
        sistema.falhar_passo = passo;
        EXPECT_EQ(trocar(SENHA, "senha recusada pelo disco").error().caso, CasoErroCofre::disco);
        sistema.falhar_passo.reset();

        EXPECT_TRUE(ler_cofre(caminho, SENHA));
        {
            auto guarda = estado.cofre_aberto->travar();
            // A later account save writes with whatever key memory holds. Reopening with the old
            // password and finding one account shows that memory kept the old key after the failed
            // re-key.
            ASSERT_TRUE(adicionar_conta(**guarda, teste::conta_exemplo(), sistema));
        }
        auto relido = ler_cofre(caminho, SENHA);
        ASSERT_TRUE(relido);
        EXPECT_EQ(relido->conteudo.contas.size(), 1u);
        EXPECT_EQ(ler_cofre(caminho, "senha recusada pelo disco").error(),
                  ErroCofre::senha_errada());
    }
}

// Tells, from inside a body, whether another thread can take the lock now.
class SondaTrava : public SistemaTeste {
  public:
    // Shared handle to the same open-vault slot the task locks, which the probe tries to take from
    // another thread.
    CofreAberto trava;
    // Only the first read is probed; later reads keep this first answer.
    mutable std::optional<bool> livre_no_ler;
    mutable std::optional<bool> livre_na_hora;
    // How long the reading waits for the lock: long where it should get it,
    // short where the lock is expected to stay held.
    std::chrono::milliseconds espera_ler = 10s;

    // The attempt outlives the call: a lock held by the body is released
    // only after the body goes on, and the attempt ends then.
    bool livre(std::chrono::milliseconds espera) const {
        // Takes the lock and drops it at once on another thread. The future is stored because
        // destroying a std::async future waits for it, which would block here while the body still
        // holds the lock.
        tentativas.push_back(std::async(std::launch::async, [this] { auto g = trava->travar(); }));
        // Ready within the wait means the lock was free; a timeout means the caller is holding it.
        return tentativas.back().wait_for(espera) == std::future_status::ready;
    }
    // Kept until the probe is destroyed, when any attempt still waiting for the lock is finally
    // waited on.
    mutable std::vector<std::future<void>> tentativas;
    tl::expected<std::string, int> ler(const std::filesystem::path& caminho) const override {
        // Probes once, on the first file read the task makes, then reads as usual.
        if (!livre_no_ler) livre_no_ler = livre(espera_ler);
        return SistemaTeste::ler(caminho);
    }
    std::tm hora_local() const override {
        // Probes once, when the task first asks for the local time.
        if (!livre_na_hora) livre_na_hora = livre(10s);
        return SistemaTeste::hora_local();
    }
};

TEST_F(Tarefas, CreateAndOpenWorkUnlockedRekeyHoldsTheLock) {
    SondaTrava sonda;
    sonda.trava = estado.cofre_aberto;
    ASSERT_TRUE(
        tarefa_cofre_criar(estado.cofre_aberto, SENHA, true, caminho.string(), sonda, BARATO));
    // Create asks for the time right after deriving, and no lock is held then, so the slow
    // derivation does not block other tasks.
    EXPECT_EQ(sonda.livre_na_hora, true);  // the key was derived just before

    SondaTrava sonda_abrir;
    sonda_abrir.trava = estado.cofre_aberto;
    ASSERT_TRUE(tarefa_cofre_abrir(estado.cofre_aberto, SENHA, caminho.string(), sonda_abrir));
    EXPECT_EQ(sonda_abrir.livre_no_ler, true);

    SondaTrava sonda_trocar;
    sonda_trocar.trava = estado.cofre_aberto;
    // A short wait, because re-key is expected to hold the lock while it reads, and the probe must
    // then time out.
    sonda_trocar.espera_ler = 300ms;
    ASSERT_TRUE(tarefa_cofre_trocar_senha(estado.cofre_aberto, SENHA, SENHA, sonda_trocar));
    // The read during re-key happened with the lock held, so no other task could change the open
    // vault in between.
    EXPECT_EQ(sonda_trocar.livre_no_ler, false);
}

}  // namespace
}  // namespace contas
