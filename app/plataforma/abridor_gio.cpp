#include "abridor_gio.hpp"

#include <gio/gio.h>

#include <cerrno>
#include <memory>
#include <string>

#include "contas/erro_io.hpp"

namespace app::plataforma {

namespace {

struct SoltarGObject {
    void operator()(gpointer p) const { g_object_unref(p); }
};
struct SoltarGFree {
    void operator()(gpointer p) const { g_free(p); }
};
struct SoltarGError {
    void operator()(GError* e) const { g_error_free(e); }
};

}  // namespace

tl::expected<void, std::string> AbridorGio::abrir_no_explorador(std::string_view texto, Alvo alvo) {
    // A C string would end at the NUL and open some other path or address.
    if (texto.find('\0') != std::string_view::npos) {
        return tl::unexpected(
            contas::erro_io_texto(std::make_error_code(std::errc::invalid_argument)));
    }
    std::string alvo_texto(texto);
    std::unique_ptr<char, SoltarGFree> uri;
    if (alvo == Alvo::caminho) {
        std::unique_ptr<GFile, SoltarGObject> arquivo(g_file_new_for_path(alvo_texto.c_str()));
        uri.reset(g_file_get_uri(arquivo.get()));
    } else {
        uri.reset(g_strdup(alvo_texto.c_str()));
    }
    GError* erro_bruto = nullptr;
    if (!g_app_info_launch_default_for_uri(uri.get(), nullptr, &erro_bruto)) {
        std::unique_ptr<GError, SoltarGError> erro(erro_bruto);
        return tl::unexpected(
            std::string(erro ? erro->message : "g_app_info_launch_default_for_uri"));
    }
    return {};
}

}  // namespace app::plataforma
