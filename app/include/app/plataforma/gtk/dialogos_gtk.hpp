#pragma once
// The native file dialogs (the desktop's own, through its portal when there is
// one), always asynchronous.
#include <gtk/gtk.h>

#include "app/plataforma/operacoes_janela.hpp"

namespace app::plataforma {

// Shows the dialog modal to `janela`; `resposta` runs once, on the main thread,
// with the chosen local paths (none when cancelled).
void mostrar_dialogo(GtkWindow* janela, TipoDialogo tipo, const OpcoesDialogo& opcoes,
                     OperacoesJanela::RespostaDialogo resposta);

}  // namespace app::plataforma
