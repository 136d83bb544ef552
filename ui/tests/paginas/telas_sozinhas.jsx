// Test page: one screen mounted alone with the properties a test gives it, so
// that cases the frame reaches only through other screens (an open vault, the
// facts arriving late) can be set up directly. Callbacks are recorded in
// window.__chamadas__.
import { createRoot } from 'react-dom/client';
import '../../src/estilo/estilo.css';
import { aplicar_idioma } from '../../src/idioma/idioma.js';
import { TelaGuia } from '../../src/guia/TelaGuia.jsx';
import { TelaInvadida } from '../../src/invadida/TelaInvadida.jsx';
import { TelaProvas } from '../../src/provas/TelaProvas.jsx';

const TELAS = { guia: TelaGuia, invadida: TelaInvadida, provas: TelaProvas };
const CALLBACKS = ['onBusca', 'onContas', 'onFicha', 'onGuia'];
const raiz = createRoot(document.getElementById('root'));

window.__chamadas__ = [];
window.montar = (tela, props, idioma = 'pt-BR') => {
  aplicar_idioma(idioma, false);
  const todas = { ...props };
  for (const nome of CALLBACKS) {
    todas[nome] = (...args) => window.__chamadas__.push([nome, ...args]);
  }
  const Tela = TELAS[tela];
  raiz.render(
    <div className="app">
      <div className="body">
        <main className="stage">
          <Tela {...todas} />
        </main>
      </div>
    </div>,
  );
};
