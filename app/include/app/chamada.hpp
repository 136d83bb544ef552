#pragma once
// One call of the screens: a command name, its argument body and the way to
// answer it. Whoever holds the call answers it, once; it can be moved to a
// background job but never copied, so two holders can not both answer.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "contas/json.hpp"

namespace app {

enum class Desfecho : std::uint8_t { resolvida, rejeitada };

// Receives the call's outcome: a JSON text that resolves it, or the JSON value
// (as compact text) that rejects it. May be called from any thread.
using Responder = std::function<void(Desfecho desfecho, std::string json)>;

class Chamada {
  public:
    Chamada(std::string comando, contas::json::Valor args, Responder responder)
        : comando_(std::move(comando)), args_(std::move(args)), responder_(std::move(responder)) {}
    // A call that carried raw bytes instead of a JSON body: it has no keys.
    static Chamada de_bytes(std::string comando, Responder responder) {
        Chamada c(std::move(comando), contas::json::Valor{}, std::move(responder));
        c.bytes_ = true;
        return c;
    }
    Chamada(Chamada&&) noexcept = default;
    Chamada& operator=(Chamada&&) noexcept = default;
    Chamada(const Chamada&) = delete;
    Chamada& operator=(const Chamada&) = delete;

    const std::string& comando() const { return comando_; }
    bool corpo_de_bytes() const { return bytes_; }
    const contas::json::Valor& args() const { return args_; }
    // Mutable so that a secret can be wiped in place once it has been read.
    contas::json::Valor& args() { return args_; }

    void resolver(std::string json) { responder(Desfecho::resolvida, std::move(json)); }
    void rejeitar(std::string json) { responder(Desfecho::rejeitada, std::move(json)); }
    bool pendente() const { return static_cast<bool>(responder_); }

  private:
    void responder(Desfecho desfecho, std::string json) {
        Responder r = std::exchange(responder_, nullptr);
        if (r) r(desfecho, std::move(json));
    }

    std::string comando_;
    contas::json::Valor args_;
    Responder responder_;
    bool bytes_ = false;
};

}  // namespace app
