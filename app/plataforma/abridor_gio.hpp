#pragma once
// Opening through the desktop's default handlers (GIO): a local path as a
// file:// address, a web address as it is. No shell, no command line.
#include "app/abridor.hpp"

namespace app::plataforma {

class AbridorGio final : public Abridor {
  public:
    tl::expected<void, std::string> abrir_no_explorador(std::string_view texto, Alvo alvo) override;
};

}  // namespace app::plataforma
