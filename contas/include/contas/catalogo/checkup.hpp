#pragma once
// The security check-up: a fixed list of items that are true when an account
// is in good shape, with their texts per language.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "contas/idioma/idioma.hpp"

namespace contas {

inline constexpr std::array<std::string_view, 14> ITENS_CHECKUP{
    "dois_fatores", "telefone",          "email_recuperacao",   "codigos",
    "chave_acesso", "chave_recuperacao", "contato_recuperacao", "revisar_dispositivos",
    "senha_unica",  "email_seguro",      "contato_heranca",     "pin_whatsapp",
    "pin_chip",     "backup_conversas",
};

// One item as served in one language.
struct ItemCheckup {
    std::string_view id;  // one of ITENS_CHECKUP
    std::string titulo;   // a statement that holds when the account is in good shape
    std::string por_que;  // why it matters

    friend bool operator==(const ItemCheckup&, const ItemCheckup&) = default;
};

using ItensPorIdioma = std::map<CodigoIdioma, std::vector<ItemCheckup>>;

// Builds the fourteen items of each of the nine languages.
ItensPorIdioma montar_itens_checkup();

// The process-wide map, built once on first use.
const ItensPorIdioma& ITENS_POR_IDIOMA();

// The items of a language, in ITENS_CHECKUP's order; any text is accepted.
const std::vector<ItemCheckup>& itens_do_idioma(std::string_view idioma);

}  // namespace contas
