#include "contas/fluent/sintaxe.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contas/fluent/pacote.hpp"

namespace contas::fluent {
namespace {

// Formats message `id` of a resource that must parse without errors.
std::string formatar(std::string_view ftl, std::string_view id, const Argumentos& args = {},
                     std::string_view localidade = "en",
                     std::vector<std::string>* erros = nullptr) {
    Recurso r = analisar(ftl);
    EXPECT_TRUE(r.erros.empty()) << (r.erros.empty() ? "" : r.erros[0].descricao);
    auto pacote = Pacote::criar(localidade);
    EXPECT_TRUE(pacote.has_value());
    if (!pacote) return {};
    EXPECT_TRUE(pacote->adicionar(std::move(r)).empty());
    const Mensagem* m = pacote->mensagem(id);
    EXPECT_NE(m, nullptr) << id;
    return m ? pacote->formatar(m->valor, args, erros) : std::string();
}

struct CasoPadrao {
    std::string nome;
    std::string ftl;
    std::string esperado;
};

class PadraoMultilinha : public testing::TestWithParam<CasoPadrao> {};

TEST_P(PadraoMultilinha, SegueAsRegrasDeRecuoDoFluent) {
    EXPECT_EQ(formatar(GetParam().ftl, "m", {{"x", "X"}}), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, PadraoMultilinha,
    testing::Values(
        CasoPadrao{"UmaLinha", "m = Olá, mundo.\n", "Olá, mundo."},
        CasoPadrao{"EspacosAntesEDepois", "m =    a b   \n", "a b"},
        CasoPadrao{"SemFimDeLinhaNoFim", "m = a", "a"},
        CasoPadrao{"Continuacao", "m = a\n    b\n", "a\nb"},
        CasoPadrao{"BlocoPerdeORecuoComum", "m =\n    a\n      b\n    c\n", "a\n  b\nc"},
        CasoPadrao{"PrimeiraLinhaNaoContaNoRecuo", "m = a\n      b\n        c\n", "a\nb\n  c"},
        CasoPadrao{"LinhaEmBrancoNoMeioFica", "m = a\n\n    b\n", "a\n\nb"},
        CasoPadrao{"LinhaSoDeEspacosNoMeio", "m = a\n   \n    b\n", "a\n\nb"},
        CasoPadrao{"LinhasEmBrancoNoFimSaem", "m = a\n\n\nn = b\n", "a"},
        CasoPadrao{"CrLfViraLf", "m = a\r\n    b\r\nn = c\r\n", "a\nb"},
        CasoPadrao{"CrSozinhoEhTexto", "m = a\rb\n", "a\rb"},
        CasoPadrao{"ColchetesNoMeioDaLinha", "m = a [b] *c* .d\n", "a [b] *c* .d"},
        CasoPadrao{"AspasECaracteresEspeciais", "m = Quem cobra \"x\" # não\n",
                   "Quem cobra \"x\" # não"},
        CasoPadrao{"PlaceableNaColunaUmContinua", "m = a\n{ $x }\n", "a\nX"},
        CasoPadrao{"PlaceableNoBloco", "m =\n    { $x } e { $x }\n", "X e X"},
        CasoPadrao{"ComentariosEEntradasAntes",
                   "# c\n## g\n###\n\nn = outra\n# sobre m\nm = certa\n", "certa"}));

TEST(Fluent, ValoresDeTextoENumeroSemMarcasDeIsolamento) {
    const char* ftl = "m = { $servico } tem { $n } e { $x } ({ $y })\n";
    std::string s = formatar(ftl, "m", {{"servico", "Google"}, {"n", 3}, {"x", 1.5}, {"y", -2}});
    EXPECT_EQ(s, "Google tem 3 e 1.5 (-2)");
    EXPECT_EQ(s.find("\u2068"), std::string::npos);
    EXPECT_EQ(s.find("\u2069"), std::string::npos);
}

TEST(Fluent, VariavelAusenteSaiComoOFluentEscreveEORestoFica) {
    std::vector<std::string> erros;
    EXPECT_EQ(formatar("m = Ficha - { $servico }.\n", "m", {}, "en", &erros),
              "Ficha - {$servico}.");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("$servico"), std::string::npos);
}

const char* const SELECAO =
    "m =\n"
    "    { $n ->\n"
    "        [0] zero\n"
    "        [one] um { $n }\n"
    "        [few] poucos\n"
    "        [1] nunca\n"
    "        [casa] texto\n"
    "       *[other] { $n } vários\n"
    "    }\n";

struct CasoSelecao {
    std::string localidade;
    Valor n;
    std::string esperado;
};

class Selecao : public testing::TestWithParam<CasoSelecao> {};

TEST_P(Selecao, PrimeiraVarianteQueCasaEmOrdem) {
    const CasoSelecao& c = GetParam();
    EXPECT_EQ(formatar(SELECAO, "m", {{"n", c.n}}, c.localidade), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Selecao,
                         testing::Values(
                             // the exact number wins when it comes first
                             CasoSelecao{"en", 0, "zero"},
                             // [one] comes before [1], so the category wins
                             CasoSelecao{"en", 1, "um 1"}, CasoSelecao{"en", 1.0, "um 1"},
                             // en has no "few": other
                             CasoSelecao{"en", 3, "3 vários"}, CasoSelecao{"en", 1.5, "1.5 vários"},
                             // categories follow the locale
                             CasoSelecao{"ar", 3, "poucos"}, CasoSelecao{"ar", 11, "11 vários"},
                             CasoSelecao{"pt-BR", 0, "zero"},
                             CasoSelecao{"pt-PT", 0.5, "0.5 vários"},
                             CasoSelecao{"pt-BR", 0.5, "um 0.5"}, CasoSelecao{"ja", 1, "nunca"},
                             // a text picks only the identifier equal to it
                             CasoSelecao{"en", "casa", "texto"}, CasoSelecao{"en", "1", "1 vários"},
                             CasoSelecao{"en", "one", "um one"}));

TEST(Fluent, SeletorAusenteUsaAVariantePadrao) {
    const char* ftl = "m =\n    { $n ->\n       *[other] padrão\n        [one] um\n    }\n";
    EXPECT_EQ(formatar(ftl, "m", {}), "padrão");
    EXPECT_EQ(formatar(ftl, "m", {{"n", 1}}), "um");
}

TEST(Fluent, VarianteMultilinhaENumerosDecimaisNaChave) {
    const char* ftl =
        "m = antes { $n ->\n"
        "    [1.5] um e meio\n"
        "        continua\n"
        "   *[other]\n"
        "        outro\n"
        "} depois\n";
    EXPECT_EQ(formatar(ftl, "m", {{"n", 1.5}}), "antes um e meio\ncontinua depois");
    EXPECT_EQ(formatar(ftl, "m", {{"n", 2}}), "antes outro depois");
}

struct CasoErro {
    std::string nome;
    std::string ftl;
    std::size_t linha;
};

class ErroDeSintaxe : public testing::TestWithParam<CasoErro> {};

TEST_P(ErroDeSintaxe, DescartaAEntradaEContinuaNaSeguinte) {
    const CasoErro& c = GetParam();
    Recurso r = analisar(c.ftl + "\nfim = ok\n");
    ASSERT_EQ(r.erros.size(), 1u) << c.nome;
    EXPECT_EQ(r.erros[0].linha, c.linha) << c.nome << ": " << r.erros[0].descricao;
    EXPECT_FALSE(r.erros[0].descricao.empty());
    ASSERT_FALSE(r.mensagens.empty()) << c.nome;
    EXPECT_EQ(r.mensagens.back().id, "fim") << c.nome;
    for (const Mensagem& m : r.mensagens) EXPECT_NE(m.id, "m") << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, ErroDeSintaxe,
    testing::Values(CasoErro{"Termo", "a = 1\n-termo = x", 2},
                    CasoErro{"Atributo", "m = a\n    .titulo = b", 2},
                    CasoErro{"SoAtributo", "m =\n    .titulo = b", 2},
                    CasoErro{"SemValor", "a = 1\n\nm =", 3}, CasoErro{"SemIgual", "m a", 1},
                    CasoErro{"ReferenciaAMensagem", "m = { outra }", 1},
                    CasoErro{"Literal", "m = { \"x\" }", 1}, CasoErro{"Numero", "m = { 5 }", 1},
                    CasoErro{"Funcao", "m = { NUMBER($n) }", 1},
                    CasoErro{"PlaceableAninhado", "m = { { $n } }", 1},
                    CasoErro{"PlaceableAberto", "m = { $n\nx = y", 2},
                    CasoErro{"ChaveSozinhaNoTexto", "m = a } b", 1},
                    CasoErro{"SemVariantePadrao", "m = { $n ->\n    [one] a\n    [other] b\n}", 4},
                    CasoErro{"DuasVariantesPadrao", "m = { $n ->\n   *[one] a\n   *[other] b\n}",
                             3},
                    CasoErro{"VarianteSemValor", "m = { $n ->\n   *[other]\n}", 2},
                    CasoErro{"VariantesNaMesmaLinha", "m = { $n -> *[other] b }", 1},
                    CasoErro{"SemVariantes", "m = { $n ->\n}", 2},
                    CasoErro{"PadraoSemColchete", "m = { $n ->\n   *other] b\n}", 2},
                    CasoErro{"ChaveNumericaIncompleta", "m = { $n ->\n   *[1.] b\n}", 2},
                    CasoErro{"ChaveComEspaco", "m = { $n ->\n   *[um dois] b\n}", 2},
                    CasoErro{"ComentarioSemEspaco", "#sem espaço", 1},
                    CasoErro{"QuatroCerquilhas", "#### demais", 1},
                    CasoErro{"LinhaRecuadaSolta", "# c\n\n    solto", 3},
                    CasoErro{"MarcaDeOrdemDeBytes", "\xEF\xBB\xBFm = a", 1},
                    CasoErro{"Tabulacao", "\tm = a", 1}));

TEST(Fluent, ErrosEmVariasEntradasSaoTodosRelatados) {
    Recurso r = analisar("a = 1\n!!!\nb = { x }\n  c\nd = 4\n");
    ASSERT_EQ(r.erros.size(), 2u);
    EXPECT_EQ(r.erros[0].linha, 2u);
    EXPECT_EQ(r.erros[1].linha, 3u);
    ASSERT_EQ(r.mensagens.size(), 2u);
    EXPECT_EQ(r.mensagens[0].id, "a");
    EXPECT_EQ(r.mensagens[1].id, "d");
}

TEST(Fluent, IdRepetidoEhRelatadoEOPrimeiroFica) {
    auto pacote = Pacote::criar("pt-BR");
    ASSERT_TRUE(pacote);
    EXPECT_TRUE(pacote->adicionar(analisar("a = primeiro\nb = b\n")).empty());
    std::vector<std::string> repetidas = pacote->adicionar(analisar("c = c\na = segundo\nb = x\n"));
    EXPECT_EQ(repetidas, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(pacote->formatar(pacote->mensagem("a")->valor, {}), "primeiro");
    EXPECT_NE(pacote->mensagem("c"), nullptr);
}

TEST(Fluent, LocalidadeInvalidaEhRecusada) {
    EXPECT_FALSE(Pacote::criar("!!"));
    EXPECT_FALSE(Pacote::criar(""));
    EXPECT_TRUE(Pacote::criar("ar"));
}

}  // namespace
}  // namespace contas::fluent
