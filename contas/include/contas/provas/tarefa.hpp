#pragma once
// The body of a search command on a worker thread, and its progress events.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "contas/provas/busca.hpp"
#include "contas/provas/resultado.hpp"

namespace contas {

// At most one progress event per interval, besides a search's final report.
inline constexpr std::chrono::milliseconds INTERVALO_PROGRESSO{120};
inline constexpr std::string_view EVENTO_BUSCA = "buscando";

using RelogioMonotonico = std::function<std::chrono::steady_clock::time_point()>;
// Sends a named event with a JSON payload to every window; false when it could
// not be delivered.
using EmitirEvento = std::function<bool(std::string_view nome, std::string_view carga)>;

struct EmissorProgresso {
    EmitirEvento emitir;
    RelogioMonotonico relogio;
    // The last emission attempt; starts one second in the past so that a search's
    // first report goes out at once.
    std::chrono::steady_clock::time_point ultima_emissao;

    EmissorProgresso(EmitirEvento emitir_, RelogioMonotonico relogio_);
};

// Sends the report as the event "buscando" when more than INTERVALO_PROGRESSO
// passed since the last attempt (a clock that went back counts as no time), or
// when it is a final report; a failed emission is not retried.
void emitir_progresso(EmissorProgresso& emissor, ProgressoBusca progresso);

struct SaidaBusca {
    ResultadoBusca resultado;
    std::uint64_t total = 0;  // the number of findings
};

// Runs one search with its own emitter, naming findings in `idioma`; owns its
// arguments and releases them when the search returns.
[[nodiscard]] tl::expected<SaidaBusca, ErroBusca> tarefa_buscar_provas(
    EmitirEvento aplicacao, std::vector<std::string> pastas, std::vector<std::string> termos,
    CodigoIdioma idioma, std::shared_ptr<const std::atomic<bool>> cancelada,
    RelogioMonotonico relogio = [] { return std::chrono::steady_clock::now(); },
    const AmbienteBusca& ambiente = {});

}  // namespace contas
