import { Minus, Square, X } from 'lucide-react';
import logo from './assets/logo.png';
import { NA_JANELA, carregarJanela } from './plataforma/ponte.js';

async function controlarJanela(acao) {
  if (!NA_JANELA) return;
  const { getCurrentWindow } = await carregarJanela();
  const janela = getCurrentWindow();
  if (acao === 'minimizar') await janela.minimize();
  else if (acao === 'maximizar') await janela.toggleMaximize();
  else await janela.close();
}

export default function Aplicativo() {
  return (
    <div className="app">
      <header className="titlebar" data-tavrel-drag-region="true">
        <div className="lockup" data-tavrel-drag-region="true">
          <img className="logo" src={logo} alt="" />
          <span className="wordmark">
            Tavrel <b>Account Recovery</b>
          </span>
        </div>
        <div className="win">
          <button type="button" onClick={() => controlarJanela('minimizar')}>
            <Minus size={14} />
          </button>
          <button type="button" onClick={() => controlarJanela('maximizar')}>
            <Square size={12} />
          </button>
          <button type="button" className="fechar" onClick={() => controlarJanela('fechar')}>
            <X size={14} />
          </button>
        </div>
      </header>
      <main className="palco" />
    </div>
  );
}
