#pragma once
// Start-up: the language, the configuration built on a thread of its own, the
// window, the event loop.
#include <optional>

#include "app/plataforma/aplicativo.hpp"

namespace app {

// Runs the program until its window closes and returns its exit code; a fatal
// failure ends the process with 101. Only test programs pass `automacao`.
int iniciar(std::optional<plataforma::Automacao> automacao = std::nullopt);

}  // namespace app
