#pragma once
// The process-wide state the shell keeps for the program's whole life.
#include <atomic>
#include <memory>
#include <optional>

#include <tl/expected.hpp>

#include "contas/cofre/erro.hpp"
#include "contas/cofre/gravacao.hpp"
#include "contas/comum/trava.hpp"

namespace contas {

using CofreAberto = std::shared_ptr<TravaEnvenenavel<std::optional<Cofre>>>;
using GuardaCofre = TravaEnvenenavel<std::optional<Cofre>>::Guarda;

struct Estado {
    CofreAberto cofre_aberto = std::make_shared<TravaEnvenenavel<std::optional<Cofre>>>();
    std::shared_ptr<std::atomic<bool>> busca_cancelada = std::make_shared<std::atomic<bool>>(false);
};

// Locks the slot of the open vault for a look at it or a change: the guard
// while a vault is open; else, the lock already released, "disco" with the
// poisoned-lock text or "nao_existe".
[[nodiscard]] tl::expected<GuardaCofre, ErroCofre> travar_cofre_aberto(
    const CofreAberto& cofre_aberto);

// A poisoned lock as a vault error: "disco" with the poisoned-lock text.
ErroCofre erro_cofre_envenenado(GuardaCofre guarda);

}  // namespace contas
