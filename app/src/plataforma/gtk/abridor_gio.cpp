#include "app/plataforma/gtk/abridor_gio.hpp"

#include <gio/gio.h>

#include <system_error>

#include "contas/comum/caminho_texto.hpp"
#include "contas/comum/erro_io.hpp"
#include "plataforma/gtk/posse.hpp"

namespace app::plataforma {

tl::expected<void, std::string> AbridorGio::abrir(std::string_view alvo) {
    // A C string would end at the NUL and open some other path or address.
    if (!contas::caminho_utilizavel(alvo)) {
        return tl::unexpected(
            contas::erro_io_texto(std::make_error_code(std::errc::invalid_argument)));
    }
    std::string texto(alvo);
    std::string uri;
    if (texto.starts_with("http://") || texto.starts_with("https://")) {
        uri = texto;
    } else {
        // Relative paths are taken from the current folder, as the path checks do.
        Posse<GFile> arquivo(g_file_new_for_path(texto.c_str()));
        Posse<gchar, g_free> u(g_file_get_uri(arquivo.get()));
        uri = u.get();
    }
    GError* erro = nullptr;
    if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &erro)) {
        std::string msg = erro ? erro->message : "g_app_info_launch_default_for_uri";
        g_clear_error(&erro);
        return tl::unexpected(msg);
    }
    return {};
}

}  // namespace app::plataforma
