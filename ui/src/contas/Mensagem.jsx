import { como_erro, abrir, texto_erro_cofre } from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../moldura/Icone.jsx';
import { CaixaErro } from './Rotulada.jsx';

// A vault command's refusal as screen text.
export function texto_erro(erro) {
  return texto_erro_cofre(como_erro(erro)) ?? String(erro);
}

// A sheet command refuses with a text already in the screen's language; any
// other refusal is read as a vault error.
export function texto_falha(erro) {
  return typeof erro === 'string' ? erro : texto_erro(erro);
}

export const sucesso = (texto, caminho = null) => ({ ok: true, texto, caminho });
export const falha = (texto) => ({ ok: false, texto, caminho: null });

// The outcome of the pane's last save, sheet or removal: a success in a note
// box (with "Open" for a written file) or a failure in an error box.
export function Mensagem({ mensagem, onFalha }) {
  if (!mensagem) return null;
  const abrirArquivo = () => abrir(mensagem.caminho).catch((e) => onFalha(texto_falha(e)));
  if (!mensagem.ok) return <CaixaErro texto={mensagem.texto} />;
  return (
    <div className="caixa-nota" role="status" style={{ marginTop: 14, marginInline: 0 }}>
      <Icone i="circle-check" s={16} />
      <span>{mensagem.texto}</span>
      {mensagem.caminho && (
        <button
          type="button"
          className="btn btn-outline"
          style={{ marginInlineStart: 'auto' }}
          onClick={abrirArquivo}
        >
          <Icone i="folder-open" s={16} />
          {traduzir('abrir')}
        </button>
      )}
    </div>
  );
}
