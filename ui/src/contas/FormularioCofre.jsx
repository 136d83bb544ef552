import { useRef, useState } from 'react';
import { cofre_abrir, cofre_criar, escolher_cofre, onde_criar_cofre } from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../moldura/Icone.jsx';
import { Marcador } from '../moldura/Marcador.jsx';
import { ESTILO_GIRO } from '../moldura/constantes.js';
import { texto_erro } from './Mensagem.jsx';
import { CaixaErro } from './Rotulada.jsx';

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
  const [ocupado, setOcupado] = useState(false);
  const [erro, setErro] = useState(null);
  const enviando = useRef(false);

  // A vault that appears or goes away at the default place sets the mode again.
  const [existeVisto, setExisteVisto] = useState(existe);
  if (existe !== existeVisto) {
    setExisteVisto(existe);
    setModo(existe ? 'abrir' : 'criar');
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
      setErro(texto_erro(e));
    }
  }

  async function enviar() {
    if (!pronto || enviando.current) return;
    setErro(null);
    if (criar && senha !== repetir) {
      setErro(traduzir('cofre-senhas-diferentes'));
      return;
    }
    enviando.current = true;
    setOcupado(true);
    try {
      const vista = criar ? await cofre_criar(senha, true, local) : await cofre_abrir(senha, local);
      onVistaCofre(vista);
      onSobre();
    } catch (e) {
      setErro(texto_erro(e));
    } finally {
      enviando.current = false;
      setOcupado(false);
    }
  }

  const aoTeclar = (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      enviar();
    }
  };

  const icone = ocupado ? 'loader' : criar ? 'lock' : 'lock-open';
  return (
    <section className="screen active">
      <div className="scroll">
        <div className="wrap" style={{ maxWidth: 640 }}>
          <div className="eyebrow">{traduzir('nav-contas')}</div>
          <h1 className="h1">{traduzir(criar ? 'cofre-criar-titulo' : 'cofre-abrir-titulo')}</h1>
          <p className="lead">{traduzir(criar ? 'cofre-criar-lead' : 'cofre-abrir-lead')}</p>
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
                <label className="rotulo" htmlFor="repetir" style={{ marginTop: 6 }}>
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
            {erro && <CaixaErro texto={erro} />}
          </div>
          <div className="acoes" style={{ marginTop: 12 }}>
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
        </div>
      </div>
      <footer className="foot">
        <div className="foot-note">
          <Icone i="shield-check" s={15} />
          {traduzir('cofre-rodape')}
        </div>
        <div className="end">
          <button
            type="button"
            className="btn btn-primary btn-lg"
            disabled={!pronto || ocupado}
            onClick={enviar}
          >
            <Icone i={icone} style={ocupado ? ESTILO_GIRO : undefined} />
            {traduzir(criar ? 'cofre-criar' : 'abrir')}
          </button>
        </div>
      </footer>
    </section>
  );
}
