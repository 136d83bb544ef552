#pragma once
// How a background job that did not complete is described to the screens.
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace app {

// A job that left by an exception carrying a text: the text is quoted, with
// quotes, backslashes and control characters escaped.
std::string descricao_panico(std::uint64_t numero, std::string_view mensagem);
// A job that left by something that carries no text.
std::string descricao_panico(std::uint64_t numero);
// A job dropped before it ran.
std::string descricao_cancelada(std::uint64_t numero);
// No thread could be started for the job.
std::string descricao_sem_thread(std::error_code erro);
std::string descricao_sem_thread(std::string_view motivo);

}  // namespace app
