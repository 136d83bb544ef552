import { formatar_numero, traduzir } from '../idioma/idioma.js';
import { ITENS_MENU } from './constantes.js';
import { Icone } from '../comum/Icone.jsx';
import { Frase } from '../idioma/Frase.jsx';

function sub_linha(item, cofre) {
  if (item.id !== 'contas' || !cofre) return traduzir(item.sub);
  const n = cofre.contas.length;
  return traduzir('nav-contas-abertas', { n, qtd: formatar_numero(n) });
}

export function MenuLateral({ tela, onTela, cofre, versao }) {
  return (
    <aside className="rail">
      <div className="rail-label">
        <Frase>{traduzir('rail-titulo')}</Frase>
      </div>
      <nav className="nav">
        {ITENS_MENU.map((item) => {
          const on = item.id === tela;
          return (
            <button
              key={item.id}
              type="button"
              className={on ? 'nav-b on' : 'nav-b'}
              aria-current={on ? 'page' : undefined}
              onClick={() => onTela(item.id)}
            >
              <span className="nav-ic">
                <Icone i={item.icone} s={17} />
              </span>
              <b>
                <Frase>{traduzir(item.titulo)}</Frase>
              </b>
              <small>
                <Frase>{sub_linha(item, cofre)}</Frase>
              </small>
            </button>
          );
        })}
      </nav>
      <div className="rail-foot">
        <div className="help" title={traduzir('rail-ajuda')}>
          <span className="help-ic">
            <Icone i="shield-check" s={16} />
          </span>
          <b>
            <Frase>{traduzir('rail-ajuda-titulo')}</Frase>
          </b>
          <span>
            <Frase>{traduzir('rail-ajuda')}</Frase>
          </span>
        </div>
        <div className="about">
          <b>{traduzir('rail-versao', { versao })}</b>
        </div>
      </div>
    </aside>
  );
}
