// The message resources compiled into the program, checked as a whole.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "contas/comum/recursos.hpp"
#include "contas/comum/utf8.hpp"
#include "contas/fluent/sintaxe.hpp"
#include "contas/idioma/idioma.hpp"

namespace contas {
namespace recursos {
extern const Recurso LOCALES[];
extern const std::size_t LOCALES_QTD;
}  // namespace recursos

namespace {

using fluent::Elemento;
using fluent::Padrao;

const recursos::Recurso* achar(const std::string& nome) {
    for (std::size_t k = 0; k < recursos::LOCALES_QTD; ++k) {
        if (recursos::LOCALES[k].nome == nome) return &recursos::LOCALES[k];
    }
    return nullptr;
}

void variaveis(const Padrao& p, std::set<std::string>& saida) {
    for (const Elemento& e : p.elementos) {
        if (const auto* v = std::get_if<fluent::Variavel>(&e)) saida.insert(v->nome);
        if (const auto* s = std::get_if<fluent::Selecao>(&e)) {
            saida.insert(s->seletor.nome);
            for (const fluent::Variante& var : s->variantes) variaveis(var.valor, saida);
        }
    }
}

// id and its variables, in resource order
using Assinatura = std::vector<std::pair<std::string, std::set<std::string>>>;

Assinatura assinatura(const fluent::Recurso& r) {
    Assinatura a;
    for (const fluent::Mensagem& m : r.mensagens) {
        std::set<std::string> vars;
        variaveis(m.valor, vars);
        a.emplace_back(m.id, std::move(vars));
    }
    return a;
}

class RecursosEmbutidos : public testing::TestWithParam<std::string> {};

TEST_P(RecursosEmbutidos, MesmasChavesNaMesmaOrdemComAsMesmasVariaveis) {
    const std::string arquivo = GetParam();
    const recursos::Recurso* base = achar("pt-BR/" + arquivo);
    ASSERT_NE(base, nullptr);
    Assinatura esperada = assinatura(fluent::analisar(base->bytes));
    ASSERT_FALSE(esperada.empty());
    for (const Idioma& i : IDIOMAS) {
        const recursos::Recurso* r = achar(std::string(i.codigo) + "/" + arquivo);
        ASSERT_NE(r, nullptr) << i.codigo << "/" << arquivo;
        fluent::Recurso lido = fluent::analisar(r->bytes);
        for (const auto& e : lido.erros) {
            ADD_FAILURE() << r->nome << " linha " << e.linha << ": " << e.descricao;
        }
        Assinatura a = assinatura(lido);
        ASSERT_EQ(a.size(), esperada.size()) << r->nome;
        for (std::size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(a[k].first, esperada[k].first) << r->nome << " #" << k;
            EXPECT_EQ(a[k].second, esperada[k].second) << r->nome << " " << a[k].first;
        }
    }
}

TEST_P(RecursosEmbutidos, Utf8SemBomComCrLfEComentarioDeCabecalho) {
    for (const Idioma& i : IDIOMAS) {
        const recursos::Recurso* r = achar(std::string(i.codigo) + "/" + GetParam());
        ASSERT_NE(r, nullptr) << i.codigo << "/" << GetParam();
        std::string_view b = r->bytes;
        EXPECT_TRUE(utf8::valido(b)) << r->nome;
        EXPECT_NE(b.substr(0, 3), "\xEF\xBB\xBF") << r->nome;
        EXPECT_EQ(b.substr(0, 2), "# ") << r->nome;
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(b.substr(b.size() - 2), "\r\n") << r->nome;
        for (std::size_t k = 0; k < b.size(); ++k) {
            if (b[k] == '\n') {
                ASSERT_TRUE(k > 0 && b[k - 1] == '\r') << r->nome << " byte " << k;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Arquivos, RecursosEmbutidos, testing::Values("contas.ftl", "catalogo.ftl"),
                         [](const auto& info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
}  // namespace contas
