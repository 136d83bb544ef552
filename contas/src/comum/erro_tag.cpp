#include "contas/comum/erro_tag.hpp"

namespace contas {

void escrever_tag_erro(json::Escritor& escritor, std::string_view caso) {
    escritor.membro("erro", caso);
}

}  // namespace contas
