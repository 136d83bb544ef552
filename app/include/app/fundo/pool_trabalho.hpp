#pragma once
// The blocking workers of the background commands. A job never waits for a
// thread: when none is idle a new one is started, so a long proof search can
// not hold back a vault command. Idle threads end on their own after a while.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace app {

class PoolTrabalho {
  public:
    using Trabalho = std::function<void()>;
    // Told why a job did not complete: it left by an exception, it was dropped
    // before it ran, or no thread could be started for it.
    using Falha = std::function<void(std::string descricao)>;
    // How a thread is started; tests replace it to make starting fail.
    using CriarThread = std::function<std::thread(std::function<void()>)>;

    static constexpr std::chrono::seconds OCIOSO_MAXIMO{10};

    explicit PoolTrabalho(std::chrono::milliseconds ocioso_maximo = OCIOSO_MAXIMO,
                          CriarThread criar = nullptr);
    // Waits for the jobs still running; jobs submitted afterwards are dropped.
    ~PoolTrabalho();
    PoolTrabalho(const PoolTrabalho&) = delete;
    PoolTrabalho& operator=(const PoolTrabalho&) = delete;

    // Runs the job on an idle thread or on a new one. Exactly one of the two
    // functions ends up called, on the job's thread or, when no thread could be
    // started, on the caller's.
    void submeter(Trabalho trabalho, Falha falha);

    // Threads alive now, idle or busy, and the idle ones among them.
    std::size_t threads() const;
    std::size_t ociosas() const;

  private:
    struct Job {
        std::uint64_t numero;
        Trabalho trabalho;
        Falha falha;
    };

    void laco(Job primeiro);
    static void executar(Job& job);
    void recolher_terminadas(std::unique_lock<std::mutex>& trava);

    std::chrono::milliseconds ocioso_maximo_;
    CriarThread criar_;
    mutable std::mutex mutex_;
    std::condition_variable sinal_;
    std::deque<Job> fila_;
    std::size_t ociosos_ = 0;  // waiting threads not yet promised a job
    bool encerrando_ = false;
    std::uint64_t proximo_numero_ = 1;
    std::map<std::thread::id, std::thread> vivas_;
    std::vector<std::thread> terminadas_;
};

}  // namespace app
