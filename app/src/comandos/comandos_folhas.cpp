// The two sheet commands: the file is written while the vault lock is held,
// and every refusal is a text in the current language or the system's text.
// The language is read once per command, for the page and its refusals alike.
#include "comandos/comandos.hpp"
#include "comandos/respostas.hpp"
#include "contas/ficha/gravacao.hpp"
#include "contas/idioma/idioma.hpp"
#include "contas/provas/achado.hpp"

namespace app::comandos {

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

    auto r = contas::gravar_ficha(s.estado, contas::idioma_atual(), *id, *com_segredos, *destino,
                                  *provas);
    if (!r) return recusar_texto(c, r.error());
    resolver_texto(c, *r);
}

void folha_gravar(Servicos& s, Chamada c) {
    auto destino = argumentos(c).texto("destino");
    if (!destino) return recusar_texto(c, destino.error());

    auto r = contas::gravar_folha(s.estado, contas::idioma_atual(), *destino);
    if (!r) return recusar_texto(c, r.error());
    resolver_texto(c, *r);
}

}  // namespace app::comandos
