#pragma once
// What the set-up hook may ask of the main window once it exists.
#include <cstdint>
#include <optional>

namespace app::plataforma {

// Physical pixels.
struct Tamanho {
    std::uint32_t largura = 0;
    std::uint32_t altura = 0;
    friend bool operator==(const Tamanho&, const Tamanho&) = default;
};

class JanelaPrincipal {
  public:
    virtual ~JanelaPrincipal() = default;
    // The usable area of the window's current monitor (without docked bars);
    // none when the monitor is unknown.
    [[nodiscard]] virtual std::optional<Tamanho> area_trabalho() = 0;
    // The window's size with its frame; none when it cannot be told.
    [[nodiscard]] virtual std::optional<Tamanho> tamanho_externo() = 0;
    // Whether the new size was accepted.
    [[nodiscard]] virtual bool definir_tamanho(Tamanho tamanho) = 0;
    // Centres the window on the usable area of its monitor.
    virtual void centralizar() = 0;
};

}  // namespace app::plataforma
