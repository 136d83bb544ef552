#pragma once
// A file compiled into the program by the build (see tools/embutir.cpp).
#include <cstddef>
#include <string_view>

namespace contas::recursos {

struct Recurso {
    std::string_view nome;   // path relative to the folder it was taken from
    std::string_view bytes;  // the file's bytes, exactly
};

}  // namespace contas::recursos
