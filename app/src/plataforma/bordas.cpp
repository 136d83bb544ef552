#include "app/plataforma/bordas.hpp"

namespace app::plataforma {

std::optional<Borda> borda_em(double x, double y, double largura, double altura, double margem) {
    bool oeste = x < margem;
    bool leste = x >= largura - margem;
    bool norte = y < margem;
    bool sul = y >= altura - margem;
    if (norte && oeste) return Borda::noroeste;
    if (norte && leste) return Borda::nordeste;
    if (sul && oeste) return Borda::sudoeste;
    if (sul && leste) return Borda::sudeste;
    if (norte) return Borda::norte;
    if (sul) return Borda::sul;
    if (oeste) return Borda::oeste;
    if (leste) return Borda::leste;
    return std::nullopt;
}

}  // namespace app::plataforma
