/*
 * Runs one evidence search for the application: the folder names become paths, progress goes out
 * through a throttled emitter, and the finds come back with their count. The monotonic clock
 * spaces out progress events, but a progress with an empty atual is always sent.
 */
#include "contas/provas/tarefa.hpp"

#include <filesystem>

#include "contas/json/escrita.hpp"

namespace contas {

EmissorProgresso::EmissorProgresso(EmitirEvento emitir_, RelogioMonotonico relogio_)
    : emitir(std::move(emitir_)),
      relogio(std::move(relogio_)),
      ultima_emissao(relogio() - std::chrono::seconds(1)) {}

void emitir_progresso(EmissorProgresso& emissor, ProgressoBusca progresso) {
    const auto agora = emissor.relogio();
    // A clock reading not after the last emission counts as no time passed, so the subtraction
    // never goes negative.
    const auto passado =
        agora > emissor.ultima_emissao
            ? std::chrono::duration_cast<std::chrono::milliseconds>(agora - emissor.ultima_emissao)
            : std::chrono::milliseconds(0);
    // Progress inside the interval is dropped unless its atual is empty, so that state always
    // reaches the listener.
    if (passado <= INTERVALO_PROGRESSO && !progresso.atual.empty()) return;
    std::string carga;
    json::Escritor(carga).valor(progresso);
    // Nobody may be listening (no window open): the search goes on all the same.
    if (emissor.emitir) (void)emissor.emitir(EVENTO_BUSCA, carga);
    // The clock is read again after emitting, so the time spent in emitir counts toward the next
    // interval.
    emissor.ultima_emissao = emissor.relogio();
}

tl::expected<SaidaBusca, ErroBusca> tarefa_buscar_provas(
    EmitirEvento aplicacao, std::vector<std::string> pastas, std::vector<std::string> termos,
    CodigoIdioma idioma, std::shared_ptr<const std::atomic<bool>> cancelada,
    RelogioMonotonico relogio, const AmbienteBusca& ambiente) {
    std::vector<std::filesystem::path> caminhos(pastas.begin(), pastas.end());
    // Frees the strings once they are copied into paths.
    pastas = {};
    EmissorProgresso emissor(std::move(aplicacao), std::move(relogio));
    auto resultado = procurar_provas(
        caminhos, termos, idioma, *cancelada,
        [&emissor](ProgressoBusca p) { emitir_progresso(emissor, std::move(p)); }, ambiente);
    if (!resultado) return tl::unexpected(resultado.error());
    const std::uint64_t total = resultado->achados.size();
    return SaidaBusca{std::move(*resultado), total};
}

}  // namespace contas
