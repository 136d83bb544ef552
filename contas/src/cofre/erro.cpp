/*
 * Turns vault error cases into tag strings and a JSON error object. The object always carries the
 * tag, and adds minimo only for senha_fraca and mensagem only for disco.
 */
#include "contas/cofre/erro.hpp"

#include <array>

#include "contas/comum/erro_tag.hpp"
#include "contas/json/escrita.hpp"

namespace contas {

namespace {

// In the order of the cases.
constexpr std::array<std::string_view, 8> TAGS = {
    "nao_existe",  "ja_existe",  "sem_declaracao",       "senha_errada",
    "senha_fraca", "corrompido", "conta_nao_encontrada", "disco",
};

}  // namespace

// The enum value indexes TAGS directly, so the order of TAGS must follow the cases; a value past
// the eighth makes at() throw std::out_of_range.
std::string_view tag_erro_cofre(CasoErroCofre caso) {
    return TAGS.at(static_cast<std::size_t>(caso));
}

std::string erro_cofre_para_json(ErroCofre erro) {
    std::string saida;
    json::Escritor e(saida);
    e.abrir_objeto();
    escrever_tag_erro(e, tag_erro_cofre(erro.caso));
    if (erro.caso == CasoErroCofre::senha_fraca) e.membro("minimo", erro.minimo);
    if (erro.caso == CasoErroCofre::disco) e.membro("mensagem", erro.mensagem);
    e.fechar_objeto();
    return saida;
}

}  // namespace contas
