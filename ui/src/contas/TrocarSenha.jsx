import { useId, useState } from 'react';
import { cofre_trocar_senha } from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { BotaoComando } from '../comum/BotaoComando.jsx';
import { Mensagem, falha, sucesso } from '../comum/Mensagem.jsx';
import { DicaCampo } from '../comum/DicaCampo.jsx';
import { useComando } from '../comum/useComando.js';

// Changes the vault password. The new one is asked twice: a typo would lock
// the person out of their own vault.
export function TrocarSenha() {
  const [aberto, setAberto] = useState(false);
  const [atual, setAtual] = useState('');
  const [nova, setNova] = useState('');
  const [repetir, setRepetir] = useState('');
  const { pendente, mensagem, executar, mostrar, foco } = useComando();
  const regra = useId();

  function trocar() {
    if (pendente) return;
    if (nova !== repetir) {
      mostrar(falha(traduzir('cofre-senhas-diferentes')));
      return;
    }
    executar(async () => {
      await cofre_trocar_senha(atual, nova);
      setAtual('');
      setNova('');
      setRepetir('');
      mostrar(sucesso(traduzir('senha-trocada')));
    });
  }

  if (!aberto) {
    return (
      <button type="button" className="link" onClick={() => setAberto(true)}>
        {traduzir('senha-trocar-link')}
      </button>
    );
  }

  const entrada = (chave, valor, mudar, descricao) => (
    <input
      type="password"
      className="entrada"
      autoComplete="off"
      placeholder={traduzir(chave)}
      aria-label={traduzir(chave)}
      aria-describedby={descricao}
      value={valor}
      onChange={(e) => mudar(e.target.value)}
    />
  );
  return (
    <div className="card bloco">
      {entrada('senha-atual', atual, setAtual)}
      {entrada('senha-nova', nova, setNova, regra)}
      <DicaCampo id={regra}>{traduzir('senha-nova-regra')}</DicaCampo>
      {entrada('cofre-repita', repetir, setRepetir)}
      <Mensagem mensagem={mensagem} forma="cor" />
      <div className="acoes">
        <button
          type="button"
          className="btn btn-ghost"
          onClick={() => {
            setAberto(false);
            mostrar(null);
          }}
        >
          {traduzir('tb-fechar')}
        </button>
        <BotaoComando
          className="btn btn-primary"
          foco={foco}
          pendente={pendente}
          desativado={atual === '' || nova === '' || repetir === ''}
          onClick={trocar}
        >
          {traduzir('senha-trocar')}
        </BotaoComando>
      </div>
    </div>
  );
}
