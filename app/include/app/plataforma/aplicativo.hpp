#pragma once
// The program's one window with its web view, as the shell sees it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tl/expected.hpp>

#include "app/plataforma/abridor.hpp"
#include "app/plataforma/comandos.hpp"
#include "app/plataforma/contexto.hpp"
#include "app/plataforma/emissor.hpp"
#include "app/plataforma/janela_principal.hpp"

namespace app::plataforma {

// The program's own origin: its pages are served under it and only they get
// the bridge.
inline constexpr std::string_view ESQUEMA = "tavrel";
inline constexpr std::string_view ORIGEM = "tavrel://app";

class Aplicativo {
  public:
    // Called once, on the main thread, right after the window has opened.
    using GanchoInicio = std::function<void(JanelaPrincipal&)>;

    virtual ~Aplicativo() = default;
    // Live until the program ends; callable from any thread.
    virtual Emissor& emissor() = 0;
    virtual Abridor& abridor() = 0;
    virtual void definir_manipulador(ManipuladorComandos manipulador) = 0;
    virtual void definir_gancho_inicio(GanchoInicio gancho) = 0;
    // Opens the window and runs the event loop until the window is closed;
    // returns the exit code of a normal end, 0.
    virtual int executar() = 0;
};

// For test programs only, never set by the program itself: the window may be
// driven by a WebDriver session (one session, always this window), and the
// native dialogs, when answers are given, are answered from them instead of
// shown.
struct Automacao {
    std::string nome_navegador;  // the name the session is matched by
    // In order of the dialogs; an empty answer is a cancelled dialog, and so
    // is every dialog after the last answer.
    std::optional<std::vector<std::vector<std::string>>> respostas_dialogos;
    // Placed in the program's pages before their own scripts, after the bridge.
    std::string script_inicio;
};

// Connects to the display and builds the window from the context; the error
// says why the window cannot exist (no display, for one).
[[nodiscard]] tl::expected<std::unique_ptr<Aplicativo>, std::string> criar_aplicativo(
    Contexto contexto, std::optional<Automacao> automacao = std::nullopt);

}  // namespace app::plataforma
