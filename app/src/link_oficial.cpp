#include "link_oficial.hpp"

namespace app {

bool link_permitido(std::string_view url, std::string_view site,
                    std::span<const contas::Provedor> provedores) {
    if (url.size() > site.size() && url.starts_with(site) && url[site.size()] == '/') return true;
    if (url == site) return true;
    for (const contas::Provedor& p : provedores) {
        for (const auto& [tipo, endereco] : p.links) {
            if (endereco == url) return true;
        }
    }
    return false;
}

}  // namespace app
