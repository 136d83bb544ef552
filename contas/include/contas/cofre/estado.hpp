#pragma once
// The process-wide state the shell keeps for the program's whole life.
#include <atomic>
#include <memory>
#include <optional>

#include "contas/cofre/gravacao.hpp"
#include "contas/comum/trava.hpp"

namespace contas {

using CofreAberto = std::shared_ptr<TravaEnvenenavel<std::optional<Cofre>>>;

struct Estado {
    CofreAberto cofre_aberto = std::make_shared<TravaEnvenenavel<std::optional<Cofre>>>();
    std::shared_ptr<std::atomic<bool>> busca_cancelada = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace contas
