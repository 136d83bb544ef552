import { entre_frases, formatar_numero, traduzir } from '../idioma/idioma.js';
import { Icone } from '../comum/Icone.jsx';
import { Marcador } from '../comum/Marcador.jsx';
import { BotaoComando } from '../comum/BotaoComando.jsx';
import { Campo } from './Campo.jsx';

// The sheet tab: the fields to fill in, the findings that go into the
// recovery sheet, and the sheet itself.
export function AbaFicha({
  servico,
  campos,
  ficha,
  mostrados,
  todos,
  onTodos,
  onValor,
  onMostrar,
  escolhidas,
  comSegredos,
  onComSegredos,
  fichando,
  focoFicha,
  onGravarFicha,
}) {
  const n = escolhidas.length;
  return (
    <>
      <p className="muted small aba-lead">
        {traduzir('det-ficha-lead', { servico })}
      </p>
      <div className="campos">
        {campos.map((campo) => (
          <Campo
            key={campo.id}
            campo={campo}
            valor={ficha?.[campo.id] ?? ''}
            mostrado={Boolean(mostrados[campo.id])}
            onValor={(v) => onValor(campo.id, v)}
            onMostrar={() => onMostrar(campo.id)}
          />
        ))}
      </div>
      {!todos && (
        <button type="button" className="link todos-campos" onClick={onTodos}>
          {traduzir('det-todos-campos')} <Icone i="arrow-right" s={14} className="flip" />
        </button>
      )}
      {n > 0 && (
        <div className="card bloco">
          <h3 className="h3">{traduzir('ficha-provas')}</h3>
          <p className="muted small">{traduzir('det-provas', { n, qtd: formatar_numero(n) })}</p>
        </div>
      )}
      <div className="card bloco">
        <h3 className="h3">{traduzir('det-ficha-titulo')}</h3>
        <p className="muted small">{traduzir('det-ficha-sub')}</p>
        <Marcador marcada={comSegredos} onMarcar={onComSegredos}>
          <b>{traduzir('det-segredos-b')}</b>
          {entre_frases()}
          {traduzir('det-segredos')}
        </Marcador>
        <div className="acoes">
          <BotaoComando
            className="btn btn-outline"
            foco={focoFicha}
            pendente={fichando}
            i="file-text"
            onClick={onGravarFicha}
          >
            {traduzir('det-gravar-ficha')}
          </BotaoComando>
        </div>
      </div>
    </>
  );
}
