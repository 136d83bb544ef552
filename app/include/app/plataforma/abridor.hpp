#pragma once
// Showing a local file or folder, or a web address, with the desktop's own
// application for it.
#include <string>
#include <string_view>

#include <tl/expected.hpp>

namespace app::plataforma {

class Abridor {
  public:
    virtual ~Abridor() = default;
    // `alvo` is an absolute local path or an http(s) address, handed to the
    // desktop as one argument, never through a shell. The error is the
    // system's text.
    [[nodiscard]] virtual tl::expected<void, std::string> abrir(std::string_view alvo) = 0;
};

}  // namespace app::plataforma
