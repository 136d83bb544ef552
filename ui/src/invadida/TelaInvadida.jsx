import { useRef, useState } from 'react';
import { abrir_link, link_guia } from '../comandos/comandos.js';
import { com_ponto, formatar_numero, traduzir } from '../idioma/idioma.js';
import { Esqueleto } from '../comum/Esqueleto.jsx';
import { Icone } from '../comum/Icone.jsx';
import { Marcador } from '../comum/Marcador.jsx';
import { copiar_texto } from '../comum/copiar.js';
import { Frase } from '../idioma/Frase.jsx';

// The steps in the order to take them, and the points of the scam warning.
const PASSOS = [1, 2, 3, 4, 5, 6, 7];
const GOLPES = ['golpe-1', 'golpe-2', 'golpe-3', 'golpe-4'];
const GUIA_GOLPE = 'golpe-de-recuperacao-de-conta';

function CartaoMensagem() {
  const [copiada, setCopiada] = useState(false);
  const mensagem = useRef(null);

  async function copiar() {
    // The text of the language shown at the moment of the click. "Copied" only
    // once the copy happened; otherwise the message stays selected for a
    // copy by hand.
    if (await copiar_texto(traduzir('invadida-mensagem'), mensagem.current)) setCopiada(true);
  }

  return (
    <div className="card bloco">
      <h2 className="h3">{traduzir('invadida-mensagem-titulo')}</h2>
      <p className="msg-pronta" ref={mensagem}>
        {traduzir('invadida-mensagem')}
      </p>
      <div className="acoes">
        <button type="button" className="btn btn-outline" onClick={copiar}>
          <Icone i={copiada ? 'check' : 'clipboard-copy'} s={16} />
          {traduzir(copiada ? 'copiada' : 'copiar')}
        </button>
      </div>
    </div>
  );
}

function CartaoGolpe() {
  return (
    <div className="card bloco">
      <h2 className="h3">
        <Icone i="triangle-alert" s={16} className="icone-titulo" />
        {traduzir('golpe-titulo')}
      </h2>
      <ul className="itens">
        {GOLPES.map((chave) => (
          <li key={chave} className="item">
            <span className="item-ic">
              <Icone i="shield-alert" s={16} />
            </span>
            <div className="item-t solta">
              <small className="texto-2">{traduzir(chave)}</small>
            </div>
          </li>
        ))}
      </ul>
      <div>
        <button
          type="button"
          className="link"
          onClick={() => abrir_link(link_guia(GUIA_GOLPE)).catch(() => {})}
        >
          {traduzir('golpe-guia')}{' '}
          <Icone i="arrow-right" s={14} className="flip" />
        </button>
      </div>
    </div>
  );
}

// "Hacked account": what to do now, in order. The ticks are only for the
// person's own overview and live while the screen is shown.
export function TelaInvadida({ dados, onGuia }) {
  const [marcas, setMarcas] = useState(() => PASSOS.map(() => false));
  const n = dados?.provedores?.length ?? 0;

  return (
    <Esqueleto
      sobretitulo={traduzir('nav-invadida')}
      titulo={traduzir('invadida-titulo')}
      lead={traduzir('invadida-lead')}
      rodape={
        <>
          <div className="foot-note">
            {traduzir('invadida-rodape', { n, qtd: formatar_numero(n) })}
          </div>
          <div className="end">
            <button type="button" className="btn btn-primary btn-lg" onClick={onGuia}>
              {traduzir('invadida-escolher')}{' '}
              <Icone i="arrow-right" s={16} className="flip" />
            </button>
          </div>
        </>
      }
    >
      <div className="card bloco">
        {PASSOS.map((passo, i) => (
          <Marcador
            key={passo}
            marcada={marcas[i]}
            onMarcar={(valor) => setMarcas((atuais) => atuais.map((m, j) => (j === i ? valor : m)))}
          >
            <b>
              <Frase>{com_ponto(traduzir(`invadida-${passo}`))}</Frase>
            </b>{' '}
            <Frase>{traduzir(`invadida-${passo}-sub`)}</Frase>
          </Marcador>
        ))}
      </div>
      <CartaoMensagem />
      <CartaoGolpe />
    </Esqueleto>
  );
}
