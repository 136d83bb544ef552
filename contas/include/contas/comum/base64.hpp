#pragma once
// Standard Base64 with padding, strict on reading: exact padding, no white space,
// no URL alphabet, no leftover bits.
#include <optional>
#include <string>
#include <string_view>

namespace contas::base64 {

std::string codificar(std::string_view bytes);

// nullopt for any text that is not strict standard Base64.
std::optional<std::string> decodificar(std::string_view texto);

}  // namespace contas::base64
