#pragma once
// Hands a local path or a web address to the desktop's default handler.
#include <string>
#include <string_view>

#include <tl/expected.hpp>

namespace app {

enum class Alvo : unsigned char { caminho, endereco };

class Abridor {
  public:
    virtual ~Abridor() = default;
    // Starts the handler without waiting for it. The error is a text ready to
    // be shown.
    virtual tl::expected<void, std::string> abrir_no_explorador(std::string_view texto,
                                                                Alvo alvo) = 0;
};

}  // namespace app
