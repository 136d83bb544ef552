import { abrir_link } from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../comum/Icone.jsx';
import { Esqueleto } from '../comum/Esqueleto.jsx';
import { RodapeGuia } from './RodapeGuia.jsx';
import { SITUACOES, links_da_situacao } from './tabelas.js';
import { Frase } from '../idioma/Frase.jsx';

function Abas({ situacao, onSituacao }) {
  return (
    <div className="sits" role="tablist">
      {SITUACOES.map((s) => {
        const on = s.id === situacao;
        return (
          <button
            key={s.id}
            type="button"
            role="tab"
            aria-selected={on}
            className={on ? 'sit on' : 'sit'}
            onClick={() => onSituacao(s.id)}
          >
            <b>
              <Frase>{traduzir(s.titulo)}</Frase>
            </b>
            <small>
              <Frase>{traduzir(s.sub)}</Frase>
            </small>
          </button>
        );
      })}
    </div>
  );
}

// Official pages open only through the back end, which opens catalogue links only.
function BotoesLinks({ provedor, situacao }) {
  return (
    <div className="acoes">
      {links_da_situacao(provedor, situacao).map(({ tipo, chave, url }, i) => (
        <button
          key={tipo}
          type="button"
          className={i === 0 ? 'btn btn-primary' : 'btn btn-outline'}
          title={url}
          onClick={() => abrir_link(url).catch(() => {})}
        >
          {traduzir(chave)}{' '}
          <Icone i="arrow-right" s={16} className="flip" />
        </button>
      ))}
    </div>
  );
}

function Perguntas({ provedor, campos }) {
  const pedidos = (provedor.pede ?? [])
    .map((id) => campos.find((c) => c.id === id))
    .filter(Boolean);
  return (
    <div className="card bloco">
      <h2 className="h3">{traduzir('guia-pergunta', { servico: provedor.nome })}</h2>
      <ul className="itens">
        {pedidos.map((campo) => (
          <li key={campo.id} className="item">
            <span className="item-ic">
              <Icone i={campo.secreto ? 'key-round' : 'file-text'} s={16} />
            </span>
            <div className="item-t solta">
              <b>{campo.titulo}</b>
              <small>{campo.ajuda}</small>
            </div>
          </li>
        ))}
      </ul>
    </div>
  );
}

function Dicas({ dicas }) {
  return (
    <div className="card bloco">
      <h2 className="h3">{traduzir('ficha-dicas')}</h2>
      <ul className="itens">
        {dicas.map((dica, i) => (
          <li key={i} className="item">
            <Icone i="info" s={16} />
            <div className="item-t solta">
              <small className="texto-2">{dica}</small>
            </div>
          </li>
        ))}
      </ul>
    </div>
  );
}

// One catalogue service: situation tabs, numbered steps with the official
// links, what its form asks, tips, and the start of its sheet.
export function PaginaServico({ provedor, campos, situacao, onSituacao, onVoltar, onFicha }) {
  const passos = provedor.passos?.[situacao] ?? [];
  const dicas = provedor.dicas ?? [];
  return (
    <Esqueleto
      sobretitulo={`${traduzir('nav-guia')} · ${provedor.nome}`}
      titulo={provedor.nome}
      lead={provedor.inclui}
      rodape={
        <RodapeGuia grande onVoltar={onVoltar} onMontar={() => onFicha(provedor.id)}>
          <div className="foot-note">
            <Icone i="shield-check" s={15} />
            {traduzir('guia-so-oficial', { servico: provedor.nome })}
          </div>
        </RodapeGuia>
      }
    >
      <Abas situacao={situacao} onSituacao={onSituacao} />
      <div className="card bloco">
        <ol className="passos-ol">
          {passos.map((passo, i) => (
            <li key={i}>{passo}</li>
          ))}
        </ol>
        <BotoesLinks provedor={provedor} situacao={situacao} />
        <p className="muted small">{traduzir('ficha-prazo', { prazo: provedor.prazo })}</p>
      </div>
      <Perguntas provedor={provedor} campos={campos} />
      {dicas.length > 0 && <Dicas dicas={dicas} />}
    </Esqueleto>
  );
}
