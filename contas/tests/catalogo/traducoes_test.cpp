// The catalogue's texts in the languages translated from Brazilian Portuguese:
// a text left untranslated falls back silently, so only a comparison finds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "contas/catalogo/campos_ficha.hpp"
#include "contas/catalogo/checkup.hpp"
#include "contas/catalogo/traducoes.hpp"

namespace contas {
namespace {

using Textos = std::map<std::string, std::string>;  // message key -> text

std::string com_hifens(std::string_view id) {
    std::string s(id);
    std::replace(s.begin(), s.end(), '_', '-');
    return s;
}

// What a person reads about the services, the sheet fields and the check-up
// items in one language, as the engine serves it. The "-inclui" lists are
// left out: they are mostly product names, the same everywhere.
Textos textos_servidos(std::string_view idioma) {
    Textos t;
    for (const Provedor& p : provedores_do_idioma(idioma)) {
        const std::string base = "prov-" + p.id + "-";
        auto numerados = [&](std::string_view familia, const std::vector<std::string>& lista) {
            for (std::size_t k = 0; k < lista.size(); ++k) {
                t[base + std::string(familia) + "-" + std::to_string(k + 1)] = lista[k];
            }
        };
        numerados("senha", p.passos.senha);
        numerados("dois-fatores", p.passos.dois_fatores);
        numerados("invadida", p.passos.invadida);
        numerados("dica", p.dicas);
        t[base + "prazo"] = p.prazo;
    }
    for (const CampoFicha& c : campos_do_idioma(idioma)) {
        const std::string chave = "campo-" + com_hifens(c.id);
        t[chave] = c.titulo;
        t[chave + "-ajuda"] = c.ajuda;
    }
    for (const ItemCheckup& i : itens_do_idioma(idioma)) {
        const std::string chave = "item-" + com_hifens(i.id);
        t[chave] = i.titulo;
        t[chave + "-por-que"] = i.por_que;
    }
    return t;
}

// Texts that are rightly written the same as in Brazilian Portuguese, or in
// English: European Portuguese shares a few short titles with Brazilian
// Portuguese, and Italian takes "video selfie" as it is.
const std::map<std::string, std::set<std::string>> IGUAIS_AO_PT_BR = {
    {"pt-PT",
     {
         "campo-chave-recuperacao",
         "campo-chave-recuperacao-ajuda",
         "campo-compras",
         "campo-contatos-frequentes-ajuda",
         "campo-email-cadastro-original",
         "campo-email-recuperacao",
         "campo-telefone-recuperacao",
         "item-chave-acesso",
         "item-chave-recuperacao",
         "item-email-seguro",
         "item-telefone",
     }},
    {"es", {}},
    {"fr", {}},
    {"de", {}},
    {"it", {}},
    {"ja", {}},
    {"ar", {}},
};
const std::map<std::string, std::set<std::string>> IGUAIS_AO_EN = {
    {"pt-PT", {}}, {"es", {}}, {"fr", {}}, {"de", {}}, {"it", {"campo-selfie-video"}},
    {"ja", {}},    {"ar", {}},
};

// 12 services: 37 + 24 + 40 steps, 18 tips, 12 waiting times; 19 fields and
// 14 items with two texts each.
constexpr std::size_t TEXTOS_POR_IDIOMA = 37 + 24 + 40 + 18 + 12 + 19 * 2 + 14 * 2;

class CatalogoTraduzido : public testing::TestWithParam<std::string> {};

TEST_P(CatalogoTraduzido, NenhumTextoFicouSemTraduzir) {
    const std::string idioma = GetParam();
    const Textos pt_br = textos_servidos("pt-BR");
    const Textos en = textos_servidos("en");
    const Textos traduzidos = textos_servidos(idioma);
    ASSERT_EQ(pt_br.size(), TEXTOS_POR_IDIOMA);
    ASSERT_EQ(traduzidos.size(), pt_br.size());
    auto comparar = [&](const Textos& fonte, const std::set<std::string>& iguais,
                        std::string_view nome_fonte) {
        for (const auto& [chave, texto] : traduzidos) {
            const std::string onde = idioma + " " + chave + " against " + std::string(nome_fonte);
            if (iguais.contains(chave)) {
                // A stale entry would hide the next untranslated text under that key.
                EXPECT_EQ(texto, fonte.at(chave)) << onde << ": now differs";
            } else {
                EXPECT_NE(texto, fonte.at(chave)) << onde << ": untranslated";
            }
        }
    };
    comparar(pt_br, IGUAIS_AO_PT_BR.at(idioma), "pt-BR");
    comparar(en, IGUAIS_AO_EN.at(idioma), "en");
}

// Addresses, hosts and numbers in a text (iforgot.apple.com, gov.br, 7 days...)
// are what the person types or waits for: a translation keeps every one.
std::vector<std::string> literais(std::string_view texto) {
    std::vector<std::string> achados;
    std::size_t k = 0;
    while (k < texto.size()) {
        if (texto[k] >= '0' && texto[k] <= '9') {
            std::size_t fim = k;
            while (fim < texto.size() && texto[fim] >= '0' && texto[fim] <= '9') ++fim;
            achados.emplace_back(texto.substr(k, fim - k));
            k = fim;
            continue;
        }
        auto de_endereco = [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '.' || c == '@' || c == '/' || c == '-' || c == '_';
        };
        std::size_t fim = k;
        while (fim < texto.size() && de_endereco(texto[fim])) ++fim;
        std::string_view palavra = texto.substr(k, fim - k);
        while (!palavra.empty() && (palavra.back() == '.' || palavra.back() == '-')) {
            palavra.remove_suffix(1);
        }
        if (palavra.find('.') != std::string_view::npos ||
            palavra.find('@') != std::string_view::npos) {
            achados.emplace_back(palavra);
        }
        k = fim > k ? fim : k + 1;
    }
    return achados;
}

TEST(CatalogoTraduzido, LiteraisDoTextoSaoProcuradosPorInteiro) {
    EXPECT_EQ(literais("No computador, entre em iforgot.apple.com, digitando."),
              (std::vector<std::string>{"iforgot.apple.com"}));
    EXPECT_EQ(literais("Ex.: de security@mail.instagram.com em 72 horas (gov.br)."),
              (std::vector<std::string>{"security@mail.instagram.com", "72", "gov.br"}));
    EXPECT_EQ(literais("「gov.br」で 25 文字"), (std::vector<std::string>{"gov.br", "25"}));
}

TEST_P(CatalogoTraduzido, EnderecosENumerosSobrevivemATraducao) {
    const std::string idioma = GetParam();
    const Textos pt_br = textos_servidos("pt-BR");
    const Textos traduzidos = textos_servidos(idioma);
    for (const auto& [chave, texto] : pt_br) {
        for (const std::string& literal : literais(texto)) {
            EXPECT_NE(traduzidos.at(chave).find(literal), std::string::npos)
                << idioma << " " << chave << " lacks " << literal;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CatalogoTraduzido,
                         testing::Values("pt-PT", "es", "fr", "de", "it", "ja", "ar"),
                         [](const auto& info) {
                             std::string nome = info.param;
                             std::erase(nome, '-');
                             return nome;
                         });

}  // namespace
}  // namespace contas
