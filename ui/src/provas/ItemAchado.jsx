import { abrir } from '../comandos/comandos.js';
import { formatar_data, traduzir } from '../idioma/idioma.js';
import { Icone } from '../comum/Icone.jsx';
import { TIPOS_ACHADO, icone_do_tipo } from './tipos.js';

// The sub line: date, kind and service, each only when there is one.
function linha_sub(achado, provedores) {
  const partes = [];
  if (achado.data) partes.push(formatar_data(achado.data));
  if (Object.hasOwn(TIPOS_ACHADO, achado.tipo)) partes.push(traduzir(TIPOS_ACHADO[achado.tipo].chave));
  if (achado.provedor) {
    const servico = provedores.find((p) => p.id === achado.provedor);
    partes.push(servico ? servico.nome : achado.provedor);
  }
  return partes.filter((parte) => parte).join(' · ');
}

// One finding. Subject, name and path come from the person's files: they are
// shown as text and isolated for direction, while the lines themselves keep
// the screen's alignment.
export function ItemAchado({ achado, provedores }) {
  const titulo = achado.assunto ?? achado.nome;
  return (
    <li className="item">
      <span className="item-ic">
        <Icone i={icone_do_tipo(achado.tipo)} s={16} />
      </span>
      <div className="item-t">
        <b>
          <span dir="auto">{titulo}</span>
        </b>
        <small>{linha_sub(achado, provedores)}</small>
        <small className="mono corta-fim">
          <span dir="ltr">{achado.caminho}</span>
        </small>
      </div>
      <button
        type="button"
        className="btn btn-ghost"
        onClick={() => abrir(achado.caminho).catch(() => {})}
      >
        <Icone i="folder-open" s={16} />
        {traduzir('abrir')}
      </button>
    </li>
  );
}
