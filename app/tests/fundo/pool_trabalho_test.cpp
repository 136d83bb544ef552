/*
 * Checks PoolTrabalho, where submeter takes a job and a failure callback, and texts from
 * descricao_panico and descricao_cancelada. The pool runs a job on an idle thread when one exists
 * and otherwise spawns one through its thread factory, which tests can replace. A thread left idle
 * longer than the period given to the constructor exits. When a job throws, or no thread can be
 * made, the callback gets a description numbered in submission order. Destroying the pool waits
 * for running jobs, so anything a job uses must outlive the pool.
 */
#include "app/fundo/pool_trabalho.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/fundo/falha_tarefa.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;

// Waits (bounded) until the condition holds; the pool's threads settle on their own.
template <class F>
bool esperar_ate(F condicao) {
    // The ten-second deadline makes a broken pool fail the test instead of hanging it.
    auto limite = std::chrono::steady_clock::now() + 10s;
    while (!condicao()) {
        if (std::chrono::steady_clock::now() > limite) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The first job blocks its thread on solto, so the second job can only run on a new thread, and
// threads() must be 2.
TEST(PoolTrabalho, UmTrabalhoParadoNaoSeguraOProximo) {
    std::promise<void> soltar;
    auto solto = soltar.get_future().share();
    std::promise<void> primeiro_rodando;
    std::promise<void> segundo;
    // Declared after what its jobs use, so that it joins them before those go.
    PoolTrabalho pool;
    pool.submeter(
        [&] {
            primeiro_rodando.set_value();
            solto.wait();
        },
        [](std::string) {});
    primeiro_rodando.get_future().wait();

    auto feito = segundo.get_future();
    pool.submeter([&] { segundo.set_value(); }, [](std::string) {});
    EXPECT_EQ(feito.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(pool.threads(), 2u);
    // The first job is released so the pool's destructor can join it.
    soltar.set_value();
}

TEST(PoolTrabalho, ThreadOciosaEReaproveitada) {
    std::atomic<int> criadas{0};
    // The factory counts each spawn; three jobs in turn on one reused thread give one spawn.
    PoolTrabalho pool(10s, [&](std::function<void()> corpo) {
        ++criadas;
        return std::thread(std::move(corpo));
    });
    for (int i = 0; i < 3; ++i) {
        std::promise<void> p;
        auto f = p.get_future();
        pool.submeter([&] { p.set_value(); }, [](std::string) {});
        f.wait();
        // Waits until the thread is idle again before the next submission; otherwise the next job
        // could find no idle thread and spawn a second one.
        ASSERT_TRUE(esperar_ate([&] { return pool.ociosas() == 1; }));
    }
    EXPECT_EQ(criadas.load(), 1);
}

TEST(PoolTrabalho, ThreadOciosaTerminaDepoisDoPrazo) {
    std::promise<void> p, q;
    // With a 20 ms idle period, the idle thread exits soon after its job, and threads() falls to
    // 0.
    PoolTrabalho pool(20ms);
    pool.submeter([&] { p.set_value(); }, [](std::string) {});
    p.get_future().wait();
    EXPECT_TRUE(esperar_ate([&] { return pool.threads() == 0; }));
    // And a later job still finds a thread.
    auto f = q.get_future();
    pool.submeter([&] { q.set_value(); }, [](std::string) {});
    EXPECT_EQ(f.wait_for(10s), std::future_status::ready);
}

TEST(PoolTrabalho, FalhasDoTrabalhoViramDescricoesNumeradas) {
    struct Caso {
        std::function<void()> trabalho;
        std::string esperado;
    };
    // Numbers follow the order of submission: the third job throws nothing yet still takes number
    // 3, since the fourth is reported as task 4. A thrown value that is not an exception gives no
    // message part.
    Caso casos[] = {
        {[] { throw std::runtime_error("disco \"cheio\""); },
         "task 1 panicked with message \"disco \\\"cheio\\\"\""},
        {[] { throw 42; }, "task 2 panicked"},
        {[] {}, ""},
        {[] { throw std::logic_error(""); }, "task 4 panicked with message \"\""},
    };
    // The promises outlive the pool: a worker may still be inside set_value when
    // the future is ready.
    std::vector<std::promise<std::string>> promessas(std::size(casos));
    PoolTrabalho pool;
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        auto& caso = casos[i];
        auto& p = promessas[i];
        auto f = p.get_future();
        // terminou is set only if the job ran to its end, so it shows that a throw stopped the job
        // where it was.
        bool terminou = false;
        pool.submeter(
            [&] {
                caso.trabalho();
                terminou = true;
                p.set_value("");
            },
            [&](std::string d) { p.set_value(std::move(d)); });
        // f.get() waits for each job before the next is submitted, which keeps the numbering in
        // the order of the table.
        EXPECT_EQ(f.get(), caso.esperado);
        EXPECT_EQ(terminou, caso.esperado.empty());
    }
}

TEST(PoolTrabalho, SemThreadAFalhaEChamadaNaHora) {
    // The factory always throws system_error with EAGAIN, so the pool can never get a thread.
    PoolTrabalho pool(10s, [](std::function<void()>) -> std::thread {
        throw std::system_error(EAGAIN, std::generic_category());
    });
    std::string descricao;
    bool rodou = false;
    pool.submeter([&] { rodou = true; }, [&](std::string d) { descricao = std::move(d); });
    // The failure callback ran inside submeter itself, so its result can be checked at once, and
    // the job never ran.
    EXPECT_FALSE(rodou);
    // The text is a fixed prefix, the system's message for the code, and the code's number.
    EXPECT_EQ(descricao, std::string("OS can't spawn worker thread: ") + std::strerror(EAGAIN) +
                             " (os error " + std::to_string(EAGAIN) + ")");
}

TEST(PoolTrabalho, DestruirEsperaOTrabalhoEmCurso) {
    std::atomic<bool> terminou{false};
    {
        PoolTrabalho pool;
        std::promise<void> comecou;
        pool.submeter(
            [&] {
                comecou.set_value();
                // The job is still sleeping when the scope closes, so terminou is true afterwards
                // only if the destructor joined it.
                std::this_thread::sleep_for(50ms);
                terminou = true;
            },
            [](std::string) {});
        comecou.get_future().wait();
    }
    EXPECT_TRUE(terminou.load());
}

TEST(DescricaoPanico, EscapaComoUmTextoDeDepuracao) {
    struct Caso {
        std::string mensagem;
        std::string esperado;
    };
    const Caso casos[] = {
        {"simples", "\"simples\""},
        {"a\\b", "\"a\\\\b\""},
        {"linha\nnova\tcom\rretorno", "\"linha\\nnova\\tcom\\rretorno\""},
        {std::string("nul\0fim", 7), "\"nul\\0fim\""},
        {"esc\x1b[0m", "\"esc\\u{1b}[0m\""},
        {"del\x7f", "\"del\\u{7f}\""},
        {"c1\xc2\x85.", "\"c1\\u{85}.\""},
        {"acentuação ✓", "\"acentuação ✓\""},
        {"ruim\xff", "\"ruim\xef\xbf\xbd\""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(descricao_panico(7, c.mensagem), "task 7 panicked with message " + c.esperado)
            << c.mensagem;
    }
    // A cancelled job gets its own text, which has no message part.
    EXPECT_EQ(descricao_cancelada(3), "task 3 was cancelled");
}

}  // namespace
}  // namespace app
