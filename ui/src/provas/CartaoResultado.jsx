import { formatar_numero, traduzir } from '../idioma/idioma.js';
import { ItemAchado } from './ItemAchado.jsx';
import { LIMITE_ACHADOS } from './tipos.js';

// A count phrase: `n` picks the variant, `qtd` is the number as the language writes it.
export function contagem(chave, n) {
  return traduzir(chave, { n, qtd: formatar_numero(n) });
}

// The last result: header with counters, the findings in the reply's order,
// and the note when the search stopped at its cap.
export function CartaoResultado({ busca, provedores }) {
  const { resultado, total } = busca;
  const achados = resultado.achados ?? [];
  return (
    <div className="card bloco">
      <div className="previa-cab">
        <b>{contagem('provas-achadas', total)}</b>
        <span className="muted small">
          {contagem('provas-lidos', resultado.arquivos_lidos)}
          {resultado.sem_permissao > 0 &&
            ` · ${contagem('provas-sem-permissao', resultado.sem_permissao)}`}
        </span>
      </div>
      {total === 0 && <p className="muted small">{traduzir('provas-nada')}</p>}
      <ul className="itens">
        {achados.map((achado, i) => (
          <ItemAchado key={i} achado={achado} provedores={provedores} />
        ))}
      </ul>
      {resultado.cortado && (
        <p className="muted small">{traduzir('provas-cortado', { limite: LIMITE_ACHADOS })}</p>
      )}
    </div>
  );
}
