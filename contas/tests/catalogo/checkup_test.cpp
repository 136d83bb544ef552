// The check-up items per language.
#include "contas/catalogo/checkup.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace contas {
namespace {

// Checks position by position that the English list follows ITENS_CHECKUP, then spot-checks item 0
// in English and item 13 in Brazilian Portuguese. Last, for every language in IDIOMAS, it rejects
// any title or reason that begins with "item-".
TEST(Checkup, ItensNaOrdemDaTabelaComTextos) {
    const std::vector<ItemCheckup>& en = itens_do_idioma("en");
    ASSERT_EQ(en.size(), ITENS_CHECKUP.size());
    for (std::size_t k = 0; k < en.size(); ++k) EXPECT_EQ(en[k].id, ITENS_CHECKUP[k]);
    EXPECT_EQ(en[0].id, "dois_fatores");
    EXPECT_EQ(en[0].titulo, "2-step verification turned on");
    const std::vector<ItemCheckup>& pt = itens_do_idioma("pt-BR");
    // Index 13 is the last of the 14 items, so this also pins the end of the Brazilian Portuguese
    // list. Comparing whole ItemCheckup values checks the id, title and reason in one step.
    EXPECT_EQ(pt[13], (ItemCheckup{.id = "backup_conversas",
                                   .titulo = "Backup das conversas ligado",
                                   .por_que = "Sem backup, as conversas não voltam quando você "
                                              "reinstala."}));
    // The failure message names the language code and the item id, so a bad text can be found
    // without rerunning.
    for (const Idioma& idioma : IDIOMAS) {
        for (const ItemCheckup& i : itens_do_idioma(idioma.codigo)) {
            EXPECT_FALSE(i.titulo.starts_with("item-")) << idioma.codigo << " " << i.id;
            EXPECT_FALSE(i.por_que.starts_with("item-")) << idioma.codigo << " " << i.id;
        }
    }
}

// Compares addresses, not contents. "en_US" and "ast" must return the very same vector as "en",
// and "PT-pt" the same one as "pt-PT". So the lookup normalizes case and separator and maps these
// codes onto an existing list instead of building a new one.
TEST(Checkup, IdiomaENormalizadoEAListaEUmaSo) {
    const std::vector<ItemCheckup>* en = &itens_do_idioma("en");
    EXPECT_EQ(&itens_do_idioma("en_US"), en);
    EXPECT_EQ(&itens_do_idioma("ast"), en);
    EXPECT_EQ(&itens_do_idioma("PT-pt"), &itens_do_idioma("pt-PT"));
    // The map behind the lookup holds that same English vector, so itens_do_idioma hands out
    // references into ITENS_POR_IDIOMA.
    EXPECT_EQ(&ITENS_POR_IDIOMA().at("en"), en);
}

// The titles of both languages and the Brazilian Portuguese reasons.
struct TextosItem {
    // One row per item: its id, its title in both languages, and only the Brazilian Portuguese
    // reason. English reasons are checked only for being different.
    std::string_view id, titulo_pt, titulo_en, por_que_pt;
};

// Rows must stay in ITENS_CHECKUP order, because the test below pairs them with the lists by
// index. The array size of 14 must match the item count, or the size assertions fail.
constexpr std::array<TextosItem, 14> TEXTOS_ITENS{{
    {"dois_fatores", "Verificação em duas etapas ligada", "2-step verification turned on",
     "Mesmo com a senha, ninguém entra sem o segundo passo."},
    {"telefone", "Telefone de recuperação atualizado", "Recovery phone up to date",
     "É o caminho mais rápido para receber o código quando você esquece a senha."},
    {"email_recuperacao", "E-mail de recuperação que você ainda acessa",
     "Recovery email you can still access",
     "Um e-mail antigo e esquecido não ajuda na hora do aperto."},
    {"codigos", "Códigos de backup guardados", "Backup codes saved",
     "Salvam você quando o celular da verificação some. Guarde no cofre ou imprima."},
    {"chave_acesso", "Chave de acesso (passkey) criada", "Passkey created",
     "Entra com o desbloqueio do celular ou do computador, sem senha para vazar."},
    {"chave_recuperacao", "Chave ou código de recuperação guardado", "Recovery key or code saved",
     "Na Apple, se a chave existe, ela é obrigatória para recuperar a conta."},
    {"contato_recuperacao", "Contato de recuperação definido", "Recovery contact set up",
     "Uma pessoa de confiança pode gerar um código para você."},
    {"revisar_dispositivos", "Aparelhos e sessões conferidos", "Devices and sessions checked",
     "Saia dos aparelhos que você não usa mais e dos que não reconhece."},
    {"senha_unica", "Senha que não é usada em outro lugar", "Password not used anywhere else",
     "Quando um site vaza, os golpistas testam a mesma senha em todos os outros."},
    {"email_seguro", "O e-mail da conta também está protegido",
     "The account's email is protected too",
     "Quem entra no seu e-mail consegue trocar a senha das redes sociais."},
    {"contato_heranca", "Contato de herança ou de conta inativa",
     "Legacy or inactive account contact",
     "Diz o que acontece com a conta se algo acontecer com você."},
    {"pin_whatsapp", "Confirmação em duas etapas (PIN) do WhatsApp",
     "WhatsApp two-step verification (PIN)",
     "Impede que alguém registre o seu número em outro celular."},
    {"pin_chip", "PIN do chip do celular", "SIM card PIN",
     "Se roubarem o celular, não conseguem usar o chip para receber os seus códigos."},
    {"backup_conversas", "Backup das conversas ligado", "Chat backup turned on",
     "Sem backup, as conversas não voltam quando você reinstala."},
}};

// Walks both language lists in parallel with the table. SCOPED_TRACE tags every failure with the
// item id, so a mismatch at position k names the item rather than the number.
TEST(Checkup, TextosDaTabelaNosDoisIdiomas) {
    const std::vector<ItemCheckup>& pt = itens_do_idioma("pt-BR");
    const std::vector<ItemCheckup>& en = itens_do_idioma("en");
    ASSERT_EQ(pt.size(), TEXTOS_ITENS.size());
    ASSERT_EQ(en.size(), TEXTOS_ITENS.size());
    for (std::size_t k = 0; k < TEXTOS_ITENS.size(); ++k) {
        const TextosItem& t = TEXTOS_ITENS[k];
        SCOPED_TRACE(t.id);
        EXPECT_EQ(pt[k].id, t.id);
        EXPECT_EQ(pt[k].titulo, t.titulo_pt);
        EXPECT_EQ(pt[k].por_que, t.por_que_pt);
        EXPECT_EQ(en[k].titulo, t.titulo_en);
        // English reasons only have to differ from the Portuguese ones. A reason left untranslated
        // fails here, while the English wording itself stays free to change.
        EXPECT_NE(en[k].por_que, t.por_que_pt);
    }
}

}  // namespace
}  // namespace contas
