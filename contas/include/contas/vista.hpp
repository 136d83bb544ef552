#pragma once
// What the screens see of the open vault, and the changes they make to it.
// Every function here is called with the vault borrowed from the locked slot.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "contas/cofre.hpp"
#include "contas/conta.hpp"
#include "contas/erro_cofre.hpp"
#include "contas/sistema_cofre.hpp"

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

// Gives the account a fresh random id and the current time, appends and saves.
// A failed save keeps the account in memory.
tl::expected<Conta, ErroCofre> adicionar_conta(Cofre& cofre, Conta conta,
                                               const SistemaCofre& sistema = sistema_real());
tl::expected<void, ErroCofre> remover_conta(Cofre& cofre, std::string_view id,
                                            const SistemaCofre& sistema = sistema_real());
tl::expected<void, ErroCofre> registrar_declaracao(Cofre& cofre,
                                                   const SistemaCofre& sistema = sistema_real());

}  // namespace contas
