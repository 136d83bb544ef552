import { useCallback, useEffect, useLayoutEffect, useMemo, useReducer, useState } from 'react';
import { cofre_fechar, dados as pedir_dados, definir_idioma, sobre as pedir_sobre } from '../comandos/comandos.js';
import { TelaContas } from '../contas/TelaContas.jsx';
import { TelaGuia } from '../guia/TelaGuia.jsx';
import { aplicar_idioma, idioma_inicial } from '../idioma/idioma.js';
import { TelaInvadida } from '../invadida/TelaInvadida.jsx';
import { TelaProvas } from '../provas/TelaProvas.jsx';
import { BarraTitulo } from './BarraTitulo.jsx';
import { TEMPO_TRANCAR } from './constantes.js';
import { pedir_fontes_texto } from './fontes.js';
import { IconeOcupado } from '../comum/IconeOcupado.jsx';
import { MenuLateral } from './MenuLateral.jsx';
import {
  SESSAO_INICIAL,
  aberto,
  escolhida,
  na_geracao,
  nova_de,
  reduzir_sessao,
  salva,
  trancado,
} from './sessao.js';
import { aplicar_tema, guardar_tema, ler_tema, tema_escuro } from './tema.js';

const SEM_PROVAS = [];
const nada = () => {};

// Applied before the first text is drawn, so lang and dir are right at once,
// and its text's faces asked for while the first render runs; the start
// language is not stored.
function idioma_de_partida() {
  const codigo = idioma_inicial();
  aplicar_idioma(codigo, false);
  pedir_fontes_texto();
  return codigo;
}

function Carregando() {
  return (
    <section className="screen active">
      <div className="scroll">
        <div className="wrap lendo">
          <IconeOcupado ocupado s={32} />
        </div>
      </div>
    </section>
  );
}

// The root of the screens: the window's frame, what outlives a screen, and
// the automatic lock.
export function Aplicativo() {
  const [tela, setTela] = useState('guia');
  const [tema, setTema] = useState(ler_tema);
  const [sobre, setSobre] = useState(null);
  const [dados, setDados] = useState(null);
  const [busca, setBusca] = useState(null);
  const [idioma, setIdioma] = useState(idioma_de_partida);
  const [sessao, despachar] = useReducer(reduzir_sessao, SESSAO_INICIAL);
  const { cofre, aberta, novaDe, geracao } = sessao;
  const [, redesenhar] = useReducer((n) => n + 1, 0);

  const escuro = tema_escuro(tema);

  // The back end follows the screens' language; the catalogue comes after it.
  // These three run as soon as a render is committed, before the page is
  // painted: the commands travel while the frame is drawn, and the first
  // picture already has its theme.
  useLayoutEffect(() => {
    let atual = true;
    definir_idioma(idioma)
      .catch(nada)
      .then(() => pedir_dados())
      .then((d) => atual && setDados(d), nada);
    return () => {
      atual = false;
    };
  }, [idioma]);

  useLayoutEffect(() => {
    pedir_sobre().then(setSobre, nada);
  }, []);

  useLayoutEffect(() => {
    aplicar_tema(escuro);
    if (tema !== null) guardar_tema(tema);
  }, [tema, escuro]);

  const trancar = useCallback(() => {
    cofre_fechar().catch(nada);
    despachar(trancado());
  }, []);

  // The render that follows a lock keeps the one before it as its spare copy,
  // vault and all; one more render overwrites that copy too, so nothing of
  // the vault stays reachable from the page.
  useLayoutEffect(() => {
    if (geracao > 0) redesenhar();
  }, [geracao]);

  // Ten minutes without a pointer move or a key press lock the vault; any
  // new view of the vault starts them afresh.
  useEffect(() => {
    if (cofre === null) return undefined;
    let relogio = setTimeout(trancar, TEMPO_TRANCAR);
    const rearmar = () => {
      clearTimeout(relogio);
      relogio = setTimeout(trancar, TEMPO_TRANCAR);
    };
    const opcoes = { capture: true, passive: true };
    window.addEventListener('pointermove', rearmar, opcoes);
    window.addEventListener('keydown', rearmar, opcoes);
    return () => {
      clearTimeout(relogio);
      window.removeEventListener('pointermove', rearmar, opcoes);
      window.removeEventListener('keydown', rearmar, opcoes);
    };
  }, [cofre, trancar]);

  const onIdioma = useCallback((codigo) => {
    aplicar_idioma(codigo, true);
    setIdioma(codigo);
  }, []);
  const onTema = () => setTema(escuro ? 'claro' : 'escuro');

  const onFicha = useCallback((id) => {
    despachar(nova_de(id));
    setTela('contas');
  }, []);
  const onAbrir = useCallback((id) => despachar(escolhida(id)), []);
  const onNovaDe = useCallback((de) => despachar(nova_de(de)), []);
  // Made once per vault session: a command answers to the session it was
  // sent in, and the session drops the answer once the vault was locked.
  // `onVistaCofre` takes a vault's view when one is opened, or the session's
  // change for an account added or removed.
  const doCofre = useMemo(() => {
    const enviar = (acao) => despachar(na_geracao(acao, geracao));
    return {
      onVistaCofre: (mudanca) => enviar('tipo' in mudanca ? mudanca : aberto(mudanca)),
      onConta: (conta) => enviar(salva(conta)),
    };
  }, [geracao]);
  const onSobre = useCallback(() => {
    pedir_sobre().then(setSobre, nada);
  }, []);
  const onContas = useCallback(() => setTela('contas'), []);
  const onGuia = useCallback(() => setTela('guia'), []);

  const provedor = useMemo(
    () => (id) => dados?.provedores.find((p) => p.id === id),
    [dados],
  );
  const provas = busca?.resultado?.achados ?? SEM_PROVAS;

  let palco;
  if (dados === null) palco = <Carregando />;
  else if (tela === 'guia') {
    palco = <TelaGuia dados={dados} versao={sobre?.catalogo_versao ?? ''} onFicha={onFicha} />;
  } else if (tela === 'contas') {
    palco = (
      <TelaContas
        key={geracao}
        dados={dados}
        sobre={sobre}
        cofre={cofre}
        onVistaCofre={doCofre.onVistaCofre}
        aberta={aberta}
        onAbrir={onAbrir}
        novaDe={novaDe}
        onNovaDe={onNovaDe}
        onConta={doCofre.onConta}
        provedor={provedor}
        provas={provas}
        onSobre={onSobre}
      />
    );
  } else if (tela === 'provas') {
    palco = (
      <TelaProvas
        sobre={sobre}
        cofre={cofre}
        dados={dados}
        busca={busca}
        onBusca={setBusca}
        onContas={onContas}
      />
    );
  } else {
    palco = <TelaInvadida dados={dados} onGuia={onGuia} />;
  }

  return (
    <div className="app">
      <BarraTitulo
        idioma={idioma}
        onIdioma={onIdioma}
        escuro={escuro}
        onTema={onTema}
        cofreAberto={cofre !== null}
        onTrancar={trancar}
      />
      <div className="body">
        <MenuLateral tela={tela} onTela={setTela} cofre={cofre} versao={sobre?.versao ?? ''} />
        <main className="stage">{palco}</main>
      </div>
    </div>
  );
}
