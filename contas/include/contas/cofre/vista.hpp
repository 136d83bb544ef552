#pragma once
// What the screens see of the open vault.
#include <optional>
#include <string>
#include <vector>

#include "contas/cofre/conta.hpp"
#include "contas/cofre/gravacao.hpp"

namespace contas {

struct VistaCofre {
    std::string caminho;  // the path as UTF-8, bytes that are not valid shown as U+FFFD
    std::vector<Conta> contas;
    std::optional<std::string> declaracao_em;

    bool operator==(const VistaCofre&) const = default;
};

VistaCofre vista_cofre(const Cofre& cofre);
// Compact JSON: "caminho", "contas", "declaracao_em".
std::string vista_cofre_para_json(VistaCofre vista);

}  // namespace contas
