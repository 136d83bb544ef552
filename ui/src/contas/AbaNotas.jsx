import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../moldura/Icone.jsx';
import { ESTILO_GIRO } from '../moldura/constantes.js';
import { Rotulada } from './Rotulada.jsx';

// The notes tab: free notes, the account's name, and its removal.
export function AbaNotas({ copia, onNotas, onApelido, perguntando, onPerguntar, removendo, onRemover }) {
  return (
    <div className="card bloco">
      <label className="rotulo" htmlFor="notas">
        {traduzir('ficha-anotacoes')}
      </label>
      <textarea
        id="notas"
        className="entrada area"
        rows={10}
        dir="auto"
        placeholder={traduzir('det-notas-ex')}
        value={copia.notas ?? ''}
        onChange={(e) => onNotas(e.target.value)}
      />
      <Rotulada
        id="apelido"
        rotulo={traduzir('det-nome-conta')}
        valor={copia.apelido ?? ''}
        onValor={onApelido}
      />
      <div className="acoes" style={{ marginTop: 8 }}>
        {perguntando ? (
          <>
            <span className="small">{traduzir('det-tirar-pergunta')}</span>
            <button type="button" className="btn btn-ghost" onClick={() => onPerguntar(false)}>
              {traduzir('cancelar')}
            </button>
            <button type="button" className="btn btn-outline" disabled={removendo} onClick={onRemover}>
              <Icone i={removendo ? 'loader' : 'trash'} s={16} style={removendo ? ESTILO_GIRO : undefined} />
              {traduzir('det-tirar')}
            </button>
          </>
        ) : (
          <button type="button" className="btn btn-ghost" onClick={() => onPerguntar(true)}>
            <Icone i="trash" s={16} />
            {traduzir('det-tirar')}
          </button>
        )}
      </div>
    </div>
  );
}
