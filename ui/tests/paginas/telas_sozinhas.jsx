// Test page: one screen mounted alone with the properties a test gives it, so
// that cases the frame reaches only through other screens (an open vault, the
// facts arriving late) can be set up directly. Callbacks are recorded in
// window.__chamadas__.
import { createRoot } from 'react-dom/client';
import { aplicar_idioma } from '../../src/idioma/idioma.js';
import { TelaGuia } from '../../src/guia/TelaGuia.jsx';
import { TelaInvadida } from '../../src/invadida/TelaInvadida.jsx';
import { TelaProvas } from '../../src/provas/TelaProvas.jsx';

// The program's stylesheet, so that the screen looks as it does in the window.
import.meta.glob('../../src/estilo/estilo.css', { eager: true });

const TELAS = { guia: TelaGuia, invadida: TelaInvadida, provas: TelaProvas };
const CALLBACKS = ['onBusca', 'onContas', 'onFicha', 'onGuia'];
const raiz = createRoot(document.getElementById('root'));

let atual = null;

function desenhar() {
  const { Tela, props } = atual;
  raiz.render(
    <div className="app">
      <header className="titlebar" />
      <div className="body">
        <main className="stage">
          <Tela {...props} />
        </main>
      </div>
    </div>,
  );
}

window.__chamadas__ = [];
// Mounts a screen afresh.
window.montar = (tela, props, idioma = 'pt-BR') => {
  aplicar_idioma(idioma, false);
  const todas = { ...props };
  for (const nome of CALLBACKS) {
    todas[nome] = (...args) => window.__chamadas__.push([nome, ...args]);
  }
  atual = { Tela: TELAS[tela], props: todas };
  desenhar();
};
// Gives the mounted screen new values for some properties; the others keep
// their identity, as the frame's do.
window.atualizar = (mudancas) => {
  atual = { ...atual, props: { ...atual.props, ...mudancas } };
  desenhar();
};
