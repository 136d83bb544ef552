#include "plataforma/abridor_gio.hpp"

#include <gio/gio.h>

#include <cerrno>

#include "contas/erro_io.hpp"

namespace app::plataforma {

tl::expected<void, std::string> AbridorGio::abrir(std::string_view alvo) {
    // A C string ends at the first NUL: the rest would be dropped and some
    // other path or address opened.
    if (alvo.find('\0') != std::string_view::npos) {
        return tl::unexpected(contas::erro_io_texto(EINVAL));
    }
    std::string texto(alvo);
    std::string uri;
    GError* erro = nullptr;
    if (texto.starts_with("http://") || texto.starts_with("https://")) {
        uri = texto;
    } else {
        // Relative paths count from the working folder, as the existence check did.
        GFile* arquivo = g_file_new_for_path(texto.c_str());
        gchar* u = g_file_get_uri(arquivo);
        g_object_unref(arquivo);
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
