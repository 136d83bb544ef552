import { useEffect, useRef, useState } from 'react';
import {
  buscar_provas,
  cancelar,
  escolher_pastas,
  ouvir_busca,
  texto_recusa,
} from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { Esqueleto } from '../comum/Esqueleto.jsx';
import { Icone } from '../comum/Icone.jsx';
import { Mensagem } from '../comum/Mensagem.jsx';
import { useComando } from '../comum/useComando.js';
import { CartaoResultado, contagem } from './CartaoResultado.jsx';
import { ListaPastas } from './ListaPastas.jsx';
import {
  acrescentar_pastas,
  pastas_iniciais,
  separar_termos,
  termos_iniciais,
} from './termos.js';

// The start button gives way to Cancel at the same spot; a click on Cancel this
// soon after the start is the second half of a double click on the start.
const TEMPO_CLIQUE_DUPLO = 500;

const EXEMPLO_TERMO = 'maria.souza@gmail.com';

// The error box's text, worked out once when the error arrives; a cancel has
// none. The framework refuses with a text.
function texto_erro_busca(erro) {
  switch (erro?.erro) {
    case 'cancelado':
      return null;
    case 'sem_termos':
      return traduzir('erro-busca-sem-termos', { minimo: erro.minimo });
    case 'sem_pastas':
      return traduzir('erro-busca-sem-pastas');
    default:
      return texto_recusa(erro, true);
  }
}

function LinhaProgresso({ progresso }) {
  if (!progresso) return traduzir('provas-comecando');
  return (
    <>
      {contagem('cli-arquivos', progresso.arquivos)} · <span dir="ltr">{progresso.atual}</span>
    </>
  );
}

export function TelaProvas({ sobre, cofre, dados, busca, onBusca, onContas }) {
  const [termos, setTermos] = useState(() => termos_iniciais(cofre));
  const [pastas, setPastas] = useState(() => pastas_iniciais(sobre));
  const [progresso, setProgresso] = useState(null);
  const {
    pendente: buscando,
    mensagem,
    executar,
    foco,
  } = useComando({ texto: texto_erro_busca });
  // When the running search started: a click on Cancel this soon after is
  // the second half of a double click on the start.
  const inicio = useRef(null);

  // Folders that arrive with a later `sobre` fill an empty list, never a chosen one.
  const [sobreVisto, setSobreVisto] = useState(sobre);
  if (sobre !== sobreVisto) {
    setSobreVisto(sobre);
    const inicial = pastas_iniciais(sobre);
    if (inicial.length > 0 && pastas.length === 0) setPastas(inicial);
  }

  useEffect(() => {
    let ativa = true;
    let encerrar = null;
    ouvir_busca((payload) => {
      if (ativa) setProgresso(payload);
    }).then(
      (fim) => {
        if (typeof fim !== 'function') return;
        if (ativa) encerrar = fim;
        else fim();
      },
      () => {},
    );
    return () => {
      ativa = false;
      if (encerrar) encerrar();
    };
  }, []);

  async function adicionar() {
    let escolhidas;
    try {
      escolhidas = await escolher_pastas(traduzir('provas-escolher'));
    } catch {
      return;
    }
    if (Array.isArray(escolhidas)) setPastas((lista) => acrescentar_pastas(lista, escolhidas));
  }

  function procurar() {
    executar(async () => {
      inicio.current = performance.now();
      setProgresso(null);
      onBusca(await buscar_provas(pastas, separar_termos(termos)));
    });
  }

  function cancelar_busca(evento) {
    const recente = performance.now() - inicio.current < TEMPO_CLIQUE_DUPLO;
    if (evento.detail > 1 || recente) return;
    cancelar().catch(() => {});
  }

  const pode_procurar = termos.trim() !== '' && pastas.length > 0;
  const provedores = dados?.provedores ?? [];

  return (
    <Esqueleto
      sobretitulo={traduzir('nav-provas')}
      titulo={traduzir('provas-titulo')}
      lead={traduzir('provas-lead')}
      rodape={
        <>
          <div className="foot-note">
            <Icone i="shield-check" s={15} />
            {traduzir('provas-rodape')}
          </div>
          <div className="end">
            {buscando ? (
              <button
                key="cancelar"
                ref={foco}
                type="button"
                className="btn btn-outline"
                onClick={cancelar_busca}
              >
                {traduzir('cancelar')}
              </button>
            ) : (
              <button
                key="procurar"
                ref={foco}
                type="button"
                className="btn btn-primary btn-lg"
                disabled={!pode_procurar}
                onClick={procurar}
              >
                <Icone i="file-search" s={16} />
                {traduzir('provas-procurar')}
              </button>
            )}
          </div>
        </>
      }
    >
      <div className="card bloco">
        <label className="rotulo" htmlFor="termos">
          {traduzir('provas-termos')}
        </label>
        <textarea
          id="termos"
          className="entrada area"
          rows={3}
          spellCheck={false}
          dir="ltr"
          placeholder={EXEMPLO_TERMO}
          value={termos}
          onChange={(e) => setTermos(e.target.value)}
        />
        {!cofre && (
          <p className="muted small">
            {traduzir('provas-com-cofre')}{' '}
            <button type="button" className="link" onClick={onContas}>
              {traduzir('provas-abrir-cofre')}
            </button>
          </p>
        )}
        <span className="rotulo seguinte">
          {traduzir('provas-onde')}
        </span>
        <ListaPastas
          pastas={pastas}
          onTirar={(pasta) => setPastas((lista) => lista.filter((p) => p !== pasta))}
        />
        <div className="acoes">
          <button
            type="button"
            className="btn btn-outline"
            disabled={buscando}
            onClick={adicionar}
          >
            <Icone i="folder-plus" s={16} />
            {traduzir('provas-adicionar')}
          </button>
          <span className="muted small">{traduzir('provas-dica')}</span>
        </div>
      </div>

      {buscando && (
        <div className="card bloco">
          <div className="bar">
            <i className="toda" />
          </div>
          <div className="muted small mono linha-progresso">
            <LinhaProgresso progresso={progresso} />
          </div>
        </div>
      )}

      <Mensagem mensagem={mensagem} />

      {busca && !buscando && <CartaoResultado busca={busca} provedores={provedores} />}
    </Esqueleto>
  );
}
