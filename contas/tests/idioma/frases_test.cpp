#include "contas/idioma/frases.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "contas/idioma/idioma.hpp"

namespace contas {
namespace {

using recursos::Recurso;

constexpr std::array<CodigoIdioma, 2> DOIS = {"pt-BR", "ar"};

const Recurso PEQUENOS[] = {
    {"pt-BR/contas.ftl",
     "# pt-BR\r\nola = Olá\r\nso-pt = Só aqui\r\nservico = Serviço { $nome }\r\n"},
    {"ar/contas.ftl", "ola = مرحبا\r\nservico = خدمة { $nome }\r\n"},
    {"ar/catalogo.ftl", "prov-x-senha-1 = خطوة\r\n"},
    {"en/contas.ftl", "ola = nunca lido\r\n"},
};

Frases construir(std::span<const Recurso> r, std::span<const CodigoIdioma> codigos = DOIS) {
    auto f = Frases::construir(r, codigos);
    EXPECT_TRUE(f.has_value()) << (f ? "" : f.error());
    return f ? std::move(*f) : Frases();
}

TEST(Frases, ProcuraNoIdiomaDepoisEmPortuguesDepoisDevolveAChave) {
    Frases f = construir(PEQUENOS);
    EXPECT_EQ(f.texto("ar", "ola"), "مرحبا");
    EXPECT_EQ(f.texto("pt-BR", "ola"), "Olá");
    // Codes are exact: anything that is not a bundle reads as "pt-BR".
    for (std::string_view codigo : {"AR", "ar-EG", "", "en", "xx"}) {
        EXPECT_EQ(f.texto(codigo, "ola"), "Olá") << codigo;
    }
    EXPECT_EQ(f.texto("ar", "so-pt"), "Só aqui");
    EXPECT_EQ(f.texto("ar", "nao-existe"), "nao-existe");
    EXPECT_EQ(f.texto("pt-BR", "nao-existe"), "nao-existe");
    EXPECT_EQ(f.texto("ar", "servico", {{"nome", "Google"}}), "خدمة Google");
}

TEST(Frases, CatalogoEntraDepoisDasContasESuaFaltaNaoImpede) {
    Frases f = construir(PEQUENOS);
    EXPECT_TRUE(f.existe_frase("ar", "prov-x-senha-1"));
    EXPECT_FALSE(f.existe_frase("pt-BR", "prov-x-senha-1"));
    EXPECT_TRUE(f.existe_frase("pt-BR", "so-pt"));
    EXPECT_FALSE(f.existe_frase("ar", "so-pt"));
    EXPECT_FALSE(f.existe_frase("en", "ola"));  // not one of the languages built
}

struct CasoParada {
    std::string nome;
    std::vector<Recurso> recursos;
    std::vector<CodigoIdioma> codigos;
    std::string inicio;
    std::string trecho;
};

class ParadaDeRecursos : public testing::TestWithParam<CasoParada> {};

TEST_P(ParadaDeRecursos, RecursoQuebradoDaOTextoDaParada) {
    const CasoParada& c = GetParam();
    auto f = Frases::construir(c.recursos, c.codigos);
    ASSERT_FALSE(f.has_value()) << c.nome;
    EXPECT_EQ(f.error().rfind(c.inicio, 0), 0u) << f.error();
    EXPECT_NE(f.error().find(c.trecho), std::string::npos) << f.error();
}

INSTANTIATE_TEST_SUITE_P(Tabela, ParadaDeRecursos,
                         testing::Values(CasoParada{"CodigoInvalido",
                                                    {{"p!/contas.ftl", "a = b\n"}},
                                                    {"p!"},
                                                    "código de idioma válido",
                                                    "p!"},
                                         CasoParada{"Sintaxe",
                                                    {{"pt-BR/contas.ftl", "a = b\n"},
                                                     {"ar/contas.ftl", "a = b\n-t = x\n"}},
                                                    {"pt-BR", "ar"},
                                                    "erro em locales/ar: ",
                                                    "contas.ftl linha 2"},
                                         CasoParada{"SintaxeNoCatalogo",
                                                    {{"pt-BR/contas.ftl", "a = b\n"},
                                                     {"pt-BR/catalogo.ftl", "c = { d }\n"}},
                                                    {"pt-BR"},
                                                    "erro em locales/pt-BR: ",
                                                    "catalogo.ftl linha 1"},
                                         CasoParada{"RepetidaNoMesmoRecurso",
                                                    {{"pt-BR/contas.ftl", "a = b\nc = d\na = e\n"}},
                                                    {"pt-BR"},
                                                    "frases repetidas no .ftl",
                                                    "[a]"},
                                         CasoParada{"RepetidaEntreOsDois",
                                                    {{"pt-BR/contas.ftl", "a = b\nc = d\n"},
                                                     {"pt-BR/catalogo.ftl", "x = y\nc = z\n"}},
                                                    {"pt-BR"},
                                                    "frases repetidas no .ftl",
                                                    "[c]"},
                                         CasoParada{"SemContas",
                                                    {{"pt-BR/catalogo.ftl", "a = b\n"}},
                                                    {"pt-BR"},
                                                    "erro em locales/pt-BR",
                                                    "contas.ftl"}));

// The texts compiled into the program.

TEST(FrasesEmbutidas, TextoSimplesNosDoisIdiomasDaTabela) {
    EXPECT_EQ(texto("en", "erro-cofre-trancado"), "The vault is locked.");
    EXPECT_EQ(texto("pt-BR", "erro-cofre-trancado"), "O cofre está trancado.");
    for (std::string_view codigo : {"EN", "pt", "", "en-US"}) {
        EXPECT_EQ(texto(codigo, "erro-cofre-trancado"), "O cofre está trancado.") << codigo;
    }
}

TEST(FrasesEmbutidas, ChaveQueNinguemTemVoltaComoEstaEmTodosOsIdiomas) {
    for (const Idioma& i : IDIOMAS) {
        EXPECT_EQ(texto(i.codigo, "nao-ha-tal-frase"), "nao-ha-tal-frase") << i.codigo;
        EXPECT_FALSE(existe_frase(i.codigo, "nao-ha-tal-frase"));
        EXPECT_TRUE(existe_frase(i.codigo, "erro-cofre-trancado"));
    }
    EXPECT_FALSE(existe_frase("EN", "erro-cofre-trancado"));
}

TEST(FrasesEmbutidas, AvisoDaFichaComAsAspasInternas) {
    EXPECT_EQ(texto("pt-BR", "ficha-aviso"),
              "Use esta ficha só para preencher o formulário oficial do serviço, você mesmo, do "
              "aparelho e da rede de costume. Ninguém da Tavrel System, do serviço ou do suporte "
              "pede a sua senha atual ou os seus códigos. Quem cobra para \"recuperar contas\" "
              "costuma ser golpista.");
    EXPECT_EQ(texto("en", "ficha-aviso"),
              "Use this sheet only to fill in the service's official form yourself, from your "
              "usual device and network. Nobody from Tavrel System, the service or support asks "
              "for your current password or your codes. People who charge to \"recover "
              "accounts\" are usually scammers.");
}

TEST(FrasesEmbutidas, PlaceablesSemMarcasDeIsolamento) {
    EXPECT_EQ(texto("pt-BR", "ficha-titulo", {{"servico", "Google"}}),
              "Ficha de recuperação - Google");
    EXPECT_EQ(
        texto("en", "ficha-sub", {{"conta", "a@b.c"}, {"data", "01/02/2026"}, {"versao", "v"}}),
        "a@b.c · created on 01/02/2026 by Tavrel Account Recovery · links checked on v");
    std::string ar = texto("ar", "ficha-titulo", {{"servico", "Google"}});
    EXPECT_EQ(ar.find("\u2068"), std::string::npos);
    EXPECT_EQ(ar.find("\u2069"), std::string::npos);
    EXPECT_NE(ar.find("Google"), std::string::npos);
}

TEST(FrasesEmbutidas, ArgumentoAusenteAindaDaTexto) {
    EXPECT_EQ(texto("pt-BR", "ficha-titulo"), "Ficha de recuperação - {$servico}");
    EXPECT_EQ(texto("en", "erro-cofre-senha-fraca", {{"outro", "x"}}),
              "The vault password must have at least {$minimo} characters.");
}

struct CasoContagem {
    CodigoIdioma idioma;
    int n;
    std::string esperado;
};

class ContagemDeArquivos : public testing::TestWithParam<CasoContagem> {};

TEST_P(ContagemDeArquivos, VarianteDoNumeroOuDaCategoria) {
    const CasoContagem& c = GetParam();
    std::string qtd = std::to_string(c.n);
    EXPECT_EQ(texto(c.idioma, "cli-arquivos", {{"n", c.n}, {"qtd", qtd}}), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, ContagemDeArquivos,
    testing::Values(
        // Portuguese keys are [1] and *[other]: zero takes the plural
        CasoContagem{"pt-BR", 0, "0 arquivos"}, CasoContagem{"pt-BR", 1, "1 arquivo"},
        CasoContagem{"pt-BR", 2, "2 arquivos"}, CasoContagem{"pt-PT", 0, "0 ficheiros"},
        CasoContagem{"pt-PT", 1, "1 ficheiro"}, CasoContagem{"en", 1, "1 file"},
        CasoContagem{"en", 0, "0 files"}, CasoContagem{"fr", 0, "0 fichier"},
        CasoContagem{"de", 2, "2 Dateien"}, CasoContagem{"ja", 1, "ファイル 1 件"},
        // Arabic: one and two spelled out, the rest under other
        CasoContagem{"ar", 1, "ملف واحد"}, CasoContagem{"ar", 2, "ملفان"},
        CasoContagem{"ar", 3, "الملفات: 3"}, CasoContagem{"ar", 11, "الملفات: 11"},
        CasoContagem{"ar", 100, "الملفات: 100"}, CasoContagem{"ar", 0, "الملفات: 0"}));

TEST(FrasesEmbutidas, TextoAtualSegueOIdiomaEscolhido) {
    definir_idioma_atual("en-GB");
    EXPECT_EQ(texto_atual("erro-so-local"), "Only opens folders and files on this computer.");
    EXPECT_EQ(texto_atual("arquivo-ficha", {{"conta", "x"}}), "Recovery sheet - x");
    definir_idioma_atual("");
    EXPECT_EQ(texto_atual("erro-cofre-trancado"), "O cofre está trancado.");
}

TEST(FrasesEmbutidas, VariasThreadsNoPrimeiroUsoVeemOsMesmosTextos) {
    std::vector<std::thread> threads;
    std::vector<std::string> vistos(8);
    for (std::size_t t = 0; t < vistos.size(); ++t) {
        threads.emplace_back([&vistos, t] { vistos[t] = texto("ar", "erro-cofre-trancado"); });
    }
    for (auto& th : threads) th.join();
    for (const std::string& v : vistos) EXPECT_EQ(v, "الخزنة مقفلة.");
}

}  // namespace
}  // namespace contas
