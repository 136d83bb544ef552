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
[[nodiscard]] tl::expected<Conta, ErroCofre> adicionar_conta(Cofre& cofre, Conta conta,
                                               const SistemaCofre& sistema = sistema_real());
// Replaces the stored account of the same id with `conta` (see
// preparar_candidato) and saves. A failed save keeps the change in memory.
[[nodiscard]] tl::expected<Conta, ErroCofre> salvar_conta(Cofre& cofre, Conta conta,
                                            const SistemaCofre& sistema = sistema_real());
[[nodiscard]] tl::expected<void, ErroCofre> remover_conta(Cofre& cofre, std::string_view id,
                                            const SistemaCofre& sistema = sistema_real());
[[nodiscard]] tl::expected<void, ErroCofre> registrar_declaracao(Cofre& cofre,
                                                   const SistemaCofre& sistema = sistema_real());

// How an edited account replaces the stored one: keeps the stored creation
// time, stamps the update with `agora` ("%Y-%m-%dT%H:%M:%S"), dates the review
// with agora's day when the check-up answers changed, and drops sheet fields
// left blank.
void preparar_candidato(Conta& candidato, const Conta& guardada, std::string_view agora);

}  // namespace contas
