// The check-up items per language.
#include "contas/checkup.hpp"

#include <gtest/gtest.h>

namespace contas {
namespace {

TEST(Checkup, ItensNaOrdemDaTabelaComTextos) {
    const std::vector<ItemCheckup>& en = itens_do_idioma("en");
    ASSERT_EQ(en.size(), ITENS_CHECKUP.size());
    for (std::size_t k = 0; k < en.size(); ++k) EXPECT_EQ(en[k].id, ITENS_CHECKUP[k]);
    EXPECT_EQ(en[0].id, "dois_fatores");
    EXPECT_EQ(en[0].titulo, "2-step verification turned on");
    const std::vector<ItemCheckup>& pt = itens_do_idioma("pt-BR");
    EXPECT_EQ(pt[13], (ItemCheckup{.id = "backup_conversas",
                                   .titulo = "Backup das conversas ligado",
                                   .por_que = "Sem backup, as conversas não voltam quando você "
                                              "reinstala."}));
    for (const Idioma& idioma : IDIOMAS) {
        for (const ItemCheckup& i : itens_do_idioma(idioma.codigo)) {
            EXPECT_FALSE(i.titulo.starts_with("item-")) << idioma.codigo << " " << i.id;
            EXPECT_FALSE(i.por_que.starts_with("item-")) << idioma.codigo << " " << i.id;
        }
    }
}

TEST(Checkup, IdiomaENormalizadoEAListaEUmaSo) {
    const std::vector<ItemCheckup>* en = &itens_do_idioma("en");
    EXPECT_EQ(&itens_do_idioma("en_US"), en);
    EXPECT_EQ(&itens_do_idioma("ast"), en);
    EXPECT_EQ(&itens_do_idioma("PT-pt"), &itens_do_idioma("pt-PT"));
    EXPECT_EQ(&ITENS_POR_IDIOMA().at("en"), en);
}

}  // namespace
}  // namespace contas
