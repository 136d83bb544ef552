#include "contas/json.hpp"

namespace contas::json {

std::string Erro::texto() const {
    if (!posicao) return mensagem;
    return mensagem + " at line " + std::to_string(posicao->linha) + " column " +
           std::to_string(posicao->coluna);
}

const Valor* Valor::membro(std::string_view nome) const {
    for (auto m = membros.rbegin(); m != membros.rend(); ++m)
        if (m->nome == nome) return &m->valor;
    return nullptr;
}

bool operator==(const Valor& a, const Valor& b) {
    return a.tipo == b.tipo && a.booleano == b.booleano && a.texto == b.texto &&
           a.itens == b.itens && a.membros == b.membros;
}

bool operator==(const Membro& a, const Membro& b) {
    return a.nome == b.nome && a.valor == b.valor;
}

}  // namespace contas::json
