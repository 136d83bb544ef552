#pragma once
// How an edited account replaces the stored one.
#include <string_view>

#include "contas/conta.hpp"

namespace app {

// Keeps the stored creation time, stamps the update with `agora`
// ("%Y-%m-%dT%H:%M:%S"), dates the review with agora's day when the check-up
// answers changed, and drops sheet fields left blank.
void preparar_candidato(contas::Conta& candidato, const contas::Conta& guardada,
                        std::string_view agora);

}  // namespace app
