#pragma once
// Writing the sheets to the folder the person chose: never over an existing
// file, never through a link, readable by the owner only.
#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include <tl/expected.hpp>

#include "contas/cofre/estado.hpp"
#include "contas/ficha/pagina.hpp"
#include "contas/ficha/sistema.hpp"
#include "contas/provas/achado.hpp"

namespace contas {

// Past this many candidate names the folder is taken as full rather than
// searched for ever.
inline constexpr int CANDIDATOS_MAXIMOS = 9999;

// Creates `destino` with its missing parents and writes `html` to the first free
// name of "<base>.html", "<base> (2).html", "<base> (3).html"... Characters that
// cannot stand in a file name become "-". Returns the written file's path.
// A `destino` that is empty, relative or holds a NUL is refused with EINVAL
// before anything is created.
[[nodiscard]] tl::expected<std::filesystem::path, std::error_code> gravar_html(
    std::string_view destino, std::string_view base, std::string_view html,
    const SistemaFicha& sistema = sistema_ficha_real());

// The recovery sheet in `idioma` of the account `id` of the open vault, written
// into `destino`. Holds the vault lock from the look-up to the end of the
// write. The error is a text in `idioma`, or the system's text.
[[nodiscard]] tl::expected<std::string, std::string> gravar_ficha(
    const Estado& estado, CodigoIdioma idioma, std::string_view id, bool com_segredos,
    std::string_view destino, std::span<const Achado> provas,
    std::chrono::year_month_day hoje = hoje_local());

// The emergency sheet in `idioma` of every account of the open vault, written
// into `destino` under the lock as `gravar_ficha` is, with the same error texts.
[[nodiscard]] tl::expected<std::string, std::string> gravar_folha(
    const Estado& estado, CodigoIdioma idioma, std::string_view destino,
    std::chrono::year_month_day hoje = hoje_local());

// The base name of the emergency sheet's file, in `idioma`.
std::string nome_arquivo_folha(CodigoIdioma idioma);

}  // namespace contas
