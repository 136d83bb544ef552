// The quick commands over the open vault. Each holds the vault lock for its
// whole work, the save included, and answers after releasing it.
#include <optional>
#include <utility>

#include "comandos/comandos.hpp"
#include "comandos/respostas.hpp"
#include "contas/cofre/alteracoes.hpp"
#include "contas/cofre/conta.hpp"
#include "contas/cofre/vista.hpp"

namespace app::comandos {

namespace {

using contas::ErroCofre;

// Locks the vault: the guard of an open vault, or the call answered already.
std::optional<GuardaCofre> travar_aberto(Servicos& s, Chamada& c) {
    auto guarda = contas::travar_cofre_aberto(s.estado.cofre_aberto);
    if (!guarda) {
        recusar_cofre(c, guarda.error());
        return std::nullopt;
    }
    return std::move(*guarda);
}

[[nodiscard]] tl::expected<contas::Conta, std::string> ler_conta(const Chamada& c) {
    return contas::conta_de_json(c.comando, c.args);
}

void responder_conta(Chamada& c, const tl::expected<contas::Conta, ErroCofre>& r) {
    if (!r) return recusar_cofre(c, r.error());
    std::string json;
    contas::conta_para_json(*r, json);
    c.resolver.aceitar(std::move(json));
}

}  // namespace

void cancelar(Servicos& s, Chamada c) {
    s.estado.busca_cancelada->store(true, std::memory_order_relaxed);
    resolver_nulo(c);
}

void cofre_fechar(Servicos& s, Chamada c) {
    GuardaCofre guarda = s.estado.cofre_aberto->travar();
    // A poisoned lock leaves the vault as it is: nothing is trusted to change.
    if (!guarda.envenenada() && guarda->has_value()) {
        contas::descartar_cofre(std::move(**guarda));
        guarda->reset();
    }
    guarda.soltar();
    resolver_nulo(c);
}

void cofre_declarar(Servicos& s, Chamada c) {
    auto guarda = travar_aberto(s, c);
    if (!guarda) return;
    contas::Cofre& cofre = ***guarda;
    if (auto r = contas::registrar_declaracao(cofre, *s.sistema); !r) {
        guarda->soltar();
        return recusar_cofre(c, r.error());
    }
    contas::VistaCofre vista = contas::vista_cofre(cofre);
    guarda->soltar();
    c.resolver.aceitar(contas::vista_cofre_para_json(std::move(vista)));
}

void conta_adicionar(Servicos& s, Chamada c) {
    auto conta = ler_conta(c);
    if (!conta) return recusar_texto(c, conta.error());
    auto guarda = travar_aberto(s, c);
    if (!guarda) return;
    auto r = contas::adicionar_conta(***guarda, std::move(*conta), *s.sistema);
    guarda->soltar();
    responder_conta(c, r);
}

void conta_remover(Servicos& s, Chamada c) {
    auto id = argumentos(c).texto("id");
    if (!id) return recusar_texto(c, id.error());
    auto guarda = travar_aberto(s, c);
    if (!guarda) return;
    auto r = contas::remover_conta(***guarda, *id, *s.sistema);
    guarda->soltar();
    if (!r) return recusar_cofre(c, r.error());
    resolver_nulo(c);
}

void conta_salvar(Servicos& s, Chamada c) {
    auto candidato = ler_conta(c);
    if (!candidato) return recusar_texto(c, candidato.error());
    auto guarda = travar_aberto(s, c);
    if (!guarda) return;
    auto r = contas::salvar_conta(***guarda, std::move(*candidato), *s.sistema);
    guarda->soltar();
    responder_conta(c, r);
}

}  // namespace app::comandos
