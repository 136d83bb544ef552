#include "comandos/respostas.hpp"

#include <utility>

#include "contas/comum/memoria_segura.hpp"
#include "contas/comum/utf8.hpp"
#include "contas/json/escrita.hpp"

namespace app {

contas::json::Argumentos argumentos(const Chamada& chamada) {
    return contas::json::Argumentos(chamada.comando, chamada.args);
}

std::string texto_caminho(const std::filesystem::path& caminho) {
    return contas::utf8::decodificar(caminho.native());
}

void resolver_nulo(Chamada& chamada) {
    chamada.resolver.aceitar("null");
}

void resolver_texto(Chamada& chamada, std::string_view texto) {
    chamada.resolver.aceitar(contas::json::texto_json(texto));
}

void recusar_texto(Chamada& chamada, std::string_view texto) {
    chamada.resolver.recusar_texto(texto);
}

void recusar_cofre(Chamada& chamada, contas::ErroCofre erro) {
    chamada.resolver.recusar(contas::erro_cofre_para_json(std::move(erro)));
}

void apagar_argumento(Chamada& chamada, std::string_view chave) {
    for (auto& membro : chamada.args.membros) {
        if (membro.nome == chave && membro.valor.eh_texto())
            contas::apagar_texto(membro.valor.texto);
    }
}

}  // namespace app
