#include "plataforma/abridor_gio.hpp"

#include <gio/gio.h>

namespace app::plataforma {

tl::expected<void, std::string> AbridorGio::abrir(std::string_view alvo) {
    std::string texto(alvo);
    std::string uri;
    GError* erro = nullptr;
    if (texto.starts_with("http://") || texto.starts_with("https://")) {
        uri = texto;
    } else {
        gchar* u = g_filename_to_uri(texto.c_str(), nullptr, &erro);
        if (!u) {
            std::string msg = erro ? erro->message : "invalid path";
            g_clear_error(&erro);
            return tl::unexpected(msg);
        }
        uri = u;
        g_free(u);
    }
    if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &erro)) {
        std::string msg = erro ? erro->message : "cannot open";
        g_clear_error(&erro);
        return tl::unexpected(msg);
    }
    return {};
}

}  // namespace app::plataforma
