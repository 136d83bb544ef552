#pragma once
// What the screens load to draw the guides, the account forms and the
// check-up: the localised services, sheet fields and check-up items as JSON.
#include <span>
#include <string>

#include "contas/catalogo/checkup.hpp"
#include "contas/catalogo/provedores.hpp"

namespace contas {

// {"provedores":[...],"campos":[...],"itens":[...]} written compactly.
std::string escrever_dados(std::span<const Provedor> provedores, std::span<const CampoFicha> campos,
                           std::span<const ItemCheckup> itens);

// The document in `idioma`: its three lists all of that one language.
std::string dados(CodigoIdioma idioma);

}  // namespace contas
