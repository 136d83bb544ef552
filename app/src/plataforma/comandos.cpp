/*
 * Resolvedor hands one answer, accepted or refused with a JSON text, to the delivery function it
 * was built with, and only the first answer; later ones are dropped. Also words the text for an
 * unknown command.
 */
#include "app/plataforma/comandos.hpp"

#include <utility>

#include "contas/json/escrita.hpp"

namespace app::plataforma {

Resolvedor::Resolvedor(Entrega entrega) : estado_(std::make_shared<Estado>()) {
    estado_->entrega = std::move(entrega);
}

void Resolvedor::entregar(bool aceito, std::string json) const {
    // exchange returns the old flag, so any call after the first stops here.
    if (!estado_ || estado_->feito.exchange(true)) return;
    if (estado_->entrega) estado_->entrega(aceito, std::move(json));
}

void Resolvedor::aceitar(std::string json) const {
    entregar(true, std::move(json));
}

void Resolvedor::recusar(std::string json) const {
    entregar(false, std::move(json));
}

void Resolvedor::recusar_texto(std::string_view texto) const {
    entregar(false, contas::json::texto_json(texto));
}

bool Resolvedor::resolvido() const {
    return estado_ && estado_->feito.load();
}

std::string texto_comando_inexistente(std::string_view comando) {
    return "Command " + std::string(comando) + " not found";
}

}  // namespace app::plataforma
