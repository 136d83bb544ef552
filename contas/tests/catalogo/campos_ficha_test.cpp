// The recovery-sheet fields per language.
#include "contas/catalogo/campos_ficha.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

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

// The titles of both languages and the Brazilian Portuguese help, as the
// sheets and the screens show them.
struct TextosCampo {
    std::string_view id, titulo_pt, titulo_en, ajuda_pt;
};

constexpr std::array<TextosCampo, 19> TEXTOS_CAMPOS{{
    {"identificador", "E-mail, telefone ou nome de usuário da conta",
     "Account email, phone number or username", "Exatamente como você usa para entrar."},
    {"senha_antiga", "Senhas antigas de que você se lembra", "Old passwords you remember",
     "Uma por linha, da mais recente para a mais antiga. Não é a senha atual de outra conta: é a "
     "que você usava nesta."},
    {"telefone_recuperacao", "Telefone de recuperação", "Recovery phone",
     "O número cadastrado na conta, mesmo que você não tenha mais o chip."},
    {"email_recuperacao", "E-mail de recuperação", "Recovery email",
     "O e-mail alternativo cadastrado na conta."},
    {"data_criacao", "Quando você criou a conta", "When you created the account",
     "Mês e ano, mesmo aproximados. Um e-mail de boas-vindas antigo ajuda a descobrir."},
    {"dispositivo_habitual", "Aparelho onde você costuma entrar", "Device you usually sign in from",
     "Ex.: notebook de casa, celular Samsung. Faça o pedido por ele, se puder."},
    {"local_habitual", "Cidade e rede de costume", "Usual city and network",
     "Ex.: Fortaleza, internet de casa. Os serviços comparam com o histórico."},
    {"codigos_backup", "Códigos de backup", "Backup codes",
     "Os códigos de uso único que o serviço deu quando você ligou a verificação em duas etapas."},
    {"chave_recuperacao", "Chave ou código de recuperação", "Recovery key or code",
     "Apple: chave de 28 caracteres. Microsoft: código de 25 caracteres."},
    {"contato_recuperacao", "Contato de recuperação", "Recovery contact",
     "A pessoa de confiança que pode gerar um código para você (Apple)."},
    {"nome_cadastro", "Nome e data de nascimento do cadastro",
     "Name and date of birth on the account",
     "Como estão na conta, mesmo que diferentes dos reais."},
    {"assuntos_emails", "Assuntos de e-mails que você enviou", "Subjects of emails you sent",
     "Um por linha, exatos, de mensagens enviadas recentemente por essa conta."},
    {"contatos_frequentes", "Pessoas com quem você troca e-mails", "People you email",
     "Endereços completos, um por linha."},
    {"compras", "Compras feitas com a conta", "Purchases made with the account",
     "Loja, data e valor. Do cartão, só a bandeira e os últimos 4 dígitos."},
    {"email_cadastro_original", "E-mail usado quando a conta foi criada",
     "Email used when the account was created",
     "Se você trocou de e-mail depois, o original também ajuda."},
    {"numero_chip", "O chip do número da conta", "The SIM of the account's number",
     "Se o chip está com você, funcionando, e em qual operadora."},
    {"selfie_video", "Vídeo-selfie", "Video selfie",
     "Alguns serviços pedem um vídeo do seu rosto para comparar com as fotos da conta. Faça só "
     "pelo aplicativo oficial."},
    {"documento", "Documento com foto", "Photo ID",
     "Alguns serviços pedem para conferir. Envie só pelo canal oficial; o programa não guarda o "
     "documento."},
    {"protocolo", "Números de pedido e protocolo", "Request and ticket numbers",
     "Anote cada pedido feito, com a data, para não repetir à toa."},
}};

TEST(CamposFicha, TextosDaTabelaNosDoisIdiomas) {
    const std::vector<CampoFicha>& pt = campos_do_idioma("pt-BR");
    const std::vector<CampoFicha>& en = campos_do_idioma("en");
    ASSERT_EQ(pt.size(), TEXTOS_CAMPOS.size());
    ASSERT_EQ(en.size(), TEXTOS_CAMPOS.size());
    for (std::size_t k = 0; k < TEXTOS_CAMPOS.size(); ++k) {
        const TextosCampo& t = TEXTOS_CAMPOS[k];
        SCOPED_TRACE(t.id);
        EXPECT_EQ(pt[k].id, t.id);
        EXPECT_EQ(pt[k].titulo, t.titulo_pt);
        EXPECT_EQ(pt[k].ajuda, t.ajuda_pt);
        EXPECT_EQ(en[k].titulo, t.titulo_en);
        EXPECT_NE(en[k].ajuda, t.ajuda_pt);
    }
}

}  // namespace
}  // namespace contas
