import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../comum/Icone.jsx';

// The folders to search, in the order they will be sent.
export function ListaPastas({ pastas, onTirar }) {
  const tirar = traduzir('provas-tirar');
  return (
    <div className="lista pastas">
      {pastas.map((pasta) => (
        <div key={pasta} className="linha vazia">
          <span className="linha-ic">
            <Icone i="folder-open" s={18} />
          </span>
          <div className="linha-t">
            <small className="mono corta-fim">
              <span dir="ltr">{pasta}</span>
            </small>
          </div>
          <button
            type="button"
            className="xbtn"
            aria-label={tirar}
            title={tirar}
            onClick={() => onTirar(pasta)}
          >
            <Icone i="x" s={14} />
          </button>
        </div>
      ))}
    </div>
  );
}
