#include "app/inicio/ajuste_janela.hpp"

#include <algorithm>

namespace app {

std::optional<plataforma::Tamanho> tamanho_ajustado(plataforma::Tamanho janela,
                                                    plataforma::Tamanho area) {
    if (janela.largura <= area.largura && janela.altura <= area.altura) return std::nullopt;
    return plataforma::Tamanho{std::min(janela.largura, area.largura),
                               std::min(janela.altura, area.altura)};
}

void ajustar_janela(plataforma::JanelaPrincipal& janela) {
    auto area = janela.area_trabalho();
    if (!area) return;
    auto tamanho = janela.tamanho_externo();
    if (!tamanho) return;
    auto novo = tamanho_ajustado(*tamanho, *area);
    if (!novo) return;
    if (janela.definir_tamanho(*novo)) janela.centralizar();
}

}  // namespace app
