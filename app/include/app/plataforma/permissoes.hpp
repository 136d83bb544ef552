#pragma once
// Which of the window's own operations a page of the program may call. An
// operation is named "<module>|<operation>", as the bridge script sends it.
#include <string>
#include <string_view>
#include <vector>

namespace app::plataforma {

struct Permissoes {
    std::vector<std::string> operacoes;

    bool permite(std::string_view operacao) const;
};

// The refusal of an operation outside the permissions: "<module>.<operation> not allowed".
std::string texto_nao_permitido(std::string_view operacao);

}  // namespace app::plataforma
