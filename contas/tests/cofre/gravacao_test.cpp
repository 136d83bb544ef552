/*
 * Tests saving and opening a vault on disk. gravar_cofre_novo creates the file and its folders and
 * refuses a path already taken. gravar_cofre replaces an existing file through a temporary sibling
 * and keeps the previous file as a backup. ler_cofre reads and unseals the file. Most tests inject
 * a SistemaTeste that records each file-system call, fails a chosen one, or kills the process
 * after one, so every step of a save can be checked for what it leaves on disk. Other tests cover
 * damaged envelopes, strict content reading, file modes, symbolic links, non-regular files and the
 * limit on KDF passes.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <set>

#include "cofre/apoio.hpp"
#include "contas/cofre/gravacao.hpp"
#include "contas/cofre/selo.hpp"
#include "contas/comum/base64.hpp"

namespace contas {
namespace {

using teste::Passo;
using teste::PastaTemporaria;
using teste::SistemaTeste;

// The password of every cheaply derived test vault; tests change one letter's case to get
// senha_errada.
constexpr const char* SENHA = "senha do cofre";
// Folder of stored fixture vaults, fixed at build time by the CONTAS_DADOS_TESTE definition.
const std::filesystem::path DADOS = CONTAS_DADOS_TESTE;

// Replaces the first occurrence only. A missing fragment records a test failure and returns the
// text unchanged instead of crashing.
std::string trocar(std::string texto, std::string_view de, std::string_view para) {
    const auto pos = texto.find(de);
    EXPECT_NE(pos, std::string::npos) << de;
    if (pos != std::string::npos) texto.replace(pos, de.size(), para);
    return texto;
}

// The text of one member's value in an envelope written by us.
std::string valor_de(const std::string& envelope, std::string_view membro) {
    // Relies on the writer's layout: a quoted name, a colon and one space, with the value ending
    // at a comma or a line break. Quoted values keep their quotes, so a nonce of 32 Base64
    // characters yields 34.
    const std::string chave = "\"" + std::string(membro) + "\": ";
    const auto inicio = envelope.find(chave) + chave.size();
    const auto fim = envelope.find_first_of(",\n", inicio);
    return envelope.substr(inicio, fim - inicio);
}

// Base64 text of the given number of equal bytes, used to build nonces and data of a chosen
// decoded length.
std::string b64(std::size_t bytes) {
    return base64::codificar(std::string(bytes, '\x11'));
}

TEST(Gravacao, CompanionNamesReplaceOnlyTheFileNamesExtension) {
    // Only the last extension of the file name is replaced. Dots in folder names are ignored, a
    // name without an extension gains one, a trailing dot is dropped, and a name that starts with
    // a dot counts as having no extension. Relative paths stay relative.
    const std::pair<const char*, const char*> casos[] = {
        {"/x/cofre.tcofre", "/x/cofre.tcofre.tmp"},
        {"/d/chaves/meu.dat", "/d/chaves/meu.tcofre.tmp"},
        {"/e/cofre", "/e/cofre.tcofre.tmp"},
        {"/e/a.b.c", "/e/a.b.tcofre.tmp"},
        {"/e/nome.", "/e/nome.tcofre.tmp"},
        {"/e/.tcofre", "/e/.tcofre.tcofre.tmp"},
        {"/pasta.com.ponto/cofre", "/pasta.com.ponto/cofre.tcofre.tmp"},
        {"cofre.tcofre", "cofre.tcofre.tmp"},
    };
    for (const auto& [caminho, temporario] : casos) {
        EXPECT_EQ(caminho_companheiro(caminho, EXTENSAO_TEMPORARIO).native(), temporario);
    }
    // The backup name follows the same rule with its own extension.
    EXPECT_EQ(caminho_companheiro("/x/cofre.tcofre", EXTENSAO_ANTERIOR).native(),
              "/x/cofre.tcofre.anterior");
}

// Missing folders are created, and no temporary or backup file is left beside a first vault.
TEST(Gravacao, FirstSaveCreatesTheFoldersAndOnlyTheVaultFile) {
    PastaTemporaria pasta;
    const auto caminho = pasta / "novo/sub/cofre.tcofre";
    const Cofre cofre = teste::cofre_barato(caminho, SENHA);
    ASSERT_TRUE(gravar_cofre_novo(cofre));

    std::set<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(caminho.parent_path())) {
        nomes.insert(e.path().filename());
    }
    EXPECT_EQ(nomes, std::set<std::string>{"cofre.tcofre"});
    const std::string texto = teste::ler_texto(caminho);
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 12);
    EXPECT_EQ(texto.back(), '}');
    // Nonces of 23 and 25 bytes are refused elsewhere in this file, so only this encoded length is
    // valid.
    EXPECT_EQ(valor_de(texto, "nonce").size(), 34u);  // 32 characters and the quotes
}

// An existing file at the path makes the first save fail with ja_existe. The file stays untouched,
// and no temporary file remains.
TEST(Gravacao, FirstSaveNeverReplacesWhatAppearedMeanwhile) {
    PastaTemporaria pasta;
    const auto caminho = pasta / "cofre.tcofre";
    teste::escrever_texto(caminho, "de outra pessoa");
    auto r = gravar_cofre_novo(teste::cofre_barato(caminho, SENHA));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), ErroCofre::ja_existe());
    EXPECT_EQ(teste::ler_texto(caminho), "de outra pessoa");
    EXPECT_FALSE(std::filesystem::exists(pasta / "cofre.tcofre.tmp"));
}

TEST(Gravacao, SavesKeepOneGenerationBackAndOpenWithTheContent) {
    PastaTemporaria pasta;
    // The upper-case extension shows that companion names swap the extension for lower-case ones:
    // Cofre.TCOFRE gives Cofre.tcofre.anterior.
    const auto caminho = pasta / "Cofre.TCOFRE";
    Cofre cofre = teste::cofre_barato(caminho, SENHA, {teste::conta_exemplo()});
    ASSERT_TRUE(gravar_cofre_novo(cofre));
    const std::string primeiro = teste::ler_texto(caminho);
    ASSERT_TRUE(gravar_cofre(cofre));
    const std::string segundo = teste::ler_texto(caminho);
    // Before the file is replaced, the previous file becomes the backup byte for byte.
    EXPECT_EQ(teste::ler_texto(pasta / "Cofre.tcofre.anterior"), primeiro);

    // Only the nonce and the sealed content change between two saves.
    EXPECT_NE(valor_de(primeiro, "nonce"), valor_de(segundo, "nonce"));
    EXPECT_NE(valor_de(primeiro, "dados"), valor_de(segundo, "dados"));
    // With nonce and data removed, both texts match. The KDF parameters and salt carry over
    // between saves, and only the nonce and sealed data are new.
    EXPECT_EQ(
        trocar(trocar(primeiro, valor_de(primeiro, "nonce"), ""), valor_de(primeiro, "dados"), ""),
        trocar(trocar(segundo, valor_de(segundo, "nonce"), ""), valor_de(segundo, "dados"), ""));

    cofre.conteudo.contas.push_back(teste::conta_exemplo("segunda"));
    ASSERT_TRUE(gravar_cofre(cofre));
    // Only one generation is kept: the backup now holds the second save, not the first.
    EXPECT_EQ(teste::ler_texto(pasta / "Cofre.tcofre.anterior"), segundo);
    EXPECT_FALSE(std::filesystem::exists(pasta / "Cofre.tcofre.tmp"));

    // Opening derives the same key from the stored parameters and keeps the path it was given.
    auto aberto = ler_cofre(caminho, SENHA);
    ASSERT_TRUE(aberto);
    EXPECT_EQ(aberto->caminho, caminho);
    EXPECT_EQ(aberto->kdf, cofre.kdf);
    EXPECT_EQ(aberto->conteudo, cofre.conteudo);
    EXPECT_EQ(aberto->chave, cofre.chave);
}

// A stale temporary file longer than the new envelope must not block the save or leave its bytes
// behind. The vault still opens, and no temporary file remains.
TEST(Gravacao, StaleTemporaryFileIsReplaced) {
    PastaTemporaria pasta;
    const auto caminho = pasta / "cofre";
    teste::escrever_texto(pasta / "cofre.tcofre.tmp", std::string(5000, 'x'));
    const Cofre cofre = teste::cofre_barato(caminho, SENHA);
    ASSERT_TRUE(gravar_cofre(cofre));
    EXPECT_FALSE(std::filesystem::exists(pasta / "cofre.tcofre.tmp"));
    EXPECT_TRUE(ler_cofre(caminho, SENHA));
}

// The fixture saves a one-account vault and keeps its envelope. abrir_texto overwrites the file
// with a given text and opens it, so each case starts fresh.
class GravacaoAberta : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(gravar_cofre_novo(cofre));
        envelope = teste::ler_texto(caminho);
    }
    tl::expected<Cofre, ErroCofre> abrir_texto(const std::string& texto,
                                               std::string_view senha = SENHA) {
        teste::escrever_texto(caminho, texto);
        return ler_cofre(caminho, senha);
    }

    // Declared first: members are built in order, so the folder exists before caminho and cofre
    // use it.
    PastaTemporaria pasta;
    std::filesystem::path caminho = pasta / "cofre.tcofre";
    Cofre cofre = teste::cofre_barato(caminho, SENHA, {teste::conta_exemplo()});
    std::string envelope;
};

TEST_F(GravacaoAberta, MissingFileOrFolderIsNotThereAndAFolderIsADiskError) {
    // A missing file, a missing folder, or a path that goes through the vault file as if it were a
    // folder all read as nao_existe. A folder at the path is a disk error carrying the system text
    // and code.
    EXPECT_EQ(ler_cofre(pasta / "nada.tcofre", SENHA).error(), ErroCofre::nao_existe());
    EXPECT_EQ(ler_cofre(pasta / "nada/cofre.tcofre", SENHA).error(), ErroCofre::nao_existe());
    EXPECT_EQ(ler_cofre(caminho / "dentro", SENHA).error(), ErroCofre::nao_existe());
    auto pasta_no_lugar = ler_cofre(pasta.caminho(), SENHA);
    ASSERT_FALSE(pasta_no_lugar);
    EXPECT_EQ(pasta_no_lugar.error(), ErroCofre::disco("Is a directory (os error 21)"));

    // An injected EACCES on the read step shows that other read failures become disk errors with
    // the system message.
    SistemaTeste sem_permissao;
    sem_permissao.falhar_passo = teste::Passo::ler;
    sem_permissao.erro = EACCES;
    EXPECT_EQ(ler_cofre(caminho, SENHA, sem_permissao).error(),
              ErroCofre::disco("Permission denied (os error 13)"));
}

TEST_F(GravacaoAberta, WrongPasswordLeavesTheFileUntouched) {
    // The password differs only in the case of its last letter, and a failed open must not rewrite
    // the file.
    EXPECT_EQ(ler_cofre(caminho, "senha do cofrE").error(), ErroCofre::senha_errada());
    EXPECT_EQ(teste::ler_texto(caminho), envelope);
    EXPECT_TRUE(ler_cofre(caminho, SENHA));
}

TEST_F(GravacaoAberta, ChecksOfTheEnvelope) {
    const std::string nonce = valor_de(envelope, "nonce");
    const std::string dados = valor_de(envelope, "dados");
    // The nonce is split by an escaped line break and by a raw one; neither is accepted.
    const std::string nonce_partido = nonce.substr(0, 17) + "\\n" + nonce.substr(17);
    const std::string nonce_partido_cru = nonce.substr(0, 17) + "\n" + nonce.substr(17);
    struct Caso {
        std::string texto;
        CasoErroCofre esperado;
    };
    // Structural damage, a wrong tag, version or nonce length, invalid Base64, a memory size of
    // 100 and duplicate members are all corrompido. The last three cases are well formed, so they
    // reach the seal and fail as senha_errada.
    const Caso casos[] = {
        {trocar(envelope, "\"versao\": 1", "\"versao\": 2"), CasoErroCofre::corrompido},
        {trocar(envelope, "\"versao\": 1", "\"versao\": 1.0"), CasoErroCofre::corrompido},
        {trocar(envelope, "\"versao\": 1", "\"versao\": \"1\""), CasoErroCofre::corrompido},
        {trocar(envelope, "tavrel-account-recovery-cofre", "TAVREL-ACCOUNT-RECOVERY-COFRE"),
         CasoErroCofre::corrompido},
        {trocar(envelope, nonce, "\"" + b64(23) + "\""), CasoErroCofre::corrompido},
        {trocar(envelope, nonce, "\"" + b64(25) + "\""), CasoErroCofre::corrompido},
        {trocar(envelope, nonce, nonce_partido), CasoErroCofre::corrompido},
        {trocar(envelope, nonce, nonce_partido_cru), CasoErroCofre::corrompido},
        {trocar(envelope, dados, "\"@@@@\""), CasoErroCofre::corrompido},
        {trocar(envelope, "\"m\": 256", "\"m\": 100"), CasoErroCofre::corrompido},
        {trocar(envelope, "\"m\": 256", "\"m\": 256, \"m\": 256"), CasoErroCofre::corrompido},
        {"\xEF\xBB\xBF" + envelope, CasoErroCofre::corrompido},
        {envelope + "x", CasoErroCofre::corrompido},
        {envelope + "{}", CasoErroCofre::corrompido},
        {"não é um cofre", CasoErroCofre::corrompido},
        // A parameter still valid but changed: the seal no longer opens.
        {trocar(envelope, "\"m\": 256", "\"m\": 264"), CasoErroCofre::senha_errada},
        {trocar(envelope, "\"t\": 1", "\"t\": 2"), CasoErroCofre::senha_errada},
        {trocar(envelope, dados, "\"" + b64(15) + "\""), CasoErroCofre::senha_errada},
    };
    for (const Caso& caso : casos) {
        auto r = abrir_texto(caso.texto);
        ASSERT_FALSE(r) << caso.texto;
        EXPECT_EQ(r.error().caso, caso.esperado) << caso.texto;
    }

    // One character of the salt changed to another valid Base64 text.
    const std::string sal = cofre.kdf.sal;
    std::string outro_sal = sal;
    // Swaps the first character for a different valid Base64 character.
    outro_sal[0] = outro_sal[0] == 'A' ? 'B' : 'A';
    EXPECT_EQ(abrir_texto(trocar(envelope, sal, outro_sal)).error(), ErroCofre::senha_errada());
}

// Content sealed with the right key is still read strictly: what does not
// read is a damaged vault, never a wrong password and never half an account.
TEST_F(GravacaoAberta, ContentThatAuthenticatesIsReadStrictly) {
    // Seals any plaintext with the vault's own key, associated data and a fixed nonce. Every case
    // therefore authenticates, and only the content reader can refuse it.
    auto selado_com = [&](std::string_view conteudo) {
        const std::array<unsigned char, TAMANHO_NONCE> nonce{};
        const auto selado = selar_conteudo(
            cofre.chave, nonce, dados_associados(cofre.kdf),
            std::span(reinterpret_cast<const unsigned char*>(conteudo.data()), conteudo.size()));
        return escrever_arquivo(Arquivo{
            std::string(FORMATO_COFRE), VERSAO_COFRE, cofre.kdf,
            base64::codificar(
                std::string_view(reinterpret_cast<const char*>(nonce.data()), nonce.size())),
            base64::codificar(
                std::string_view(reinterpret_cast<const char*>(selado.data()), selado.size()))});
    };

    auto so_contas = abrir_texto(selado_com(R"({"contas":[]})"));
    ASSERT_TRUE(so_contas);
    EXPECT_EQ(so_contas->conteudo, Conteudo{});

    // Repeated keys inside ficha are accepted and the last value wins, unlike repeated members of
    // an account.
    auto chave_repetida = abrir_texto(selado_com(
        R"({"contas":[{"id":"a","provedor":"b","apelido":"c","ficha":{"k":"1","k":"2"}}]})"));
    ASSERT_TRUE(chave_repetida);
    ASSERT_EQ(chave_repetida->conteudo.contas.size(), 1u);
    EXPECT_EQ(chave_repetida->conteudo.contas[0].ficha.at("k"), "2");

    // Each case authenticates yet must be corrompido: a repeated notas member, an account array of
    // the wrong shape, missing contas, a second JSON value, a byte order mark, and empty
    // plaintext.
    for (const char* ruim : {
             R"({"contas":[{"id":"a","provedor":"b","apelido":"c","notas":"1","notas":"2"}]})",
             R"({"contas":[["a","b",null,"c",{},{},null,"","","",""]]})",
             R"({"declaracao_em":null})",
             "{\"contas\":[]}\n{}",
             "\xEF\xBB\xBF{\"contas\":[]}",
             "",
         }) {
        auto r = abrir_texto(selado_com(ruim));
        ASSERT_FALSE(r) << ruim;
        EXPECT_EQ(r.error(), ErroCofre::corrompido()) << ruim;
    }
}

TEST_F(GravacaoAberta, OtherFormsOpenAndTheNextSaveWritesTheTableOrder) {
    // Rebuilds the envelope as the positional array, with the fixture's parameters m 256, t 1 and
    // p 1, and the quoted nonce and data copied as they are.
    auto como_lista = [&] {
        std::string s = "[\"tavrel-account-recovery-cofre\",1,[\"argon2id\",256,1,1,\"" +
                        cofre.kdf.sal + "\"]," + valor_de(envelope, "nonce") + "," +
                        valor_de(envelope, "dados") + "]";
        return s;
    };
    const std::string formas[] = {
        trocar(envelope, "{\n  \"formato\"", "{\"extra\": {\"a\": [1, 2]},\n  \"formato\""),
        como_lista(),
        envelope + "\n  \r\n\t",
    };
    for (const std::string& forma : formas) {
        auto aberto = abrir_texto(forma);
        ASSERT_TRUE(aberto) << forma;
        EXPECT_EQ(aberto->conteudo, cofre.conteudo);
        ASSERT_TRUE(gravar_cofre(*aberto));
        const std::string regravado = teste::ler_texto(caminho);
        // Rewriting drops unknown members and returns to the thirteen-line layout, so the opening
        // text matches the first save.
        EXPECT_EQ(regravado.find("extra"), std::string::npos);
        EXPECT_EQ(std::count(regravado.begin(), regravado.end(), '\n'), 12);
        EXPECT_EQ(regravado.substr(0, 80), envelope.substr(0, 80));
    }
}

TEST(Gravacao, NowIsLocalTimeInNineteenCharacters) {
    SistemaTeste sistema;
    // The default SistemaTeste clock gives this fixed local time. The result is zero-padded to 19
    // characters, and a year of 9999 still fits.
    EXPECT_EQ(agora(sistema), "2026-02-10T09:05:00");
    sistema.hora.tm_year = 9999 - 1900;
    sistema.hora.tm_hour = 23;
    EXPECT_EQ(agora(sistema), "9999-02-10T23:05:00");
    // The real clock gives the same length.
    EXPECT_EQ(agora().size(), 19u);
}

// Whether a call of a save belongs to the backup copy, whose failure the save
// tolerates: the look for the old file and everything done to copy it.
bool do_anterior(const teste::Chamado& c, const std::filesystem::path& caminho) {
    // Matches by step and path: any existence check, a read of the vault file itself, or any call
    // on a name ending in .anterior or .anterior.tmp.
    const std::string nome = c.caminho.filename();
    return c.passo == Passo::existe || (c.passo == Passo::ler && c.caminho == caminho) ||
           nome.ends_with(".anterior") || nome.ends_with(".anterior.tmp");
}

// Fails each file-system call of a save of an existing vault in turn.
TEST(GravacaoFalhas, EveryStepOfASaveLeavesAVaultThatOpens) {
    PastaTemporaria pasta;
    const auto caminho = pasta / "cofre.tcofre";
    const auto anterior = pasta / "cofre.tcofre.anterior";
    Cofre cofre = teste::cofre_barato(caminho, SENHA, {teste::conta_exemplo("antiga")});
    ASSERT_TRUE(gravar_cofre_novo(cofre));
    const Conteudo antigo = cofre.conteudo;
    const std::string envelope_antigo = teste::ler_texto(caminho);
    const std::string backup_de_antes = "o backup de antes, byte a byte\n";
    cofre.conteudo.contas.push_back(teste::conta_exemplo("nova"));

    // A counting run records every call of a successful save made while a backup already exists.
    // Each later run fails call k with EIO.
    SistemaTeste contador;
    teste::escrever_texto(anterior, backup_de_antes);
    ASSERT_TRUE(gravar_cofre(cofre, contador));
    const auto chamados = contador.chamados();
    // At least ten calls are expected, so the loop covers a save of many steps.
    ASSERT_GE(chamados.size(), 10u);

    for (std::size_t k = 0; k < chamados.size(); ++k) {
        SCOPED_TRACE(k);
        // The old vault and the old backup are restored before each run, so failures do not build
        // up.
        teste::escrever_texto(caminho, envelope_antigo);
        teste::escrever_texto(anterior, backup_de_antes);

        SistemaTeste falho;
        falho.falhar_chamada = k;
        auto r = gravar_cofre(cofre, falho);
        const Passo passo = chamados[k].passo;
        // A lost backup or an unflushed folder after the rename costs nothing.
        const bool no_anterior = do_anterior(chamados[k], caminho);
        // A save succeeds despite a failure only in the backup part, or when the failing call is a
        // sync and the last one. Any other failure must be reported as the EIO disk error.
        const bool tolerado =
            no_anterior || (passo == Passo::sincronizar && k + 1 == chamados.size());
        EXPECT_EQ(r.has_value(), tolerado);
        if (!r) {
            EXPECT_EQ(r.error(), ErroCofre::disco("Input/output error (os error 5)"));
        }
        // When the backup copy fails anywhere but at a removal, the old backup stays byte for byte
        // and no copy is left.
        if (no_anterior && passo != Passo::remover) {
            // A full disk during the copy: the old backup stays, and no copy is left.
            EXPECT_EQ(teste::ler_texto(anterior), backup_de_antes);
            EXPECT_FALSE(std::filesystem::exists(pasta / "cofre.tcofre.anterior.tmp"));
        } else if (chamados[k].caminho == caminho && passo == Passo::renomear) {
            // The person can still recover the new vault by renaming it.
            auto temporario = ler_cofre(pasta / "cofre.tcofre.tmp", SENHA);
            ASSERT_TRUE(temporario);
            EXPECT_EQ(temporario->conteudo, cofre.conteudo);
            EXPECT_EQ(teste::ler_texto(anterior), envelope_antigo);
        }

        auto aberto = ler_cofre(caminho, SENHA);
        ASSERT_TRUE(aberto);
        // The vault opens in every case, and it holds the new content exactly when the save
        // reported success.
        EXPECT_EQ(aberto->conteudo, r ? cofre.conteudo : antigo);
        // Nothing is lost: the next save writes what memory holds.
        ASSERT_TRUE(gravar_cofre(cofre));
        EXPECT_EQ(ler_cofre(caminho, SENHA)->conteudo, cofre.conteudo);
        EXPECT_FALSE(std::filesystem::exists(pasta / "cofre.tcofre.tmp"));
        EXPECT_FALSE(std::filesystem::exists(pasta / "cofre.tcofre.anterior.tmp"));
    }
}

// A first save that fails at any step leaves no vault at the path, and no
// failure but an occupied path reads as one.
TEST(GravacaoFalhas, FailedFirstSaveLeavesNoVault) {
    PastaTemporaria pasta;
    const auto caminho = pasta / "novo/cofre.tcofre";
    const Cofre cofre = teste::cofre_barato(caminho, SENHA, {teste::conta_exemplo()});
    SistemaTeste contador;
    ASSERT_TRUE(gravar_cofre_novo(cofre, contador));
    const auto passos = contador.passos();

    for (std::size_t k = 0; k < passos.size(); ++k) {
        SCOPED_TRACE(k);
        // Removing the folder each time makes every run a true first save.
        std::filesystem::remove_all(pasta / "novo");
        SistemaTeste falho;
        falho.falhar_chamada = k;
        auto r = gravar_cofre_novo(cofre, falho);
        // Only a failing final sync is tolerated. Any other failure leaves nothing at the path,
        // and a first save never creates a backup.
        const bool tolerado = passos[k] == Passo::sincronizar && k + 1 == passos.size();
        EXPECT_EQ(r.has_value(), tolerado);
        if (r) {
            EXPECT_EQ(ler_cofre(caminho, SENHA)->conteudo, cofre.conteudo);
        } else {
            EXPECT_EQ(r.error(), ErroCofre::disco("Input/output error (os error 5)"));
            EXPECT_FALSE(std::filesystem::exists(caminho));
        }
        EXPECT_FALSE(std::filesystem::exists(pasta / "novo/cofre.tcofre.anterior"));
    }
}

// A child process saves and is killed after each step; the vault on disk is
// then the old one or the new one, never neither.
TEST(GravacaoFalhas, KilledAfterAnyStepLeavesOldOrNewVault) {
    PastaTemporaria pasta;
    const auto caminho = pasta / "cofre.tcofre";
    Cofre cofre = teste::cofre_barato(caminho, SENHA, {teste::conta_exemplo("antiga")});
    ASSERT_TRUE(gravar_cofre_novo(cofre));
    const Conteudo antigo = cofre.conteudo;
    const std::string envelope_antigo = teste::ler_texto(caminho);
    const std::string backup_de_antes = "o backup de antes, byte a byte\n";
    cofre.conteudo.contas.push_back(teste::conta_exemplo("nova"));

    SistemaTeste contador;
    ASSERT_TRUE(gravar_cofre(cofre, contador));
    // The number of calls in one full save; each index is a point at which a child is killed.
    const std::size_t chamadas = contador.chamadas();

    const auto passos = contador.passos();
    std::set<std::string> vistos;
    // Resets the old vault and the old backup and removes both temporary names, then runs one save
    // in a child process that kills itself.
    auto morrer = [&](const std::function<void(SistemaTeste&)>& como) {
        teste::escrever_texto(caminho, envelope_antigo);
        teste::escrever_texto(pasta / "cofre.tcofre.anterior", backup_de_antes);
        std::filesystem::remove(pasta / "cofre.tcofre.tmp");
        std::filesystem::remove(pasta / "cofre.tcofre.anterior.tmp");

        // The child exits normally with _exit(0) if the kill never happens, and WIFSIGNALED then
        // fails the test.
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            SistemaTeste morre;
            como(morre);
            (void)gravar_cofre(cofre, morre);
            ::_exit(0);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFSIGNALED(estado));

        auto aberto = ler_cofre(caminho, SENHA);
        ASSERT_TRUE(aberto) << "the vault no longer opens";
        ASSERT_TRUE(aberto->conteudo == antigo || aberto->conteudo == cofre.conteudo);
        vistos.insert(aberto->conteudo == antigo ? "antigo" : "novo");
        // The backup is the one before or the whole old vault, never a cut file.
        const std::string backup = teste::ler_texto(pasta / "cofre.tcofre.anterior");
        // A backup that matches neither text would mean a copy cut off partway.
        ASSERT_TRUE(backup == backup_de_antes || backup == envelope_antigo) << backup.size();
        vistos.insert(backup == backup_de_antes ? "backup de antes" : "backup novo");
    };
    // Each call index gets a kill right after the call returns. Write steps also get a kill
    // partway through the write.
    for (std::size_t k = 0; k < chamadas; ++k) {
        SCOPED_TRACE(k);
        morrer([k](SistemaTeste& s) {
            s.depois = [k](std::size_t indice, Passo) {
                if (indice == k) ::raise(SIGKILL);
            };
        });
        if (passos[k] == Passo::escrever) {
            morrer([k](SistemaTeste& s) { s.morrer_escrevendo = k; });
        }
    }
    // All four outcomes must occur across the runs, so the kills land both before and after the
    // vault and backup change.
    EXPECT_EQ(vistos, (std::set<std::string>{"antigo", "novo", "backup de antes", "backup novo"}));
}

// Serves the file from memory: thousands of variants need no disk.
class SistemaArquivoEmMemoria : public SistemaTeste {
  public:
    // Returned by every read, whatever path is asked for.
    std::string texto;
    tl::expected<std::string, int> ler(const std::filesystem::path&) const override {
        return texto;
    }
};

TEST(GravacaoAdulterada, EveryBitFlipAndTruncationIsRefused) {
    // The stored fixture is opened from memory under every single-bit flip and every proper
    // prefix. Each variant must fail as damage or as a wrong password, never open and never give
    // another error.
    const std::string original = teste::ler_texto(DADOS / "cofre_pequeno.tcofre");
    ASSERT_FALSE(original.empty());
    SistemaArquivoEmMemoria sistema;
    auto abrir = [&](const std::string& texto) {
        sistema.texto = texto;
        return ler_cofre("cofre.tcofre", "senha pequena", sistema);
    };
    ASSERT_TRUE(abrir(original));

    auto recusado = [&](const std::string& texto) {
        auto r = abrir(texto);
        return !r && (r.error().caso == CasoErroCofre::corrompido ||
                      r.error().caso == CasoErroCofre::senha_errada);
    };
    for (std::size_t i = 0; i < original.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string texto = original;
            texto[i] = static_cast<char>(texto[i] ^ (1 << bit));
            ASSERT_TRUE(recusado(texto)) << "byte " << i << " bit " << bit;
        }
    }
    // Prefix lengths run from zero, the empty text, up to one byte short of the whole file.
    for (std::size_t n = 0; n < original.size(); ++n) {
        ASSERT_TRUE(recusado(original.substr(0, n))) << "first " << n << " bytes";
    }
}

// Keeps the permission bits together with the setuid, setgid and sticky bits; lstat reports a link
// itself, not its target.
mode_t modo_de(const std::filesystem::path& caminho) {
    struct stat info {};
    EXPECT_EQ(::lstat(caminho.c_str(), &info), 0) << caminho;
    return info.st_mode & 07777;
}

// The umask of the whole test process for one test.
class Umask {
  public:
    // umask returns the previous mask, which is kept and restored on destruction so later tests
    // run under the process's own mask.
    explicit Umask(mode_t m) : antes_(::umask(m)) {}
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;
    ~Umask() { ::umask(antes_); }

  private:
    mode_t antes_;
};

// Anyone who can read a vault file can try passwords on it offline.
TEST(GravacaoModos, EveryFileIsTheOwnersOnlyWhateverTheUmask) {
    // A 022 mask leaves new files readable by everyone, so the 0600 and 0700 modes expected here
    // cannot come from the mask.
    const Umask umask(022);
    PastaTemporaria pasta;
    const auto caminho = pasta / "nova/sub/cofre.tcofre";
    Cofre cofre = teste::cofre_barato(caminho, SENHA);
    ASSERT_TRUE(gravar_cofre_novo(cofre));
    EXPECT_EQ(modo_de(caminho), 0600u);
    EXPECT_EQ(modo_de(pasta / "nova"), 0700u);
    EXPECT_EQ(modo_de(pasta / "nova/sub"), 0700u);

    // A stale temporary file left wide open by something else is narrowed too.
    teste::escrever_texto(pasta / "nova/sub/cofre.tcofre.tmp", "velho");
    std::filesystem::permissions(pasta / "nova/sub/cofre.tcofre.tmp", std::filesystem::perms(0666));
    std::vector<std::pair<std::string, mode_t>> escritos;
    SistemaTeste sistema;
    // Captures each written file's mode right after the write, before any rename, so a brief
    // readable window would show.
    sistema.depois = [&](std::size_t indice, Passo passo) {
        if (passo != Passo::escrever) return;
        const auto escrito = sistema.chamados()[indice].caminho;
        escritos.emplace_back(escrito.filename(), modo_de(escrito));
    };
    ASSERT_TRUE(gravar_cofre(cofre, sistema));
    // The written files are the temporary vault and the temporary backup copy, and the stale 0666
    // file was narrowed as well.
    EXPECT_EQ(escritos, (std::vector<std::pair<std::string, mode_t>>{
                            {"cofre.tcofre.tmp", 0600}, {"cofre.tcofre.anterior.tmp", 0600}}));
    EXPECT_EQ(modo_de(caminho), 0600u);
    EXPECT_EQ(modo_de(pasta / "nova/sub/cofre.tcofre.anterior"), 0600u);

    // A vault the person narrowed stays narrow; one left open is narrowed.
    for (const mode_t antes : {mode_t{0600}, mode_t{0644}}) {
        // A vault already at 0600 stays there, and one left at 0644 is narrowed to 0600 by the
        // next save.
        std::filesystem::permissions(caminho, std::filesystem::perms(antes));
        ASSERT_TRUE(gravar_cofre(cofre));
        EXPECT_EQ(modo_de(caminho), 0600u) << std::oct << antes;
        EXPECT_EQ(modo_de(pasta / "nova/sub/cofre.tcofre.anterior"), 0600u);
    }
}

// A vault kept in a synced folder and linked from elsewhere.
TEST(GravacaoLinks, SavingThroughALinkWritesItsTargetAndKeepsTheLink) {
    PastaTemporaria pasta;
    std::filesystem::create_directories(pasta / "sincronizada");
    std::filesystem::create_directories(pasta / "casa");
    // The target has a .dat extension, so its backup is meu.tcofre.anterior beside the target, not
    // beside the link.
    const auto alvo = pasta / "sincronizada/meu.dat";
    const auto link = pasta / "casa/cofre.tcofre";
    const auto meio = pasta / "casa/meio";
    Cofre cofre = teste::cofre_barato(alvo, SENHA, {teste::conta_exemplo("antiga")});
    ASSERT_TRUE(gravar_cofre_novo(cofre));
    const std::string envelope_antigo = teste::ler_texto(alvo);
    // A chain of two links, one of them relative to its own folder.
    std::filesystem::create_symlink("../sincronizada/meu.dat", meio);
    std::filesystem::create_symlink(meio, link);

    auto aberto = ler_cofre(link, SENHA);
    ASSERT_TRUE(aberto);
    EXPECT_EQ(aberto->caminho, link);
    aberto->conteudo.contas.push_back(teste::conta_exemplo("nova"));
    ASSERT_TRUE(gravar_cofre(*aberto));

    // Both links survive: the save replaces the resolved target, and the opened vault keeps the
    // link's path.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_symlink(meio));
    EXPECT_EQ(aberto->caminho, link);
    auto alvo_aberto = ler_cofre(alvo, SENHA);
    ASSERT_TRUE(alvo_aberto);
    EXPECT_EQ(alvo_aberto->conteudo, aberto->conteudo);
    EXPECT_EQ(teste::ler_texto(pasta / "sincronizada/meu.tcofre.anterior"), envelope_antigo);

    std::set<std::string> em_casa;
    for (const auto& e : std::filesystem::directory_iterator(pasta / "casa")) {
        em_casa.insert(e.path().filename());
    }
    // No temporary or backup file appears next to the link.
    EXPECT_EQ(em_casa, (std::set<std::string>{"cofre.tcofre", "meio"}));

    // Links that loop name no file to write: the save says so.
    std::filesystem::remove(meio);
    // meio and link now point at each other, so resolving the path fails with ELOOP.
    std::filesystem::create_symlink(link, meio);
    auto r = gravar_cofre(*aberto);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), ErroCofre::disco("Too many levels of symbolic links (os error 40)"));
}

// Only a regular file is read, and nothing else is waited on.
TEST(GravacaoLeitura, WhatIsNotAFileIsNotAVaultAndIsRefusedAtOnce) {
    PastaTemporaria pasta;
    const auto fifo = pasta / "cofre.tcofre";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto link_para_fifo = pasta / "link";
    std::filesystem::create_symlink(fifo, link_para_fifo);
    // A FIFO, a link to it and two character devices are not regular files. Each is refused as
    // corrompido, while a folder still gives the disk error.
    for (const std::filesystem::path& caminho :
         {fifo, link_para_fifo, std::filesystem::path("/dev/zero"),
          std::filesystem::path("/dev/null")}) {
        auto r = ler_cofre(caminho, SENHA);
        ASSERT_FALSE(r) << caminho;
        EXPECT_EQ(r.error(), ErroCofre::corrompido()) << caminho;
    }
    auto pasta_no_lugar = ler_cofre(pasta.caminho(), SENHA);
    ASSERT_FALSE(pasta_no_lugar);
    EXPECT_EQ(pasta_no_lugar.error(), ErroCofre::disco("Is a directory (os error 21)"));
}

TEST_F(GravacaoAberta, TooManyPassesIsDamagedWithoutDeriving) {
    // At the cheapest memory 64 passes take a moment; billions would take days.
    EXPECT_EQ(abrir_texto(trocar(envelope, "\"t\": 1", "\"t\": 64")).error(),
              ErroCofre::senha_errada());
    // One pass above 64 and the 32-bit maximum are both corrompido. At 64 the key is still
    // derived, and the changed parameter makes the seal fail as senha_errada.
    for (const char* passes : {"65", "4294967295"}) {
        EXPECT_EQ(
            abrir_texto(trocar(envelope, "\"t\": 1", std::string("\"t\": ") + passes)).error(),
            ErroCofre::corrompido())
            << passes;
    }
}

}  // namespace
}  // namespace contas
