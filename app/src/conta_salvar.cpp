#include "conta_salvar.hpp"

#include <iterator>
#include <string>

#include "contas/utf8.hpp"

namespace app {

namespace {

constexpr std::size_t TAMANHO_DATA = 10;  // "%Y-%m-%d" of the same reading

}  // namespace

void preparar_candidato(contas::Conta& candidato, const contas::Conta& guardada,
                        std::string_view agora) {
    candidato.criada_em = guardada.criada_em;
    candidato.atualizada_em = std::string(agora);
    if (candidato.checkup != guardada.checkup) {
        candidato.revisado_em = std::string(agora.substr(0, TAMANHO_DATA));
    }
    std::erase_if(candidato.ficha,
                  [](const auto& campo) { return !contas::utf8::preenchido(campo.second); });
}

}  // namespace app
