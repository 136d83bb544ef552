#pragma once
// The channel between the program's pages and the back end: reads the page's
// messages, refuses what does not come from the program's own pages, checks
// the window's operations against the permissions, hands command calls to the
// shell's handler, and sends replies and events back, always on the main
// thread. Knows nothing of GTK: the window layer supplies how a script runs
// and how work reaches the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/plataforma/comandos.hpp"
#include "app/plataforma/emissor.hpp"
#include "app/plataforma/operacoes_janela.hpp"
#include "app/plataforma/permissoes.hpp"

namespace app::plataforma {

class Canal : public Emissor {
  public:
    // Runs a script in the current page; called on the main thread only.
    using ExecutarScript = std::function<void(std::string script)>;
    // Queues work for the main thread; callable from any thread, also after
    // the bridge is gone.
    using NoPrincipal = std::function<void(std::function<void()>)>;

    struct Configuracao {
        std::string chave;   // the secret each message of the bridge script carries
        std::string origem;  // "tavrel://app": pages under it are the program's own
        Permissoes permissoes;
    };

    Canal(Configuracao configuracao, OperacoesJanela& janela, ExecutarScript executar,
          NoPrincipal no_principal);
    ~Canal() override;
    Canal(const Canal&) = delete;
    Canal& operator=(const Canal&) = delete;

    void definir_manipulador(ManipuladorComandos manipulador);

    // A new page was committed: its listeners start empty and replies meant
    // for the page before are dropped.
    void nova_pagina();

    // A message of the bridge script of the page at `uri_pagina`. Main thread.
    void receber(std::string_view uri_pagina, std::string_view mensagem);

    void emitir(std::string_view evento, std::string json) override;

    // The window operations the bridge knows how to carry out, by the name the
    // bridge script sends. Permissions can only narrow these: a permitted name
    // outside them is still refused.
    static std::vector<std::string_view> operacoes();

  private:
    struct Nucleo;
    std::shared_ptr<Nucleo> nucleo_;
};

// Whether the address lies under the origin ("tavrel://app/..." under "tavrel://app").
bool da_origem(std::string_view uri, std::string_view origem);

}  // namespace app::plataforma
