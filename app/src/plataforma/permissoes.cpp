/*
 * Checks an operation name against the allowed list by exact match, and words a refusal with each
 * '|' shown as '.'.
 */
#include "app/plataforma/permissoes.hpp"

#include <algorithm>

namespace app::plataforma {

bool Permissoes::permite(std::string_view operacao) const {
    return std::find(operacoes.begin(), operacoes.end(), operacao) != operacoes.end();
}

std::string texto_nao_permitido(std::string_view operacao) {
    std::string nome(operacao);
    std::replace(nome.begin(), nome.end(), '|', '.');
    return nome + " not allowed";
}

}  // namespace app::plataforma
