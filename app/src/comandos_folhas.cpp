// The two sheet commands: the file is written while the vault lock is held,
// and every refusal is a text in the current language or the system's text.
#include <optional>
#include <utility>

#include "comandos.hpp"
#include "contas/erro_io.hpp"
#include "contas/ficha_arquivo.hpp"
#include "contas/ficha_emergencia.hpp"
#include "contas/idioma.hpp"
#include "contas/provas_achado.hpp"
#include "respostas.hpp"

namespace app::comandos {

namespace {

constexpr std::string_view CHAVE_TRANCADO = "erro-cofre-trancado";

}  // namespace

void ficha_gravar(Servicos& s, Chamada c) {
    auto args = argumentos(c);
    auto id = args.texto("id");
    if (!id) return recusar_texto(c, id.error());
    auto com_segredos = args.sim_nao("comSegredos");
    if (!com_segredos) return recusar_texto(c, com_segredos.error());
    auto destino = args.texto("destino");
    if (!destino) return recusar_texto(c, destino.error());
    auto provas = contas::ler_provas(args);
    if (!provas) return recusar_texto(c, provas.error());

    auto r = contas::gravar_ficha(s.estado, *id, *com_segredos, *destino, *provas);
    if (!r) return recusar_texto(c, r.error());
    resolver_texto(c, *r);
}

void folha_gravar(Servicos& s, Chamada c) {
    auto destino = argumentos(c).texto("destino");
    if (!destino) return recusar_texto(c, destino.error());

    GuardaCofre guarda = s.estado.cofre_aberto->travar();
    if (guarda.envenenada()) return recusar_texto(c, texto_envenenada(std::move(guarda)));
    if (!guarda->has_value()) {
        std::string trancado = contas::texto_atual(CHAVE_TRANCADO);
        guarda.soltar();
        return recusar_texto(c, trancado);
    }
    const std::string base = contas::nome_arquivo_folha();
    const std::string pagina = contas::montar_folha((*guarda)->conteudo.contas);
    auto caminho = contas::gravar_html(*destino, base, pagina);
    guarda.soltar();
    if (!caminho) return recusar_texto(c, contas::erro_io_texto(caminho.error()));
    resolver_texto(c, texto_caminho(*caminho));
}

}  // namespace app::comandos
