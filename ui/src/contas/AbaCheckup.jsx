import { com_ponto, formatar_data, traduzir } from '../idioma/idioma.js';
import { Icone } from '../comum/Icone.jsx';
import { Marcador } from '../comum/Marcador.jsx';
import { Frase } from '../idioma/Frase.jsx';

// The check-up tab: what the person has done to keep the account safe, and
// the service's pages to do the rest.
export function AbaCheckup({ dados, provedor, ids, copia, onMarcar, onLink }) {
  const itens = new Map(dados.itens.map((item) => [item.id, item]));
  const links = provedor?.links ?? {};
  const codigos = dados.campos.find((campo) => campo.id === 'codigos_backup')?.titulo ?? '';
  return (
    <>
      <p className="muted small aba-lead">
        {traduzir('det-checkup-lead')}
        {copia.revisado_em &&
          ` ${traduzir('det-ultima-revisao', { data: formatar_data(copia.revisado_em) })}`}
      </p>
      <div className="card bloco">
        {ids
          .filter((id) => itens.has(id))
          .map((id) => (
            <Marcador
              key={id}
              marcada={copia.checkup?.[id] === true}
              onMarcar={(v) => onMarcar(id, v)}
            >
              <b>
                <Frase>{com_ponto(itens.get(id).titulo)}</Frase>
              </b>{' '}
              <Frase>{itens.get(id).por_que}</Frase>
            </Marcador>
          ))}
        {(links.seguranca || links.dois_fatores || links.heranca) && (
          <div className="acoes quebra">
            {links.seguranca && (
              <button type="button" className="btn btn-outline" onClick={() => onLink(links.seguranca)}>
                {traduzir('det-abrir-seguranca')} <Icone i="arrow-right" s={16} className="flip" />
              </button>
            )}
            {links.dois_fatores && (
              <button type="button" className="btn btn-ghost" onClick={() => onLink(links.dois_fatores)}>
                {traduzir('det-como-dois-fatores')}
              </button>
            )}
            {links.heranca && (
              <button type="button" className="btn btn-ghost" onClick={() => onLink(links.heranca)}>
                {traduzir('det-heranca')}
              </button>
            )}
          </div>
        )}
      </div>
      <div className="caixa-nota">
        <Icone i="info" s={16} />
        <span>{traduzir('det-codigos-novos', { campo: codigos })}</span>
      </div>
    </>
  );
}
