#pragma once
// The scripts the window runs in the program's pages: the bridge placed before
// the page's own scripts, and the calls that hand replies and events to it.
#include <cstdint>
#include <string>
#include <string_view>

namespace app::plataforma {

// The name of the page's message channel (window.webkit.messageHandlers.<name>).
inline constexpr std::string_view NOME_CANAL = "tavrel";
// The attribute that marks an element as the window's drag region.
inline constexpr std::string_view MARCA_ARRASTO = "data-tavrel-drag-region";

// The bridge: window.__TAVREL__ with invoke(command, args), listen(event,
// handler) and operacao(module, operation, args); every message carries `chave`.
std::string script_canal(std::string_view chave);

// Settles call `id` of the current page with a JSON text.
std::string script_resposta(std::uint64_t id, bool aceito, std::string_view json);

// Hands an event with its JSON payload to the page's listeners.
std::string script_evento(std::string_view evento, std::string_view json);

}  // namespace app::plataforma
