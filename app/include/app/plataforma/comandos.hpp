#pragma once
// The seam through which the page's command calls reach the shell.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "contas/json/leitura.hpp"

namespace app::plataforma {

// Settles one call of the page, exactly once: the first of `aceitar`,
// `recusar` or `recusar_texto`, from any copy and any thread, is delivered (on
// the main thread) and every later one is dropped.
class Resolvedor {
  public:
    // aceito: whether the call resolves (true) or is refused (false); json: the
    // value, one JSON text.
    using Entrega = std::function<void(bool aceito, std::string json)>;

    Resolvedor() = default;
    explicit Resolvedor(Entrega entrega);

    // The reply, one JSON text (the page receives it parsed).
    void aceitar(std::string json) const;
    // The refusal, one JSON text: an object tagged by "erro", or a string.
    void recusar(std::string json) const;
    // A refusal that is a plain text; sent as one JSON string.
    void recusar_texto(std::string_view texto) const;
    bool resolvido() const;

  private:
    struct Estado {
        std::atomic<bool> feito{false};
        Entrega entrega;
    };
    void entregar(bool aceito, std::string json) const;
    std::shared_ptr<Estado> estado_;
};

// One call of a command by the page.
struct Chamada {
    std::string comando;
    contas::json::Valor args;  // normalised as contas::json::ler_argumentos leaves it
    Resolvedor resolver;
};

// Says whether it takes the call; a call not taken is refused with
// "Command <name> not found". A taken call must be settled through its
// `resolver`, at once or later from any thread.
using ManipuladorComandos = std::function<bool(Chamada)>;

// The refusal of a call that no handler takes.
std::string texto_comando_inexistente(std::string_view comando);

}  // namespace app::plataforma
