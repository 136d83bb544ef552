#pragma once
// The single door from the screens to the back end: a call names one of the
// seventeen commands, which reads its arguments and answers it, at once or
// from a background job.
#include <string_view>

#include "app/abridor.hpp"
#include "app/chamada.hpp"
#include "app/eventos.hpp"
#include "app/pool_trabalho.hpp"
#include "contas/estado.hpp"
#include "contas/pasta.hpp"
#include "contas/sistema_cofre.hpp"
#include "contas/tarefas_cofre.hpp"

namespace app {

// The product web site's base address, as the build was configured.
std::string_view site_produto();

// Reads the environment through the C library.
std::optional<std::string> ler_variavel_ambiente(const char* nome);

// What the commands reach beyond their arguments. Everything here must outlive
// the background jobs: the pool's destructor waits for them.
struct Servicos {
    contas::Estado& estado;
    PoolTrabalho& pool;
    EmissorEventos& eventos;
    Abridor& abridor;
    std::string_view site = site_produto();
    contas::LerVariavel ambiente = ler_variavel_ambiente;
    const contas::SistemaCofre* sistema = &contas::sistema_real();
    contas::CustoKdf custo_cofre_novo{};
};

// Gives false, without answering, for a name that is no command; the caller
// then refuses the call with `recusa_sem_comando`. Otherwise the call is
// answered exactly once, perhaps later from a worker thread.
bool despachar_comando(Servicos& servicos, Chamada chamada);

// The refusal of an unknown name, as a JSON string.
std::string recusa_sem_comando(std::string_view nome);

}  // namespace app
