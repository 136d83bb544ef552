import { abrir, texto_recusa } from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { CaixaErro } from './CaixaErro.jsx';
import { Icone } from './Icone.jsx';

export const sucesso = (texto, caminho = null) => ({ ok: true, texto, caminho });
export const falha = (texto) => ({ ok: false, texto, caminho: null });

// "Open" beside a written file; its own refusal takes the message's place.
function BotaoAbrir({ caminho, classe, onFalha }) {
  const abrirArquivo = () => abrir(caminho).catch((e) => onFalha(falha(texto_recusa(e, true))));
  return (
    <button type="button" className={classe} onClick={abrirArquivo}>
      {classe !== 'link' && <Icone i="folder-open" s={16} />}
      {traduzir('abrir')}
    </button>
  );
}

// The outcome of a command: a success, or a failure that is announced at once.
// `forma` is the look its place gives it: "caixa", a note box or the error
// box; "linha", a quiet line with "Open" as a link; "cor", a line in the
// success or the danger colour. With a written file's path, "Open" follows.
export function Mensagem({ mensagem, forma = 'caixa', onFalha }) {
  if (!mensagem || mensagem.texto == null) return null;
  const { ok, texto, caminho } = mensagem;
  const papel = ok ? 'status' : 'alert';
  if (forma === 'caixa') {
    if (!ok) return <CaixaErro texto={texto} />;
    return (
      <div className="caixa-nota" role={papel}>
        <Icone i="circle-check" s={16} />
        <span>{texto}</span>
        {caminho && <BotaoAbrir caminho={caminho} classe="btn btn-outline" onFalha={onFalha} />}
      </div>
    );
  }
  if (forma === 'linha') {
    return (
      <p className="muted small" role={papel}>
        {texto}
        {caminho && (
          <>
            {' '}
            <BotaoAbrir caminho={caminho} classe="link" onFalha={onFalha} />
          </>
        )}
      </p>
    );
  }
  return (
    <p className={ok ? 'small texto-ok' : 'small texto-erro'} role={papel}>
      {texto}
    </p>
  );
}
