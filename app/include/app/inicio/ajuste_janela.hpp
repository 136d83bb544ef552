#pragma once
// Fitting the main window to its monitor once it is open: a window larger than
// the monitor's usable area on either axis is shrunk, axis by axis, to that
// area and centred again; a window that fits is left alone.
#include <optional>

#include "app/plataforma/janela_principal.hpp"

namespace app {

// The size the window must take, or none when it fits (a window exactly as
// large as the area fits). Whole physical pixels.
std::optional<plataforma::Tamanho> tamanho_ajustado(plataforma::Tamanho janela,
                                                    plataforma::Tamanho area);

// The set-up hook. Every failure on the way is dropped silently: the window is
// then left as it is (and is centred only after a size change that succeeded).
void ajustar_janela(plataforma::JanelaPrincipal& janela);

}  // namespace app
