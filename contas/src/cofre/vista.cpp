#include "contas/cofre/vista.hpp"

#include "contas/comum/utf8.hpp"
#include "contas/json/escrita.hpp"

namespace contas {

VistaCofre vista_cofre(const Cofre& cofre) {
    return VistaCofre{utf8::decodificar(cofre.caminho.native()), cofre.conteudo.contas,
                      cofre.conteudo.declaracao_em};
}

std::string vista_cofre_para_json(VistaCofre vista) {
    std::string saida;
    json::Escritor e(saida);
    e.abrir_objeto()
        .membro("caminho", vista.caminho)
        .membro("contas", vista.contas)
        .membro("declaracao_em", vista.declaracao_em)
        .fechar_objeto();
    return saida;
}

}  // namespace contas
