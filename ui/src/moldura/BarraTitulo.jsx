import logo from '../assets/logo.png';
import { controle_janela } from '../comandos/comandos.js';
import { IDIOMAS, traduzir } from '../idioma/idioma.js';
import { Icone } from '../comum/Icone.jsx';

// A press on an element carrying this marker itself (not on its children)
// moves the window; a double click there toggles maximised.
const ARRASTAR = { 'data-tavrel-drag-region': 'true' };

// The wordmark is the brand: the same in every language, so no text of the
// language layer.
const MARCA = 'Tavrel ';
const PRODUTO = 'Account Recovery';

function BotaoJanela({ rotulo, className, acao, children }) {
  return (
    <button
      type="button"
      className={className}
      aria-label={traduzir(rotulo)}
      onClick={() => controle_janela(acao).catch(() => {})}
    >
      <svg viewBox="0 0 10 10" aria-hidden="true">
        {children}
      </svg>
    </button>
  );
}

export function BarraTitulo({ idioma, onIdioma, escuro, onTema, cofreAberto, onTrancar }) {
  return (
    <header className="titlebar" {...ARRASTAR}>
      <div className="lockup" {...ARRASTAR}>
        <img className="logo" src={logo} alt="" />
        <span className="wordmark">
          {MARCA}
          <b>{PRODUTO}</b>
        </span>
      </div>
      <div className="tb-sep" />
      <div className="src-chip on" title={traduzir('tb-selo')}>
        <Icone i="shield-check" s={13} />
        <span>{traduzir('tb-selo')}</span>
      </div>
      <div className="tb-actions" {...ARRASTAR}>
        {cofreAberto && (
          <button type="button" className="tb-btn" title={traduzir('tb-trancar')} onClick={onTrancar}>
            <Icone i="lock-open" s={14} />
            {traduzir('tb-trancar')}
          </button>
        )}
        <label className="tb-lang" title={traduzir('tb-idioma')}>
          <Icone i="languages" s={15} />
          <select
            aria-label={traduzir('tb-idioma')}
            value={idioma}
            onChange={(e) => onIdioma(e.target.value)}
          >
            {IDIOMAS.map(({ codigo, nome }) => (
              <option key={codigo} value={codigo} lang={codigo}>
                {nome}
              </option>
            ))}
          </select>
        </label>
        <button
          type="button"
          className="tb-btn"
          title={traduzir('tb-tema')}
          aria-label={traduzir('tb-tema')}
          onClick={onTema}
        >
          <Icone i={escuro ? 'sun' : 'moon'} s={15} />
        </button>
      </div>
      <div className="winctl">
        <BotaoJanela rotulo="tb-minimizar" acao="minimizar">
          <path d="M0 5h10" />
        </BotaoJanela>
        <BotaoJanela rotulo="tb-maximizar" acao="maximizar">
          <rect x=".5" y=".5" width="9" height="9" />
        </BotaoJanela>
        <BotaoJanela rotulo="tb-fechar" className="close" acao="fechar">
          <path d="M0 0l10 10M10 0L0 10" />
        </BotaoJanela>
      </div>
    </header>
  );
}
