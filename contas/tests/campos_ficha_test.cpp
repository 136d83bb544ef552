// The recovery-sheet fields per language.
#include "contas/campos_ficha.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace contas {
namespace {

TEST(CamposFicha, PortuguesDoBrasilNaOrdemDaTabela) {
    const std::vector<CampoFicha>& campos = campos_do_idioma("pt-BR");
    ASSERT_EQ(campos.size(), CAMPOS_FICHA.size());
    for (std::size_t k = 0; k < campos.size(); ++k) EXPECT_EQ(campos[k].id, CAMPOS_FICHA[k].id);
    EXPECT_EQ(campos[0], (CampoFicha{.id = "identificador",
                                     .titulo = "E-mail, telefone ou nome de usuário da conta",
                                     .ajuda = "Exatamente como você usa para entrar.",
                                     .secreto = false,
                                     .so_lembrete = false}));
    EXPECT_EQ(campos[18].ajuda, "Anote cada pedido feito, com a data, para não repetir à toa.");
}

TEST(CamposFicha, TiposViramMarcasSemSobrepor) {
    for (const Idioma& idioma : IDIOMAS) {
        std::vector<std::string_view> secretos, lembretes;
        for (const CampoFicha& c : campos_do_idioma(idioma.codigo)) {
            EXPECT_FALSE(c.secreto && c.so_lembrete) << c.id;
            if (c.secreto) secretos.push_back(c.id);
            if (c.so_lembrete) lembretes.push_back(c.id);
            EXPECT_FALSE(c.titulo.starts_with("campo-")) << idioma.codigo << " " << c.id;
            EXPECT_FALSE(c.ajuda.starts_with("campo-")) << idioma.codigo << " " << c.id;
        }
        EXPECT_EQ(secretos, (std::vector<std::string_view>{"senha_antiga", "codigos_backup",
                                                           "chave_recuperacao"}));
        EXPECT_EQ(lembretes, (std::vector<std::string_view>{"selfie_video", "documento"}));
    }
}

TEST(CamposFicha, IdiomaENormalizadoEAListaEUmaSo) {
    const std::vector<CampoFicha>* en = &campos_do_idioma("en");
    EXPECT_EQ(en->at(1).titulo, "Old passwords you remember");
    EXPECT_EQ(&campos_do_idioma("EN_us"), en);
    EXPECT_EQ(&campos_do_idioma("en-GB"), en);
    EXPECT_EQ(&campos_do_idioma("xx"), en);
    EXPECT_EQ(&campos_do_idioma(""), &campos_do_idioma("pt-BR"));
    EXPECT_EQ(&CAMPOS_POR_IDIOMA().at("en"), en);
}

}  // namespace
}  // namespace contas
