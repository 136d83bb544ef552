/*
 * Tests how progress events are throttled and the task wrapper around the search. Cena gives
 * EmissorProgresso a send callback that records each payload and the fake time, plus a clock the
 * test moves by hand. A report goes out only once more than 120 whole milliseconds have passed
 * since the last attempt, while one with an empty current path always goes. A clock that moves
 * back counts as no time passed, and a failed send still restarts the interval.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "contas/provas/tarefa.hpp"
#include "provas/apoio.hpp"

namespace contas {
namespace {

using namespace std::chrono_literals;
using Instante = std::chrono::steady_clock::time_point;

// A clock the test moves by hand, and a window that records what reaches it.
struct Cena {
    // An hour past Instante{}, so the 10 s step back in RelogioQueVoltaContaComoZero stays after
    // Instante{}.
    Instante agora = Instante{} + 1h;
    // Returned by the send callback; false makes that send fail.
    bool entrega = true;
    std::vector<std::string> eventos;
    std::vector<Instante> instantes;

    EmissorProgresso emissor() {
        return EmissorProgresso(
            [this](std::string_view nome, std::string_view carga) {
                EXPECT_EQ(nome, "buscando");
                eventos.emplace_back(carga);
                instantes.push_back(agora);
                return entrega;
            },
            [this] { return agora; });
    }
};

ProgressoBusca relato(std::string atual) {
    return {3, 2, std::move(atual)};
}

TEST(ProvasTarefa, PrimeiroRelatoSaiLogo) {
    Cena c;
    auto e = c.emissor();
    // Even 3 ms after the emitter is made, the first report goes out at once.
    c.agora += 3ms;
    emitir_progresso(e, relato("a.txt"));
    ASSERT_EQ(c.eventos.size(), 1u);
    EXPECT_EQ(c.eventos[0], R"({"arquivos":3,"lidos":2,"atual":"a.txt"})");
}

TEST(ProvasTarefa, IntervaloDe120ms) {
    Cena c;
    auto e = c.emissor();
    emitir_progresso(e, relato("1"));
    c.agora += 120ms + 900us;  // 120.9 ms counts as 120
    emitir_progresso(e, relato("2"));
    EXPECT_EQ(c.eventos.size(), 1u);
    c.agora += 100us;  // 121 ms since the last emission
    emitir_progresso(e, relato("3"));
    EXPECT_EQ(c.eventos.size(), 2u);
    c.agora += 1ms;
    emitir_progresso(e, relato(""));  // the final report always goes
    ASSERT_EQ(c.eventos.size(), 3u);
    EXPECT_EQ(c.eventos[2], R"({"arquivos":3,"lidos":2,"atual":""})");
}

TEST(ProvasTarefa, RelogioQueVoltaContaComoZero) {
    Cena c;
    auto e = c.emissor();
    emitir_progresso(e, relato("1"));
    // Going back 10 s does not move the last send time; only 120 ms net have passed after the next
    // step, and 121 ms after the one after it.
    c.agora -= 10s;
    emitir_progresso(e, relato("2"));
    EXPECT_EQ(c.eventos.size(), 1u);
    c.agora += 10s + 120ms;
    emitir_progresso(e, relato("3"));
    EXPECT_EQ(c.eventos.size(), 1u);
    c.agora += 1ms;
    emitir_progresso(e, relato("4"));
    EXPECT_EQ(c.eventos.size(), 2u);
}

TEST(ProvasTarefa, EmissaoQueFalhaTambemMarcaAHora) {
    Cena c;
    auto e = c.emissor();
    c.entrega = false;
    emitir_progresso(e, relato("1"));
    c.entrega = true;
    // 100 ms after a failed send is still too soon, which shows the failed attempt set the time.
    c.agora += 100ms;
    emitir_progresso(e, relato("2"));
    EXPECT_EQ(c.eventos.size(), 1u);
    c.agora += 21ms;
    emitir_progresso(e, relato("3"));
    EXPECT_EQ(c.eventos.size(), 2u);
}

TEST(ProvasTarefa, TarefaDevolveResultadoETotal) {
    teste::PastaTemporaria p;
    p.escrever("a.txt", "ana@example.com");
    p.escrever("b.txt", "ana@example.com");
    Cena c;
    auto cancelada = std::make_shared<std::atomic<bool>>(false);
    auto saida = tarefa_buscar_provas(
        [&](std::string_view, std::string_view carga) {
            c.eventos.emplace_back(carga);
            return true;
        },
        {p.raiz().string()}, {"ana@example.com"}, "pt-BR", cancelada, [&] { return c.agora; });
    ASSERT_TRUE(saida);
    // Both files were counted, and both matched the single term.
    EXPECT_EQ(saida->total, 2u);
    EXPECT_EQ(saida->resultado.achados.size(), 2u);
    // The first file's report at once, the final one although no time passed.
    ASSERT_EQ(c.eventos.size(), 2u);
    EXPECT_EQ(c.eventos[1], R"({"arquivos":2,"lidos":2,"atual":""})");
}

TEST(ProvasTarefa, BuscaCanceladaNaoMandaRelatoFinal) {
    teste::PastaTemporaria p;
    p.escrever("a.txt", "ana@example.com");
    p.escrever("b.txt", "ana@example.com");
    auto cancelada = std::make_shared<std::atomic<bool>>(false);
    std::vector<std::string> eventos;
    auto saida = tarefa_buscar_provas(
        [&](std::string_view, std::string_view carga) {
            eventos.emplace_back(carga);
            // Raising the flag inside the first report stops the search before the second file, so
            // the result is cancelado and no final report goes out.
            cancelada->store(true);
            return true;
        },
        {p.raiz().string()}, {"ana@example.com"}, "pt-BR", cancelada);
    EXPECT_EQ(saida, tl::unexpected(ErroBusca::cancelado));
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos[0].find(R"("atual":"")"), std::string::npos);
}

TEST(ProvasTarefa, SemArquivoAceitoSoORelatoFinal) {
    teste::PastaTemporaria p;
    auto cancelada = std::make_shared<std::atomic<bool>>(false);
    std::vector<std::string> eventos;
    auto saida = tarefa_buscar_provas(
        [&](std::string_view, std::string_view carga) {
            eventos.emplace_back(carga);
            // The callback refuses every event. The empty folder still yields exactly one final
            // report with zero counts, and the search succeeds.
            return false;
        },
        {p.raiz().string()}, {"ana@example.com"}, "pt-BR", cancelada);
    ASSERT_TRUE(saida);
    EXPECT_EQ(saida->total, 0u);
    EXPECT_EQ(eventos, std::vector<std::string>{R"({"arquivos":0,"lidos":0,"atual":""})"});
}

}  // namespace
}  // namespace contas
