// The commands that derive keys. Each becomes one job on the blocking
// workers, which reads the arguments, runs the body and answers; the
// delivering thread never waits for any of it.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "comandos/comandos.hpp"
#include "comandos/respostas.hpp"
#include "contas/cofre/erro.hpp"
#include "contas/cofre/tarefas.hpp"
#include "contas/cofre/vista.hpp"
#include "contas/comum/memoria_segura.hpp"

namespace app::comandos {

namespace {

using contas::ApagarAoSair;
using contas::ErroCofre;
using ChamadaComum = std::shared_ptr<Chamada>;

// A vault job that did not complete answers as a disk error with the job's
// description; the lock it held, if any, is poisoned by then.
PoolTrabalho::Falha falha_cofre(ChamadaComum c) {
    return [c](std::string descricao) {
        for (std::string_view chave : {"senha", "atual", "nova"}) apagar_argumento(*c, chave);
        recusar_cofre(*c, ErroCofre::disco(std::move(descricao)));
    };
}

void responder_vista(Chamada& c, tl::expected<contas::VistaCofre, ErroCofre> r) {
    if (!r) return recusar_cofre(c, std::move(r.error()));
    c.resolver.aceitar(contas::vista_cofre_para_json(std::move(*r)));
}

// Reads a password argument; the body's copy is wiped at once, whatever the outcome.
[[nodiscard]] tl::expected<std::string, std::string> ler_senha(Chamada& c, std::string_view chave) {
    auto senha = argumentos(c).texto(chave);
    apagar_argumento(c, chave);
    return senha;
}

}  // namespace

void cofre_criar(Servicos& s, Chamada chamada) {
    auto c = std::make_shared<Chamada>(std::move(chamada));
    auto trabalho = [c, cofre = s.estado.cofre_aberto, sistema = s.sistema,
                     custo = s.custo_cofre_novo] {
        auto senha = ler_senha(*c, "senha");
        if (!senha) return recusar_texto(*c, senha.error());
        ApagarAoSair apagar(*senha);
        auto args = argumentos(*c);
        auto declaracao = args.sim_nao("declaracao");
        if (!declaracao) return recusar_texto(*c, declaracao.error());
        auto caminho = args.texto_opcional("caminho");
        if (!caminho) return recusar_texto(*c, caminho.error());
        responder_vista(*c, contas::tarefa_cofre_criar(cofre, std::move(*senha), *declaracao,
                                                       std::move(*caminho), *sistema, custo));
    };
    s.pool.submeter(std::move(trabalho), falha_cofre(c));
}

void cofre_abrir(Servicos& s, Chamada chamada) {
    auto c = std::make_shared<Chamada>(std::move(chamada));
    auto trabalho = [c, cofre = s.estado.cofre_aberto, sistema = s.sistema] {
        auto senha = ler_senha(*c, "senha");
        if (!senha) return recusar_texto(*c, senha.error());
        ApagarAoSair apagar(*senha);
        auto caminho = argumentos(*c).texto_opcional("caminho");
        if (!caminho) return recusar_texto(*c, caminho.error());
        responder_vista(*c, contas::tarefa_cofre_abrir(cofre, std::move(*senha),
                                                       std::move(*caminho), *sistema));
    };
    s.pool.submeter(std::move(trabalho), falha_cofre(c));
}

void cofre_trocar_senha(Servicos& s, Chamada chamada) {
    auto c = std::make_shared<Chamada>(std::move(chamada));
    auto trabalho = [c, cofre = s.estado.cofre_aberto, sistema = s.sistema] {
        auto atual = ler_senha(*c, "atual");
        if (!atual) {
            apagar_argumento(*c, "nova");
            return recusar_texto(*c, atual.error());
        }
        ApagarAoSair apagar_atual(*atual);
        auto nova = ler_senha(*c, "nova");
        if (!nova) return recusar_texto(*c, nova.error());
        ApagarAoSair apagar_nova(*nova);
        auto r =
            contas::tarefa_cofre_trocar_senha(cofre, std::move(*atual), std::move(*nova), *sistema);
        if (!r) return recusar_cofre(*c, std::move(r.error()));
        resolver_nulo(*c);
    };
    s.pool.submeter(std::move(trabalho), falha_cofre(c));
}

}  // namespace app::comandos
