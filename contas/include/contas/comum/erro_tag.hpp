#pragma once
// Tagged error objects: {"erro":"<case>", then the case's own members}.
//
//     json::Escritor e(saida);
//     e.abrir_objeto();
//     escrever_tag_erro(e, "disco");
//     e.membro("mensagem", texto);
//     e.fechar_objeto();
#include <string_view>

#include "contas/json/escrita.hpp"

namespace contas {

// Adds the member "erro" with the case's name to the object just opened; it
// must come before the case's other members. Cannot fail.
void escrever_tag_erro(json::Escritor& escritor, std::string_view caso);

}  // namespace contas
