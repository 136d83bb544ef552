import { useState } from 'react';
import {
  cofre_abrir,
  cofre_criar,
  escolher_cofre,
  onde_criar_cofre,
  texto_recusa,
} from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { Esqueleto } from '../comum/Esqueleto.jsx';
import { Icone } from '../comum/Icone.jsx';
import { BotaoComando } from '../comum/BotaoComando.jsx';
import { Marcador } from '../comum/Marcador.jsx';
import { Mensagem, falha } from '../comum/Mensagem.jsx';
import { useComando } from '../comum/useComando.js';

const modo_de = (sobre) => (sobre?.cofre_existe === true ? 'abrir' : 'criar');

// Creates a vault or opens one. A vault kept elsewhere (a USB drive) can be
// reached from either mode, whether or not one exists at the default place.
export function FormularioCofre({ sobre, onVistaCofre, onSobre }) {
  const existe = sobre?.cofre_existe === true;
  const [modo, setModo] = useState(() => modo_de(sobre));
  const [senha, setSenha] = useState('');
  const [repetir, setRepetir] = useState('');
  const [declaracao, setDeclaracao] = useState(false);
  const [local, setLocal] = useState(null);
  const { pendente, mensagem, executar, mostrar, foco } = useComando();

  // A vault that appears or goes away at the default place sets the mode again.
  const [existeVisto, setExisteVisto] = useState(existe);
  if (existe !== existeVisto) {
    setExisteVisto(existe);
    setModo(modo_de(sobre));
  }

  const criar = modo === 'criar';
  const pronto = senha !== '' && (!criar || (declaracao && repetir !== ''));

  function mudarModo(novo) {
    setModo(novo);
    setLocal(null);
  }

  async function escolherLocal() {
    try {
      const caminho = criar
        ? await onde_criar_cofre(traduzir('cofre-onde-criar'))
        : await escolher_cofre(traduzir('cofre-abrir-um'));
      if (caminho) setLocal(caminho);
    } catch (e) {
      mostrar(falha(texto_recusa(e)));
    }
  }

  function enviar() {
    if (!pronto || pendente) return;
    if (criar && senha !== repetir) {
      mostrar(falha(traduzir('cofre-senhas-diferentes')));
      return;
    }
    executar(async () => {
      const vista = criar ? await cofre_criar(senha, true, local) : await cofre_abrir(senha, local);
      onVistaCofre(vista);
      onSobre();
    });
  }

  const aoTeclar = (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      enviar();
    }
  };

  return (
    <Esqueleto
      estreita
      sobretitulo={traduzir('nav-contas')}
      titulo={traduzir(criar ? 'cofre-criar-titulo' : 'cofre-abrir-titulo')}
      lead={traduzir(criar ? 'cofre-criar-lead' : 'cofre-abrir-lead')}
      rodape={
        <>
          <div className="foot-note">
            <Icone i="shield-check" s={15} />
            {traduzir('cofre-rodape')}
          </div>
          <div className="end">
            <BotaoComando
              className="btn btn-primary btn-lg"
              foco={foco}
              pendente={pendente}
              desativado={!pronto}
              i={criar ? 'lock' : 'lock-open'}
              onClick={enviar}
            >
              {traduzir(criar ? 'cofre-criar' : 'abrir')}
            </BotaoComando>
          </div>
        </>
      }
    >
      <div className="card bloco">
        <label className="rotulo" htmlFor="senha">
          {traduzir(criar ? 'cli-senha-nova' : 'cli-senha')}
        </label>
        <input
          id="senha"
          type="password"
          className="entrada"
          autoComplete="off"
          autoFocus
          value={senha}
          onChange={(e) => setSenha(e.target.value)}
          onKeyDown={aoTeclar}
        />
        {criar && (
          <>
            <label className="rotulo seguinte" htmlFor="repetir">
              {traduzir('cofre-repita')}
            </label>
            <input
              id="repetir"
              type="password"
              className="entrada"
              autoComplete="off"
              value={repetir}
              onChange={(e) => setRepetir(e.target.value)}
              onKeyDown={aoTeclar}
            />
            <p className="muted small">{traduzir('cofre-senha-dica')}</p>
            <Marcador marcada={declaracao} onMarcar={setDeclaracao}>
              <b>{traduzir('cofre-declaracao-b')}</b> {traduzir('cofre-declaracao')}
            </Marcador>
          </>
        )}
        {local && (
          <p className="muted small">
            {traduzir('cofre-em')}{' '}
            <span className="mono" dir="ltr">
              {local}
            </span>
          </p>
        )}
        <Mensagem mensagem={mensagem} />
      </div>
      <div className="acoes sob-cartao">
        <button type="button" className="link" onClick={escolherLocal}>
          {traduzir(criar ? 'cofre-outro-lugar' : 'cofre-abrir-outro')}
        </button>
        <button
          type="button"
          className="link"
          onClick={() => mudarModo(criar ? 'abrir' : 'criar')}
        >
          {traduzir(criar ? 'cofre-ja-tenho' : 'cofre-criar-novo')}
        </button>
      </div>
    </Esqueleto>
  );
}
