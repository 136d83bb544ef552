#pragma once
// One e-mail message (a whole .eml file or one message of a mailbox) turned
// into a finding when it mentions a search term.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contas/provas/achado.hpp"

namespace contas {

// Words of a lower-cased subject that give a message its kind; the tables are
// tried in this order, each in its own order.
inline constexpr std::array<std::string_view, 19> PALAVRAS_BOAS_VINDAS = {
    "boas-vindas", "boas vindas",  "bem-vind",        "bem vind",    "welcome",
    "bienvenid",   "confirme seu", "confirm your",    "verify your", "nova conta",
    "new account", "conta criada", "account created", "bienvenue",   "willkommen",
    "benvenut",    "ようこそ",     "登録完了",        "مرحب"};
inline constexpr std::array<std::string_view, 27> PALAVRAS_RECIBO = {
    "recibo",   "receipt",   "fatura",     "invoice",    "pedido",       "order",   "compra",
    "purchase", "pagamento", "payment",    "assinatura", "subscription", "reçu",    "facture",
    "commande", "rechnung",  "bestellung", "quittung",   "ricevuta",     "fattura", "ordine",
    "領収",     "注文",      "請求",       "إيصال",      "فاتورة",       "طلب"};
inline constexpr std::array<std::string_view, 29> PALAVRAS_SEGURANCA = {
    "segurança",  "seguranca", "security",    "alerta",       "alert",       "senha",
    "password",   "login",     "acesso",      "sign-in",      "sign in",     "código",
    "codigo",     "code",      "verificação", "verification", "sécurité",    "mot de passe",
    "sicherheit", "passwort",  "anmeldung",   "sicurezza",    "accesso",     "セキュリティ",
    "パスワード", "ログイン",  "أمان",        "كلمة المرور",  "تسجيل الدخول"};

// Sending domains of catalogue services besides the catalogue's own, tried
// after it, in this order: (service id, domain).
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 6> DOMINIOS_EXTRAS = {{
    {"facebook", "facebook.com"},
    {"x", "twitter.com"},
    {"instagram", "mail.instagram.com"},
    {"yahoo", "comms.yahoo.net"},
    {"microsoft", "microsoftonline.com"},
    {"apple", "id.apple.com"},
}};

// (name, value): names trimmed and lower-cased, values trimmed, folded lines
// joined by one space, not decoded. Every header of the block, in order.
using Cabecalho = std::pair<std::string, std::string>;
std::vector<Cabecalho> ler_cabecalhos(std::string_view mensagem);

// The kind an e-mail gets from its decoded subject (none: mensagem).
TipoAchado tipo_do_assunto(const std::optional<std::string>& assunto);

// The lower-cased domain of the address in a decoded From value; none without
// an at sign. Whatever follows the domain (a comment) stays in it.
std::optional<std::string> dominio_do_remetente(std::string_view de);

// Whether `dominio` is `base` or a name under it ("a.base").
bool dominio_de(std::string_view dominio, std::string_view base);

// The catalogue service that sends from this domain (the domains are the same
// in every language), then DOMINIOS_EXTRAS.
std::optional<std::string> provedor_do_dominio(std::string_view dominio);

// A path's last component as text (ill-formed bytes replaced), empty when the
// path ends in "." or "..".
std::string nome_do_arquivo(std::string_view caminho);

// True only when it is certain that no message in these bytes (an e-mail, or a
// mailbox or any part of it, before or after decoding) yields a finding: the
// terms are ASCII without ":", space or line feed (the only characters the
// decoded-headers text puts between the message's own), the bytes hold no
// encoded word, and pode_conter finds nothing.
bool nenhuma_mensagem_contem(std::string_view bytes, std::span<const std::string> termos);

// What a look at one message's bytes (or at a whole file's, for each of its
// messages) already tells; every answer may be "perhaps".
struct IndiciosMensagem {
    bool termo = true;       // a term may stand in it, as pode_conter decides it
    bool codificada = true;  // it may hold "=?", where an encoded word starts
    bool entre_pecas = true;  // termo_entre_pecas of the terms, known beforehand
};

// Whether a term holds a character that the decoded-headers text puts between
// pieces of the message (": " after a name, a line feed after a value), so that
// it may stand there without standing in the message.
bool termo_entre_pecas(std::span<const std::string> termos);

// Both, looked for in the bytes.
IndiciosMensagem indicios_da_mensagem(std::string_view bytes, std::span<const std::string> termos);

// The part of one message's bytes that decides its finding: the whole message
// when a term may occur in it; only a prefix that holds the header block when
// just the decoded headers may hold one (through an encoded word); none when
// certainly no term occurs. Analysing that part gives the message's finding.
std::optional<std::string_view> parte_que_decide(std::string_view mensagem,
                                                 std::span<const std::string> termos);
// The same, from what was already learnt of the message.
std::optional<std::string_view> parte_que_decide(std::string_view mensagem,
                                                 std::span<const std::string> termos,
                                                 const IndiciosMensagem& indicios);

// The finding for one message (valid UTF-8) held in the file `caminho`, or none
// when no term (normalised, non-empty, in the search's order) occurs in it.
// Terms in the decoded headers win over terms only in the raw message.
std::optional<Achado> analisar_mensagem(std::string_view caminho, std::string_view mensagem,
                                        std::span<const std::string> termos);
// The same, from what was already learnt of the message's bytes (or of the
// whole message, when `mensagem` is the part that decides it).
std::optional<Achado> analisar_mensagem(std::string_view caminho, std::string_view mensagem,
                                        std::span<const std::string> termos,
                                        const IndiciosMensagem& indicios);

}  // namespace contas
