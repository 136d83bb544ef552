import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../moldura/Icone.jsx';

const PASSOS_OUTRO = ['guia-outro-1', 'guia-outro-2', 'guia-outro-3', 'guia-outro-4', 'guia-outro-5'];

// The general path for a service the catalogue does not hold.
export function PaginaOutro({ onVoltar, onFicha }) {
  return (
    <section className="screen active">
      <div className="scroll">
        <div className="wrap">
          <div className="eyebrow">{traduzir('guia-outro-eyebrow')}</div>
          <h1 className="h1">{traduzir('guia-outro-titulo')}</h1>
          <div className="card bloco">
            <ol className="passos-ol">
              {PASSOS_OUTRO.map((chave) => (
                <li key={chave}>{traduzir(chave)}</li>
              ))}
            </ol>
          </div>
          <div className="caixa-nota" style={{ margin: '16px 0 0' }}>
            <Icone i="triangle-alert" s={16} />
            <span>{traduzir('guia-outro-golpe')}</span>
          </div>
        </div>
      </div>
      <div className="foot">
        <button type="button" className="btn btn-ghost" onClick={onVoltar}>
          <Icone i="arrow-left" s={16} className="flip" />
          {traduzir('guia-outros')}
        </button>
        <div className="end">
          <button type="button" className="btn btn-primary" onClick={() => onFicha('outro')}>
            {traduzir('guia-montar')}
            <Icone i="arrow-right" s={16} className="flip" />
          </button>
        </div>
      </div>
    </section>
  );
}
