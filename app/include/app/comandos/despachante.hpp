#pragma once
// The single door from the screens to the back end: a call names one of the
// seventeen commands, which reads its arguments and answers it, at once or
// from a background job.
#include <optional>
#include <string>
#include <string_view>

#include "app/fundo/pool_trabalho.hpp"
#include "app/plataforma/abridor.hpp"
#include "app/plataforma/comandos.hpp"
#include "app/plataforma/emissor.hpp"
#include "contas/cofre/caminhos.hpp"
#include "contas/cofre/estado.hpp"
#include "contas/cofre/sistema.hpp"
#include "contas/cofre/tarefas.hpp"

namespace app {

// The product web site's base address, as the build was configured.
std::string_view site_produto();

// What the commands reach beyond their arguments. Everything here must outlive
// the background jobs: the pool's destructor waits for them.
struct Servicos {
    contas::Estado& estado;
    PoolTrabalho& pool;
    plataforma::Emissor& eventos;
    plataforma::Abridor& abridor;
    std::string_view site = site_produto();
    contas::LerVariavel ambiente = contas::ler_ambiente;
    const contas::SistemaCofre* sistema = &contas::sistema_real();
    contas::CustoKdf custo_cofre_novo{};
};

// Gives false, without answering, for a name that is no command; the caller
// then refuses the call as unknown. Otherwise the call is answered exactly
// once, perhaps later from a worker thread.
bool despachar_comando(Servicos& servicos, plataforma::Chamada chamada);

// The process-wide state and the workers behind the window's command handler.
// Destroying it stops a running search and waits for the jobs still running,
// so nothing outlives what the jobs use.
class Shell {
  public:
    Shell(plataforma::Emissor& eventos, plataforma::Abridor& abridor)
        : servicos_{estado_, pool_, eventos, abridor} {}
    ~Shell() { estado_.busca_cancelada->store(true, std::memory_order_relaxed); }
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    plataforma::ManipuladorComandos manipulador() {
        return [this](plataforma::Chamada c) { return despachar_comando(servicos_, std::move(c)); };
    }

  private:
    contas::Estado estado_;
    PoolTrabalho pool_;
    Servicos servicos_;
};

}  // namespace app
