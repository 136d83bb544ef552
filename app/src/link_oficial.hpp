#pragma once
// Which web addresses the program agrees to open.
#include <span>
#include <string_view>

#include "contas/provedores.hpp"

namespace app {

// The product's site itself, any page under it, or exactly one of the
// catalogue's official links. Compared byte for byte: no case folding, no
// trimming, no decoding.
bool link_permitido(std::string_view url, std::string_view site,
                    std::span<const contas::Provedor> provedores);

}  // namespace app
