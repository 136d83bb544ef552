#include <charconv>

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

Valor Valor::de_nulo() {
    return Valor{};
}

Valor Valor::de_booleano(bool b) {
    Valor v;
    v.tipo = Tipo::booleano;
    v.booleano = b;
    return v;
}

Valor Valor::de_texto(std::string s) {
    Valor v;
    v.tipo = Tipo::texto;
    v.texto = std::move(s);
    return v;
}

Valor Valor::de_numero(std::string lexema) {
    Valor v;
    v.tipo = Tipo::numero;
    v.texto = std::move(lexema);
    return v;
}

Valor Valor::de_inteiro(std::uint64_t n) {
    char buf[24];
    auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, n);
    (void)ec;
    return de_numero(std::string(buf, fim));
}

bool operator==(const Valor& a, const Valor& b) {
    return a.tipo == b.tipo && a.booleano == b.booleano && a.texto == b.texto &&
           a.itens == b.itens && a.membros == b.membros;
}

bool operator==(const Membro& a, const Membro& b) {
    return a.nome == b.nome && a.valor == b.valor;
}

}  // namespace contas::json
