// The proof search's commands: the search becomes one job on the blocking
// workers, like the commands that derive keys; a cancel only raises the flag
// the running search watches.
#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "comandos/comandos.hpp"
#include "comandos/respostas.hpp"
#include "contas/idioma/idioma.hpp"
#include "contas/json/escrita.hpp"
#include "contas/provas/tarefa.hpp"

namespace app::comandos {

void buscar_provas(Servicos& s, Chamada chamada) {
    auto c = std::make_shared<Chamada>(std::move(chamada));
    // The findings are named in the language of the moment the search was asked for.
    auto trabalho = [c, idioma = contas::idioma_atual(), cancelada = s.estado.busca_cancelada,
                     eventos = &s.eventos] {
        auto args = argumentos(*c);
        auto pastas = args.lista_textos("pastas");
        if (!pastas) return recusar_texto(*c, pastas.error());
        auto termos = args.lista_textos("termos");
        if (!termos) return recusar_texto(*c, termos.error());
        // Only now: a refused call must leave a pending cancel as it was.
        cancelada->store(false, std::memory_order_relaxed);
        auto emitir = [eventos](std::string_view nome, std::string_view carga) {
            eventos->emitir(nome, std::string(carga));
            return true;
        };
        auto r = contas::tarefa_buscar_provas(emitir, std::move(*pastas), std::move(*termos),
                                              idioma, cancelada);
        std::string json;
        contas::json::Escritor e(json);
        if (!r) {
            contas::escrever_json(e, r.error());
            return c->resolver.recusar(std::move(json));
        }
        e.abrir_objeto()
            .membro("resultado", r->resultado)
            .membro("total", r->total)
            .fechar_objeto();
        c->resolver.aceitar(std::move(json));
    };
    // A search that did not complete reads to the screens like a cancelled one.
    auto falha = [c](std::string) {
        std::string json;
        contas::json::Escritor e(json);
        contas::escrever_json(e, contas::ErroBusca::cancelado);
        c->resolver.recusar(std::move(json));
    };
    s.pool.submeter(std::move(trabalho), std::move(falha));
}

void cancelar(Servicos& s, Chamada c) {
    s.estado.busca_cancelada->store(true, std::memory_order_relaxed);
    resolver_nulo(c);
}

}  // namespace app::comandos
