#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <set>

#include "cofre_apoio.hpp"
#include "contas/base64.hpp"
#include "contas/cofre.hpp"
#include "contas/selo.hpp"

namespace contas {
namespace {

using teste::Passo;
using teste::PastaTemporaria;
using teste::SistemaTeste;

constexpr const char* SENHA = "senha do cofre";
const std::filesystem::path DADOS = CONTAS_DADOS_TESTE;

std::string trocar(std::string texto, std::string_view de, std::string_view para) {
    const auto pos = texto.find(de);
    EXPECT_NE(pos, std::string::npos) << de;
    if (pos != std::string::npos) texto.replace(pos, de.size(), para);
    return texto;
}

// The text of one member's value in an envelope written by us.
std::string valor_de(const std::string& envelope, std::string_view membro) {
    const std::string chave = "\"" + std::string(membro) + "\": ";
    const auto inicio = envelope.find(chave) + chave.size();
    const auto fim = envelope.find_first_of(",\n", inicio);
    return envelope.substr(inicio, fim - inicio);
}

std::string b64(std::size_t bytes) {
    return base64::codificar(std::string(bytes, '\x11'));
}

TEST(Gravacao, CompanionNamesReplaceOnlyTheFileNamesExtension) {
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
    EXPECT_EQ(caminho_companheiro("/x/cofre.tcofre", EXTENSAO_ANTERIOR).native(),
              "/x/cofre.tcofre.anterior");
}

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
    EXPECT_EQ(valor_de(texto, "nonce").size(), 34u);  // 32 characters and the quotes
}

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
    const auto caminho = pasta / "Cofre.TCOFRE";
    Cofre cofre = teste::cofre_barato(caminho, SENHA, {teste::conta_exemplo()});
    ASSERT_TRUE(gravar_cofre_novo(cofre));
    const std::string primeiro = teste::ler_texto(caminho);
    ASSERT_TRUE(gravar_cofre(cofre));
    const std::string segundo = teste::ler_texto(caminho);
    EXPECT_EQ(teste::ler_texto(pasta / "Cofre.tcofre.anterior"), primeiro);

    // Only the nonce and the sealed content change between two saves.
    EXPECT_NE(valor_de(primeiro, "nonce"), valor_de(segundo, "nonce"));
    EXPECT_NE(valor_de(primeiro, "dados"), valor_de(segundo, "dados"));
    EXPECT_EQ(
        trocar(trocar(primeiro, valor_de(primeiro, "nonce"), ""), valor_de(primeiro, "dados"), ""),
        trocar(trocar(segundo, valor_de(segundo, "nonce"), ""), valor_de(segundo, "dados"), ""));

    cofre.conteudo.contas.push_back(teste::conta_exemplo("segunda"));
    ASSERT_TRUE(gravar_cofre(cofre));
    EXPECT_EQ(teste::ler_texto(pasta / "Cofre.tcofre.anterior"), segundo);
    EXPECT_FALSE(std::filesystem::exists(pasta / "Cofre.tcofre.tmp"));

    auto aberto = ler_cofre(caminho, SENHA);
    ASSERT_TRUE(aberto);
    EXPECT_EQ(aberto->caminho, caminho);
    EXPECT_EQ(aberto->kdf, cofre.kdf);
    EXPECT_EQ(aberto->conteudo, cofre.conteudo);
    EXPECT_EQ(aberto->chave, cofre.chave);
}

TEST(Gravacao, StaleTemporaryFileIsReplaced) {
    PastaTemporaria pasta;
    const auto caminho = pasta / "cofre";
    teste::escrever_texto(pasta / "cofre.tcofre.tmp", std::string(5000, 'x'));
    const Cofre cofre = teste::cofre_barato(caminho, SENHA);
    ASSERT_TRUE(gravar_cofre(cofre));
    EXPECT_FALSE(std::filesystem::exists(pasta / "cofre.tcofre.tmp"));
    EXPECT_TRUE(ler_cofre(caminho, SENHA));
}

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

    PastaTemporaria pasta;
    std::filesystem::path caminho = pasta / "cofre.tcofre";
    Cofre cofre = teste::cofre_barato(caminho, SENHA, {teste::conta_exemplo()});
    std::string envelope;
};

TEST_F(GravacaoAberta, MissingFileOrFolderIsNotThereAndAFolderIsADiskError) {
    EXPECT_EQ(ler_cofre(pasta / "nada.tcofre", SENHA).error(), ErroCofre::nao_existe());
    EXPECT_EQ(ler_cofre(pasta / "nada/cofre.tcofre", SENHA).error(), ErroCofre::nao_existe());
    EXPECT_EQ(ler_cofre(caminho / "dentro", SENHA).error(), ErroCofre::nao_existe());
    auto pasta_no_lugar = ler_cofre(pasta.caminho(), SENHA);
    ASSERT_FALSE(pasta_no_lugar);
    EXPECT_EQ(pasta_no_lugar.error(), ErroCofre::disco("Is a directory (os error 21)"));

    SistemaTeste sem_permissao;
    sem_permissao.falhar_passo = teste::Passo::ler;
    sem_permissao.erro = EACCES;
    EXPECT_EQ(ler_cofre(caminho, SENHA, sem_permissao).error(),
              ErroCofre::disco("Permission denied (os error 13)"));
}

TEST_F(GravacaoAberta, WrongPasswordLeavesTheFileUntouched) {
    EXPECT_EQ(ler_cofre(caminho, "senha do cofrE").error(), ErroCofre::senha_errada());
    EXPECT_EQ(teste::ler_texto(caminho), envelope);
    EXPECT_TRUE(ler_cofre(caminho, SENHA));
}

TEST_F(GravacaoAberta, ChecksOfTheEnvelope) {
    const std::string nonce = valor_de(envelope, "nonce");
    const std::string dados = valor_de(envelope, "dados");
    const std::string nonce_partido = nonce.substr(0, 17) + "\\n" + nonce.substr(17);
    const std::string nonce_partido_cru = nonce.substr(0, 17) + "\n" + nonce.substr(17);
    struct Caso {
        std::string texto;
        CasoErroCofre esperado;
    };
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
    outro_sal[0] = outro_sal[0] == 'A' ? 'B' : 'A';
    EXPECT_EQ(abrir_texto(trocar(envelope, sal, outro_sal)).error(), ErroCofre::senha_errada());
}

// Content sealed with the right key is still read strictly: what does not
// read is a damaged vault, never a wrong password and never half an account.
TEST_F(GravacaoAberta, ContentThatAuthenticatesIsReadStrictly) {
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

    auto chave_repetida = abrir_texto(selado_com(
        R"({"contas":[{"id":"a","provedor":"b","apelido":"c","ficha":{"k":"1","k":"2"}}]})"));
    ASSERT_TRUE(chave_repetida);
    ASSERT_EQ(chave_repetida->conteudo.contas.size(), 1u);
    EXPECT_EQ(chave_repetida->conteudo.contas[0].ficha.at("k"), "2");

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
        EXPECT_EQ(regravado.find("extra"), std::string::npos);
        EXPECT_EQ(std::count(regravado.begin(), regravado.end(), '\n'), 12);
        EXPECT_EQ(regravado.substr(0, 80), envelope.substr(0, 80));
    }
}

TEST(Gravacao, NowIsLocalTimeInNineteenCharacters) {
    SistemaTeste sistema;
    EXPECT_EQ(agora(sistema), "2026-02-10T09:05:00");
    sistema.hora.tm_year = 9999 - 1900;
    sistema.hora.tm_hour = 23;
    EXPECT_EQ(agora(sistema), "9999-02-10T23:05:00");
    EXPECT_EQ(agora().size(), 19u);
}

// Fails each file-system call of a save of an existing vault in turn.
TEST(GravacaoFalhas, EveryStepOfASaveLeavesAVaultThatOpens) {
    PastaTemporaria pasta;
    const auto caminho = pasta / "cofre.tcofre";
    Cofre cofre = teste::cofre_barato(caminho, SENHA, {teste::conta_exemplo("antiga")});
    ASSERT_TRUE(gravar_cofre_novo(cofre));
    const Conteudo antigo = cofre.conteudo;
    cofre.conteudo.contas.push_back(teste::conta_exemplo("nova"));

    SistemaTeste contador;
    ASSERT_TRUE(gravar_cofre(cofre, contador));
    const auto passos = contador.passos();
    ASSERT_GE(passos.size(), 7u);

    for (std::size_t k = 0; k < passos.size(); ++k) {
        SCOPED_TRACE(k);
        teste::escrever_texto(caminho, "");
        Cofre antigo_cofre = teste::cofre_barato(caminho, SENHA);
        antigo_cofre.kdf = cofre.kdf;
        antigo_cofre.chave = cofre.chave.copia();
        antigo_cofre.conteudo = antigo;
        ASSERT_TRUE(gravar_cofre(antigo_cofre));
        const std::string envelope_antigo = teste::ler_texto(caminho);

        SistemaTeste falho;
        falho.falhar_chamada = k;
        auto r = gravar_cofre(cofre, falho);
        const Passo passo = passos[k];
        // A lost backup or an unflushed folder after the rename costs nothing.
        const bool tolerado = passo == Passo::copiar || passo == Passo::existe ||
                              (passo == Passo::sincronizar && k + 1 == passos.size());
        EXPECT_EQ(r.has_value(), tolerado);
        if (!r) {
            EXPECT_EQ(r.error(), ErroCofre::disco("Input/output error (os error 5)"));
        }
        if (passo == Passo::renomear) {
            // The person can still recover the new vault by renaming it.
            auto temporario = ler_cofre(pasta / "cofre.tcofre.tmp", SENHA);
            ASSERT_TRUE(temporario);
            EXPECT_EQ(temporario->conteudo, cofre.conteudo);
            EXPECT_EQ(teste::ler_texto(pasta / "cofre.tcofre.anterior"), envelope_antigo);
        }

        auto aberto = ler_cofre(caminho, SENHA);
        ASSERT_TRUE(aberto);
        EXPECT_EQ(aberto->conteudo, r ? cofre.conteudo : antigo);
        // Nothing is lost: the next save writes what memory holds.
        ASSERT_TRUE(gravar_cofre(cofre));
        EXPECT_EQ(ler_cofre(caminho, SENHA)->conteudo, cofre.conteudo);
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
        std::filesystem::remove_all(pasta / "novo");
        SistemaTeste falho;
        falho.falhar_chamada = k;
        auto r = gravar_cofre_novo(cofre, falho);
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
    cofre.conteudo.contas.push_back(teste::conta_exemplo("nova"));

    SistemaTeste contador;
    ASSERT_TRUE(gravar_cofre(cofre, contador));
    const std::size_t chamadas = contador.chamadas();

    std::set<std::string> vistos;
    for (std::size_t k = 0; k < chamadas; ++k) {
        SCOPED_TRACE(k);
        teste::escrever_texto(caminho, envelope_antigo);
        std::filesystem::remove(pasta / "cofre.tcofre.tmp");
        std::filesystem::remove(pasta / "cofre.tcofre.anterior");

        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            SistemaTeste morre;
            morre.depois = [k](std::size_t indice, Passo) {
                if (indice == k) ::raise(SIGKILL);
            };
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
    }
    EXPECT_EQ(vistos, (std::set<std::string>{"antigo", "novo"}));
}

// Serves the file from memory: thousands of variants need no disk.
class SistemaArquivoEmMemoria : public SistemaTeste {
  public:
    std::string texto;
    tl::expected<std::string, int> ler(const std::filesystem::path&) const override {
        return texto;
    }
};

TEST(GravacaoAdulterada, EveryBitFlipAndTruncationIsRefused) {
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
    for (std::size_t n = 0; n < original.size(); ++n) {
        ASSERT_TRUE(recusado(original.substr(0, n))) << "first " << n << " bytes";
    }
}

}  // namespace
}  // namespace contas
