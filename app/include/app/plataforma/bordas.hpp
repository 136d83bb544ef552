#pragma once
// The frameless window is resized from a thin band along its edges, inside
// the web view that covers it.
#include <optional>

namespace app::plataforma {

enum class Borda { noroeste, norte, nordeste, oeste, leste, sudoeste, sul, sudeste };

// The edge or corner under a point of a surface of that size, or none when the
// point lies more than `margem` pixels inside every edge.
std::optional<Borda> borda_em(double x, double y, double largura, double altura, double margem);

}  // namespace app::plataforma
