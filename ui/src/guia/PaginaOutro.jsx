import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../comum/Icone.jsx';
import { Esqueleto } from '../comum/Esqueleto.jsx';
import { RodapeGuia } from './RodapeGuia.jsx';

const PASSOS_OUTRO = ['guia-outro-1', 'guia-outro-2', 'guia-outro-3', 'guia-outro-4', 'guia-outro-5'];

// The general path for a service the catalogue does not hold.
export function PaginaOutro({ onVoltar, onFicha }) {
  return (
    <Esqueleto
      sobretitulo={traduzir('guia-outro-eyebrow')}
      titulo={traduzir('guia-outro-titulo')}
      rodape={<RodapeGuia onVoltar={onVoltar} onMontar={() => onFicha('outro')} />}
    >
      <div className="card bloco">
        <ol className="passos-ol">
          {PASSOS_OUTRO.map((chave) => (
            <li key={chave}>{traduzir(chave)}</li>
          ))}
        </ol>
      </div>
      <div className="caixa-nota rente">
        <Icone i="triangle-alert" s={16} />
        <span>{traduzir('guia-outro-golpe')}</span>
      </div>
    </Esqueleto>
  );
}
