#pragma once
// A mutual-exclusion lock that remembers a holder who left by an exception.
// The mark is never cleared: every later locking still gets the lock, and
// reports the mark, so that the caller can refuse to trust what it guards.
#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace contas {

inline constexpr std::string_view TEXTO_TRAVA_ENVENENADA =
    "poisoned lock: another task failed inside";

template <class T>
class TravaEnvenenavel {
  public:
    class Guarda {
      public:
        Guarda(Guarda&& o) noexcept
            : trava_(std::exchange(o.trava_, nullptr)), excecoes_(o.excecoes_) {}
        Guarda& operator=(Guarda&&) = delete;
        Guarda(const Guarda&) = delete;
        ~Guarda() { soltar(); }

        T& operator*() const { return trava_->valor_; }
        T* operator->() const { return &trava_->valor_; }
        // Whether the lock was poisoned when it was obtained (or since).
        bool envenenada() const { return trava_->envenenada_.load(); }
        // Releases the lock now; poisons it if this thread is unwinding an exception
        // that started while it was held.
        void soltar() {
            if (!trava_) return;
            if (std::uncaught_exceptions() > excecoes_) trava_->envenenada_.store(true);
            trava_->mutex_.unlock();
            trava_ = nullptr;
        }

        // Releases the guard of a poisoned lock (the mark stays, and is set
        // again if this thread is itself failing) and gives the text of the case.
        // Found by argument-dependent lookup: erro_trava_texto(std::move(guarda)).
        friend std::string erro_trava_texto(Guarda guarda) {
            guarda.soltar();
            return std::string(TEXTO_TRAVA_ENVENENADA);
        }

      private:
        friend class TravaEnvenenavel;
        explicit Guarda(TravaEnvenenavel* t) : trava_(t), excecoes_(std::uncaught_exceptions()) {}
        TravaEnvenenavel* trava_;
        int excecoes_;
    };

    TravaEnvenenavel() = default;
    explicit TravaEnvenenavel(T valor) : valor_(std::move(valor)) {}
    TravaEnvenenavel(const TravaEnvenenavel&) = delete;
    TravaEnvenenavel& operator=(const TravaEnvenenavel&) = delete;

    Guarda travar() {
        mutex_.lock();
        return Guarda(this);
    }
    bool envenenada() const { return envenenada_.load(); }
    // For tests and for a holder that fails without an exception.
    void envenenar() { envenenada_.store(true); }

  private:
    std::mutex mutex_;
    std::atomic<bool> envenenada_{false};
    T valor_{};
};

// The same, naming the guarded type: erro_trava_texto<T>(std::move(guarda)).
template <class T>
std::string erro_trava_texto(typename TravaEnvenenavel<T>::Guarda guarda) {
    guarda.soltar();
    return std::string(TEXTO_TRAVA_ENVENENADA);
}

}  // namespace contas
