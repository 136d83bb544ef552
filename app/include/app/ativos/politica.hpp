#pragma once
// The content security policy of every page of the program.
#include <string>
#include <string_view>
#include <vector>

namespace app::ativos {

// Scripts, connections and anything without a directive of its own only from
// the program's own origin; images and fonts also from data addresses; inline
// styles allowed, since the screens set style attributes.
inline constexpr std::string_view POLITICA_SEGURANCA =
    "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src 'self' "
    "data:";

// The header sent with an HTML page: the policy followed by a script-src
// directive naming the program's origin, every script asset's hash and the
// page's own inline scripts' hashes, each written 'sha256-<Base64>'.
inline std::string politica_da_pagina(std::string_view base,
                                      const std::vector<std::string>& hashes_scripts,
                                      const std::vector<std::string>& hashes_inline) {
    std::string p(base);
    p += "; script-src 'self'";
    for (const auto* lista : {&hashes_scripts, &hashes_inline}) {
        for (const auto& h : *lista) {
            p += " 'sha256-";
            p += h;
            p += '\'';
        }
    }
    return p;
}

}  // namespace app::ativos
