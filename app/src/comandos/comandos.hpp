#pragma once
// The bodies of the seventeen commands. Each one owns the call it is given
// and answers it: before returning (quick commands) or from a job.
#include "app/comandos/despachante.hpp"
#include "app/plataforma/comandos.hpp"

namespace app::comandos {

using plataforma::Chamada;

void sobre(Servicos& s, Chamada c);
void dados(Servicos& s, Chamada c);
void definir_idioma(Servicos& s, Chamada c);
void abrir(Servicos& s, Chamada c);
void abrir_link(Servicos& s, Chamada c);
void cancelar(Servicos& s, Chamada c);
void cofre_fechar(Servicos& s, Chamada c);
void cofre_declarar(Servicos& s, Chamada c);
void conta_adicionar(Servicos& s, Chamada c);
void conta_remover(Servicos& s, Chamada c);
void conta_salvar(Servicos& s, Chamada c);
void ficha_gravar(Servicos& s, Chamada c);
void folha_gravar(Servicos& s, Chamada c);
void cofre_criar(Servicos& s, Chamada c);
void cofre_abrir(Servicos& s, Chamada c);
void cofre_trocar_senha(Servicos& s, Chamada c);
void buscar_provas(Servicos& s, Chamada c);

}  // namespace app::comandos
