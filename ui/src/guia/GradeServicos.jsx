import { formatar_data, traduzir } from '../idioma/idioma.js';
import { Icone } from '../comum/Icone.jsx';
import { Esqueleto } from '../comum/Esqueleto.jsx';
import { icone_categoria } from './tabelas.js';

function Cartao({ icone, titulo, sub, onClick }) {
  return (
    <button type="button" className="serv card" onClick={onClick}>
      <span className="serv-ic">
        <Icone i={icone} s={20} />
      </span>
      <b>{titulo}</b>
      <small>{sub}</small>
    </button>
  );
}

// Every catalogue service, then the card for any other service.
export function GradeServicos({ provedores, versao, onEscolher }) {
  return (
    <Esqueleto
      larga
      sobretitulo={traduzir('nav-guia')}
      titulo={traduzir('guia-titulo')}
      lead={traduzir('guia-lead')}
      rodape={
        <div className="foot-note">
          <Icone i="shield-check" s={15} />
          {traduzir('guia-rodape', { data: formatar_data(versao) })}
        </div>
      }
    >
      <div className="servicos">
        {provedores.map((p) => (
          <Cartao
            key={p.id}
            icone={icone_categoria(p.categoria)}
            titulo={p.nome}
            sub={p.inclui}
            onClick={() => onEscolher(p.id)}
          />
        ))}
        <Cartao
          icone="plus"
          titulo={traduzir('ficha-outro-servico')}
          sub={traduzir('guia-outro-sub')}
          onClick={() => onEscolher('outro')}
        />
      </div>
    </Esqueleto>
  );
}
