#pragma once
#include "app/plataforma/abridor.hpp"

namespace app::plataforma {

// Hands the target to the desktop's default application for its kind, as a
// URI (a local path becomes a file URI), with no shell in between.
class AbridorGio : public Abridor {
  public:
    [[nodiscard]] tl::expected<void, std::string> abrir(std::string_view alvo) override;
};

}  // namespace app::plataforma
