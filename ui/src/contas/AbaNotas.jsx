import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../comum/Icone.jsx';
import { BotaoComando } from '../comum/BotaoComando.jsx';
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
            <BotaoComando
              className="btn btn-outline"
              foco={focoRemover}
              pendente={removendo}
              i="trash"
              onClick={onRemover}
            >
              {traduzir('det-tirar')}
            </BotaoComando>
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
