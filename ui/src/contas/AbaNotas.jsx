import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../comum/Icone.jsx';
import { IconeOcupado } from '../comum/IconeOcupado.jsx';
import { Rotulada } from '../comum/Rotulada.jsx';

// The notes tab: free notes, the account's name, and its removal.
export function AbaNotas({ copia, onNotas, onApelido, perguntando, onPerguntar, removendo, focoRemover, onRemover }) {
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
      <div className="acoes remocao">
        {perguntando ? (
          <>
            <span className="small">{traduzir('det-tirar-pergunta')}</span>
            <button type="button" className="btn btn-ghost" onClick={() => onPerguntar(false)}>
              {traduzir('cancelar')}
            </button>
            <button
              ref={focoRemover}
              type="button"
              className="btn btn-outline"
              disabled={removendo}
              onClick={onRemover}
            >
              <IconeOcupado i="trash" ocupado={removendo} />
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
