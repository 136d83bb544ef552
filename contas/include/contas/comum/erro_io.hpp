#pragma once
// The text of an operating-system error, as the screens show it: the
// system's message for the code, then " (os error N)". Safe to call from any
// thread (worker threads report file errors with it).
#include <string>
#include <system_error>

namespace contas {

// From an errno value.
std::string erro_io_texto(int codigo);

// An error of the system's categories reads as above; any other error reads
// as its own message.
std::string erro_io_texto(const std::error_code& erro);

}  // namespace contas
