#pragma once
// The one test every path (or address to open) that arrives as text, such as
// a command's argument, passes before it reaches the file system or a C call.
#include <string_view>

namespace contas {

// Whether a path text can name a file. The system calls read a path up to
// its first NUL, so a text holding one would act on another path than the one
// sent (a shorter one, often a folder above it): such a text names nothing,
// and each caller refuses or passes it over in its own way.
inline bool caminho_utilizavel(std::string_view texto) {
    return texto.find('\0') == std::string_view::npos;
}

}  // namespace contas
