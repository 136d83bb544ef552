#pragma once
// The fixed description of the program that the window layer runs: who it is,
// its one window, the policy of its pages, the served frontend, its icon and
// the window operations its pages may call.
#include <functional>
#include <string>

#include <tl/expected.hpp>

#include "app/plataforma/contexto.hpp"

namespace app {

inline constexpr std::string_view NOME_PRODUTO = "Tavrel Account Recovery";
inline constexpr std::string_view PROGRAMA = "tavrel-account-recovery";
inline constexpr std::string_view IDENTIFICADOR = "com.tavrel.recovery";

inline constexpr int LARGURA_JANELA = 1280;
inline constexpr int ALTURA_JANELA = 800;
inline constexpr int LARGURA_MINIMA = 1024;
inline constexpr int ALTURA_MINIMA = 560;

// Only the operations the screens use: the progress subscription, the window
// buttons, the title bar's dragging and double click, the open and save dialogs.
// The bridge carries out exactly these (plataforma::Canal::operacoes()), and
// the bridge script and the page's plataforma/janela.js and dialogo.js send
// exactly these; a test holds the four together, since a name that drifts in
// one of them only shows as a refusal at run time.
inline constexpr std::string_view OPERACOES_PERMITIDAS[] = {
    "event|listen",
    "event|unlisten",
    "window|minimize",
    "window|toggle_maximize",
    "window|close",
    "window|start_dragging",
    "window|internal_toggle_maximize",
    "dialog|open",
    "dialog|save",
};

// Built once, before the window opens. An error is a failure of the build
// itself (a frontend table without its start page).
[[nodiscard]] tl::expected<plataforma::Contexto, std::string> gerar_contexto();

using GerarContexto = std::function<tl::expected<plataforma::Contexto, std::string>()>;

// The routine of the configuration thread: runs `gerar` and hands back either
// the context or the failure's report, also when the failure escapes as an
// exception (which would otherwise end the whole process from that thread).
[[nodiscard]] tl::expected<plataforma::Contexto, std::string> thread_contexto(
    const GerarContexto& gerar = gerar_contexto);

}  // namespace app
