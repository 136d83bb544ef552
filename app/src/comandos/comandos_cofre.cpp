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

// The open vault while its lock is held.
class CofreTravado {
  public:
    explicit CofreTravado(GuardaCofre guarda) : guarda_(std::move(guarda)) {}
    contas::Cofre& cofre() { return **guarda_; }
    void soltar() { guarda_.soltar(); }

  private:
    GuardaCofre guarda_;
};

// Locks the vault: the open vault, or the call answered already.
std::optional<CofreTravado> travar_aberto(Servicos& s, Chamada& c) {
    auto guarda = contas::travar_cofre_aberto(s.estado.cofre_aberto);
    if (!guarda) {
        recusar_cofre(c, guarda.error());
        return std::nullopt;
    }
    return CofreTravado(std::move(*guarda));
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
    auto aberto = travar_aberto(s, c);
    if (!aberto) return;
    if (auto r = contas::registrar_declaracao(aberto->cofre(), *s.sistema); !r) {
        aberto->soltar();
        return recusar_cofre(c, r.error());
    }
    contas::VistaCofre vista = contas::vista_cofre(aberto->cofre());
    aberto->soltar();
    c.resolver.aceitar(contas::vista_cofre_para_json(std::move(vista)));
}

void conta_adicionar(Servicos& s, Chamada c) {
    auto conta = ler_conta(c);
    if (!conta) return recusar_texto(c, conta.error());
    auto aberto = travar_aberto(s, c);
    if (!aberto) return;
    auto r = contas::adicionar_conta(aberto->cofre(), std::move(*conta), *s.sistema);
    aberto->soltar();
    responder_conta(c, r);
}

void conta_remover(Servicos& s, Chamada c) {
    auto id = argumentos(c).texto("id");
    if (!id) return recusar_texto(c, id.error());
    auto aberto = travar_aberto(s, c);
    if (!aberto) return;
    auto r = contas::remover_conta(aberto->cofre(), *id, *s.sistema);
    aberto->soltar();
    if (!r) return recusar_cofre(c, r.error());
    resolver_nulo(c);
}

void conta_salvar(Servicos& s, Chamada c) {
    auto candidato = ler_conta(c);
    if (!candidato) return recusar_texto(c, candidato.error());
    auto aberto = travar_aberto(s, c);
    if (!aberto) return;
    auto r = contas::salvar_conta(aberto->cofre(), std::move(*candidato), *s.sistema);
    aberto->soltar();
    responder_conta(c, r);
}

}  // namespace app::comandos
