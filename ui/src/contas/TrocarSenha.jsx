import { useRef, useState } from 'react';
import { cofre_trocar_senha } from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../moldura/Icone.jsx';
import { ESTILO_GIRO } from '../moldura/constantes.js';
import { texto_erro } from './Mensagem.jsx';

const COR = { ok: 'rgb(var(--ok-fg))', erro: 'rgb(var(--danger-fg))' };

// Changes the vault password. The new one is asked twice: a typo would lock
// the person out of their own vault.
export function TrocarSenha() {
  const [aberto, setAberto] = useState(false);
  const [atual, setAtual] = useState('');
  const [nova, setNova] = useState('');
  const [repetir, setRepetir] = useState('');
  const [mensagem, setMensagem] = useState(null);
  const [trocando, setTrocando] = useState(false);
  const ocupado = useRef(false);

  async function trocar() {
    if (ocupado.current) return;
    if (nova !== repetir) {
      setMensagem({ ok: false, texto: traduzir('cofre-senhas-diferentes') });
      return;
    }
    ocupado.current = true;
    setTrocando(true);
    setMensagem(null);
    try {
      await cofre_trocar_senha(atual, nova);
      setAtual('');
      setNova('');
      setRepetir('');
      setMensagem({ ok: true, texto: traduzir('senha-trocada') });
    } catch (e) {
      setMensagem({ ok: false, texto: texto_erro(e) });
    } finally {
      ocupado.current = false;
      setTrocando(false);
    }
  }

  if (!aberto) {
    return (
      <button type="button" className="link" onClick={() => setAberto(true)}>
        {traduzir('senha-trocar-link')}
      </button>
    );
  }

  const entrada = (chave, valor, mudar) => (
    <input
      type="password"
      className="entrada"
      autoComplete="off"
      placeholder={traduzir(chave)}
      aria-label={traduzir(chave)}
      value={valor}
      onChange={(e) => mudar(e.target.value)}
    />
  );
  return (
    <div className="card bloco">
      {entrada('senha-atual', atual, setAtual)}
      {entrada('senha-nova', nova, setNova)}
      {entrada('cofre-repita', repetir, setRepetir)}
      {mensagem && (
        <p className="small" role={mensagem.ok ? 'status' : 'alert'} style={{ color: mensagem.ok ? COR.ok : COR.erro }}>
          {mensagem.texto}
        </p>
      )}
      <div className="acoes">
        <button
          type="button"
          className="btn btn-ghost"
          onClick={() => {
            setAberto(false);
            setMensagem(null);
          }}
        >
          {traduzir('tb-fechar')}
        </button>
        <button
          type="button"
          className="btn btn-primary"
          disabled={atual === '' || nova === '' || repetir === '' || trocando}
          onClick={trocar}
        >
          {trocando && <Icone i="loader" s={16} style={ESTILO_GIRO} />}
          {traduzir('senha-trocar')}
        </button>
      </div>
    </div>
  );
}
