#pragma once
// Running one piece of work on a new thread with a stack of a chosen size and
// waiting for it, the calling thread doing nothing meanwhile.
#include <cstddef>
#include <functional>
#include <string>

#include <tl/expected.hpp>

namespace app {

inline constexpr std::size_t PILHA_CONTEXTO = 8 * 1024 * 1024;

// Runs `trabalho` on a thread with at least `bytes` of stack and returns once
// it has ended. The error (the thread could not be created) is the system's
// text: "<description> (os error N)".
[[nodiscard]] tl::expected<void, std::string> executar_com_pilha(
    std::size_t bytes, const std::function<void()>& trabalho);

// "<strerror text> (os error N)".
std::string texto_erro_sistema(int codigo);

}  // namespace app
