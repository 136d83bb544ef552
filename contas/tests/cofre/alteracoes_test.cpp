#include "contas/cofre/alteracoes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "cofre/apoio.hpp"
#include "contas/cofre/vista.hpp"

namespace contas {
namespace {

using teste::Passo;
using teste::SistemaTeste;

constexpr const char* SENHA = "senha do cofre";

class Alteracoes : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(gravar_cofre_novo(cofre)); }

    Conteudo no_disco() { return ler_cofre(cofre.caminho, SENHA)->conteudo; }

    teste::PastaTemporaria pasta;
    Cofre cofre = teste::cofre_barato(pasta / "cofre.tcofre", SENHA);
    SistemaTeste sistema;
};

TEST_F(Alteracoes, AddGivesAFreshIdAndOneTimeAndKeepsTheRestAsSent) {
    Conta enviada;
    enviada.id = "id-que-ja-existe";
    enviada.provedor = "servico-fora-do-catalogo";
    enviada.apelido = "x";
    enviada.ficha = {{"identificador", "   "}};
    enviada.revisado_em = "2020-01-01";
    enviada.criada_em = "ontem";

    auto guardada = adicionar_conta(cofre, enviada, sistema);
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->id.size(), 16u);
    EXPECT_TRUE(std::all_of(guardada->id.begin(), guardada->id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    })) << guardada->id;
    EXPECT_EQ(guardada->criada_em, "2026-02-10T09:05:00");
    EXPECT_EQ(guardada->atualizada_em, guardada->criada_em);
    Conta esperada = enviada;
    esperada.id = guardada->id;
    esperada.criada_em = esperada.atualizada_em = "2026-02-10T09:05:00";
    EXPECT_EQ(*guardada, esperada);
    EXPECT_EQ(cofre.conteudo.contas, std::vector<Conta>{esperada});
    EXPECT_EQ(no_disco().contas, std::vector<Conta>{esperada});

    auto outra = adicionar_conta(cofre, enviada, sistema);
    ASSERT_TRUE(outra);
    EXPECT_NE(outra->id, guardada->id);
    EXPECT_EQ(cofre.conteudo.contas.back().id, outra->id);
}

TEST_F(Alteracoes, SaveReplacesTheStoredAccountByIdStampsItAndWritesIt) {
    Conta a = teste::conta_exemplo("a");
    a.id = "a1";
    a.criada_em = "2020-01-01T00:00:00";
    cofre.conteudo.contas = {a};
    ASSERT_TRUE(gravar_cofre(cofre));

    Conta editada = a;
    editada.apelido = "novo";
    editada.criada_em = "enviada";
    auto r = salvar_conta(cofre, editada, sistema);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->apelido, "novo");
    EXPECT_EQ(r->criada_em, "2020-01-01T00:00:00");
    EXPECT_EQ(r->atualizada_em, "2026-02-10T09:05:00");
    EXPECT_EQ(cofre.conteudo.contas, std::vector<Conta>{*r});
    EXPECT_EQ(no_disco().contas, std::vector<Conta>{*r});

    editada.id = "nenhum";
    auto falta = salvar_conta(cofre, editada, sistema);
    ASSERT_FALSE(falta);
    EXPECT_EQ(falta.error().caso, CasoErroCofre::conta_nao_encontrada);
    EXPECT_EQ(cofre.conteudo.contas, std::vector<Conta>{*r});
}

TEST_F(Alteracoes, FailingRandomSourceChangesNothing) {
    sistema.falhar_passo = Passo::aleatorio;
    auto r = adicionar_conta(cofre, teste::conta_exemplo(), sistema);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().caso, CasoErroCofre::disco);
    EXPECT_TRUE(cofre.conteudo.contas.empty());
}

TEST_F(Alteracoes, RemoveTakesEveryAccountWithTheIdAndSavesOnce) {
    Conta a = teste::conta_exemplo("a");
    a.id = "mesmo";
    Conta b = teste::conta_exemplo("b");
    b.id = "outro";
    cofre.conteudo.contas = {a, b, a};
    ASSERT_TRUE(gravar_cofre(cofre));

    ASSERT_TRUE(remover_conta(cofre, "mesmo", sistema));
    // One save: one rename onto the vault file (the backup has its own).
    const auto chamados = sistema.chamados();
    EXPECT_EQ(std::count_if(chamados.begin(), chamados.end(),
                            [&](const teste::Chamado& c) {
                                return c.passo == Passo::renomear && c.caminho == cofre.caminho;
                            }),
              1);
    EXPECT_EQ(cofre.conteudo.contas, std::vector<Conta>{b});
    EXPECT_EQ(no_disco().contas, std::vector<Conta>{b});
}

TEST_F(Alteracoes, RemovingAnUnknownIdWritesNothing) {
    Conta a = teste::conta_exemplo();
    a.id = "abc";
    cofre.conteudo.contas = {a};
    ASSERT_TRUE(gravar_cofre(cofre));

    for (const char* id : {"ABC", "abc ", ""}) {
        SistemaTeste s;
        EXPECT_EQ(remover_conta(cofre, id, s).error(), ErroCofre::conta_nao_encontrada());
        EXPECT_EQ(s.chamadas(), 0u);
    }
    EXPECT_EQ(cofre.conteudo.contas.size(), 1u);
    cofre.conteudo.contas.clear();
    EXPECT_EQ(remover_conta(cofre, "abc", sistema).error(), ErroCofre::conta_nao_encontrada());
}

TEST_F(Alteracoes, FailedSaveKeepsTheChangeForTheNextSave) {
    SistemaTeste falho;
    falho.falhar_passo = Passo::renomear;
    auto r = adicionar_conta(cofre, teste::conta_exemplo(), falho);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().caso, CasoErroCofre::disco);
    EXPECT_EQ(vista_cofre(cofre).contas.size(), 1u);
    EXPECT_TRUE(no_disco().contas.empty());

    sistema.hora.tm_hour = 11;
    ASSERT_TRUE(registrar_declaracao(cofre, sistema));
    const Conteudo gravado = no_disco();
    EXPECT_EQ(gravado.contas.size(), 1u);
    EXPECT_EQ(gravado.declaracao_em, "2026-02-10T11:05:00");
}

TEST_F(Alteracoes, DeclarationIsReplacedByTheLatest) {
    ASSERT_TRUE(registrar_declaracao(cofre, sistema));
    sistema.hora.tm_min = 30;
    ASSERT_TRUE(registrar_declaracao(cofre, sistema));
    EXPECT_EQ(vista_cofre(cofre).declaracao_em, "2026-02-10T09:30:00");
    EXPECT_EQ(no_disco().declaracao_em, "2026-02-10T09:30:00");
}

TEST(PrepararCandidato, RegrasDaContaSalva) {
    Conta guardada;
    guardada.criada_em = "2024-01-02T03:04:05";
    guardada.checkup = {{"a", true}, {"b", false}};
    guardada.revisado_em = "2024-01-02";
    const std::string agora = "2025-06-07T08:09:10";

    struct Caso {
        std::map<std::string, bool> checkup;
        std::optional<std::string> revisado_enviado;
        std::optional<std::string> revisado_esperado;
    };
    const Caso casos[] = {
        {{{"a", true}, {"b", false}}, std::nullopt, std::nullopt},
        {{{"a", true}, {"b", false}}, "outro texto", "outro texto"},
        {{{"a", true}, {"b", false}, {"c", true}}, std::nullopt, "2025-06-07"},
        {{{"a", true}}, "2020-01-01", "2025-06-07"},
        {{{"a", true}, {"b", true}}, std::nullopt, "2025-06-07"},
        {{{"a", true}, {"c", false}}, std::nullopt, "2025-06-07"},
        {{}, std::nullopt, "2025-06-07"},
    };
    for (const Caso& c : casos) {
        Conta candidato;
        candidato.criada_em = "x";
        candidato.atualizada_em = "y";
        candidato.checkup = c.checkup;
        candidato.revisado_em = c.revisado_enviado;
        preparar_candidato(candidato, guardada, agora);
        EXPECT_EQ(candidato.revisado_em, c.revisado_esperado);
        EXPECT_EQ(candidato.criada_em, guardada.criada_em);
        EXPECT_EQ(candidato.atualizada_em, agora);
    }

    Conta candidato;
    candidato.ficha = {{"vazio", ""},
                       {"espacos", " \t\r\n\v\f"},
                       {"unicode", "\u0085\u00a0\u1680\u2000\u200a\u2028\u2029\u202f\u205f\u3000"},
                       {"zwsp", "\u200b"},
                       {"texto", "  a  "}};
    preparar_candidato(candidato, guardada, agora);
    EXPECT_EQ(candidato.ficha,
              (std::map<std::string, std::string>{{"texto", "  a  "}, {"zwsp", "\u200b"}}));
}
}  // namespace
}  // namespace contas
