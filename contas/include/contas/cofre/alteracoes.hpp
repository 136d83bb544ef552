#pragma once
// The changes the screens make to the open vault: adding, saving and removing
// an account, and recording the declaration. Each is written to the file at
// once. Every function here is called with the vault borrowed from the locked
// slot.
#include <string_view>

#include <tl/expected.hpp>

#include "contas/cofre/conta.hpp"
#include "contas/cofre/erro.hpp"
#include "contas/cofre/gravacao.hpp"
#include "contas/cofre/sistema.hpp"

namespace contas {

// Gives the account a fresh random id and the current time, appends and saves.
// A failed save keeps the account in memory.
[[nodiscard]] tl::expected<Conta, ErroCofre> adicionar_conta(
    Cofre& cofre, Conta conta, const SistemaCofre& sistema = sistema_real());
// Replaces the stored account of the same id with `conta` (see
// preparar_candidato) and saves. A failed save keeps the change in memory.
[[nodiscard]] tl::expected<Conta, ErroCofre> salvar_conta(
    Cofre& cofre, Conta conta, const SistemaCofre& sistema = sistema_real());
[[nodiscard]] tl::expected<void, ErroCofre> remover_conta(
    Cofre& cofre, std::string_view id, const SistemaCofre& sistema = sistema_real());
[[nodiscard]] tl::expected<void, ErroCofre> registrar_declaracao(
    Cofre& cofre, const SistemaCofre& sistema = sistema_real());

// How an edited account replaces the stored one: keeps the stored creation
// time, stamps the update with `agora` ("%Y-%m-%dT%H:%M:%S"), dates the review
// with agora's day when the check-up answers changed, and drops sheet fields
// left blank.
void preparar_candidato(Conta& candidato, const Conta& guardada, std::string_view agora);

}  // namespace contas
