import { useEffect, useRef, useState } from 'react';
import {
  abrir_link,
  conta_remover,
  conta_salvar,
  escolher_pasta,
  ficha_gravar,
} from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../moldura/Icone.jsx';
import { ESTILO_GIRO } from '../moldura/constantes.js';
import { AbaCheckup } from './AbaCheckup.jsx';
import { AbaFicha } from './AbaFicha.jsx';
import { AbaNotas } from './AbaNotas.jsx';
import { Mensagem, falha, sucesso, texto_erro, texto_falha } from './Mensagem.jsx';
import {
  feitos_checkup,
  itens_checkup,
  lista_campos,
  mesclar_resposta,
  mesmo_json,
  provas_da_conta,
} from './regras.js';

const ABAS = ['ficha', 'checkup', 'notas'];

export function nome_do_servico(provedor, conta) {
  if (provedor) return provedor.nome;
  if (conta.nome_servico != null) return conta.nome_servico;
  return traduzir('ficha-outro-servico');
}

// One account: its sheet, its check-up and its notes, edited in a working copy
// that reaches the vault only when saved.
export function DetalheConta({ dados, conta, provedor, provas, onSalva, onRemovida }) {
  const [copia, setCopia] = useState(() => structuredClone(conta));
  const [aba, setAba] = useState('ficha');
  const [mostrados, setMostrados] = useState({});
  const [todos, setTodos] = useState(false);
  const [salvando, setSalvando] = useState(false);
  const [mensagem, setMensagem] = useState(null);
  const [comSegredos, setComSegredos] = useState(false);
  const [perguntando, setPerguntando] = useState(false);
  const [fichando, setFichando] = useState(false);
  const [removendo, setRemovendo] = useState(false);

  // The latest working copy and account, for replies that arrive after the
  // render that sent the command; and whether the pane is still shown.
  const copiaRef = useRef(copia);
  const contaRef = useRef(conta);
  // eslint-disable-next-line react-hooks/refs -- replies read the latest render's view
  contaRef.current = conta;
  const vivo = useRef(true);
  const ocupado = useRef({ salvar: false, ficha: false, remover: false });
  useEffect(() => {
    vivo.current = true;
    return () => {
      vivo.current = false;
    };
  }, []);

  function mudar(f) {
    copiaRef.current = f(copiaRef.current);
    setCopia(copiaRef.current);
  }
  const mostrar = (m) => vivo.current && setMensagem(m);

  const sujo = !mesmo_json(copia, conta);
  const servico = nome_do_servico(provedor, copia);
  const campos = lista_campos(provedor, dados.campos, copia.ficha, todos);
  const escolhidas = provas_da_conta(provas, copia);
  const ids = itens_checkup(provedor, dados.itens);
  const feitos = feitos_checkup(ids, copia.checkup);

  // Saves the working copy. Whatever the person changes while the save runs
  // stays as typed, and keeps the pane unsaved.
  async function salvar() {
    ocupado.current.salvar = true;
    setSalvando(true);
    setMensagem(null);
    const enviada = structuredClone(copiaRef.current);
    try {
      const guardada = await conta_salvar(enviada);
      if (vivo.current) mudar((atual) => mesclar_resposta(atual, enviada, guardada));
      onSalva(guardada);
      return true;
    } catch (e) {
      mostrar(falha(texto_erro(e)));
      return false;
    } finally {
      ocupado.current.salvar = false;
      if (vivo.current) setSalvando(false);
    }
  }

  async function gravarFicha() {
    if (ocupado.current.ficha) return;
    ocupado.current.ficha = true;
    setFichando(true);
    setMensagem(null);
    try {
      const destino = await escolher_pasta(traduzir('det-onde-ficha'));
      if (!destino) return;
      // A sheet never goes out with edits that failed to reach the vault.
      if (!mesmo_json(copiaRef.current, contaRef.current) && !(await salvar())) return;
      const caminho = await ficha_gravar(
        contaRef.current.id,
        comSegredos,
        destino,
        provas_da_conta(provas, copiaRef.current),
      );
      mostrar(
        sucesso(traduzir(comSegredos ? 'det-ficha-gravada-segredos' : 'det-ficha-gravada'), caminho),
      );
    } catch (e) {
      mostrar(falha(texto_falha(e)));
    } finally {
      ocupado.current.ficha = false;
      if (vivo.current) setFichando(false);
    }
  }

  async function remover() {
    if (ocupado.current.remover) return;
    ocupado.current.remover = true;
    setRemovendo(true);
    setMensagem(null);
    try {
      await conta_remover(conta.id);
      onRemovida();
    } catch (e) {
      mostrar(falha(texto_erro(e)));
    } finally {
      ocupado.current.remover = false;
      if (vivo.current) setRemovendo(false);
    }
  }

  const abrirLink = (url) => abrir_link(url).catch((e) => mostrar(falha(texto_falha(e))));
  const oficial = provedor && (provedor.links?.recuperar ?? provedor.links?.invadida);
  const rotulos = {
    ficha: traduzir('det-aba-ficha'),
    checkup: traduzir('det-aba-checkup', { feitos, total: ids.length }),
    notas: traduzir('ficha-anotacoes'),
  };

  return (
    <div className="det">
      <div className="det-cab">
        <div style={{ minWidth: 0 }}>
          <div className="eyebrow" dir="auto">
            {servico}
          </div>
          <h2 className="h2" dir="auto">
            {copia.apelido}
          </h2>
          <div className="muted small mono" dir="ltr">
            {copia.ficha?.identificador ?? ''}
          </div>
        </div>
        <div className="seg tabs" role="group">
          {ABAS.map((id) => (
            <button
              key={id}
              type="button"
              aria-pressed={aba === id}
              onClick={() => setAba(id)}
            >
              {rotulos[id]}
            </button>
          ))}
        </div>
      </div>
      <div className="scroll">
        <div className="wrap">
          {aba === 'ficha' && (
            <AbaFicha
              servico={servico}
              campos={campos}
              ficha={copia.ficha}
              mostrados={mostrados}
              todos={todos}
              onTodos={() => setTodos(true)}
              onValor={(id, v) => mudar((c) => ({ ...c, ficha: { ...c.ficha, [id]: v } }))}
              onMostrar={(id) => setMostrados((m) => ({ ...m, [id]: !m[id] }))}
              escolhidas={escolhidas}
              comSegredos={comSegredos}
              onComSegredos={setComSegredos}
              fichando={fichando}
              onGravarFicha={gravarFicha}
            />
          )}
          {aba === 'checkup' && (
            <AbaCheckup
              dados={dados}
              provedor={provedor}
              ids={ids}
              copia={copia}
              onMarcar={(id, v) => mudar((c) => ({ ...c, checkup: { ...c.checkup, [id]: v } }))}
              onLink={abrirLink}
            />
          )}
          {aba === 'notas' && (
            <AbaNotas
              copia={copia}
              onNotas={(v) => mudar((c) => ({ ...c, notas: v }))}
              onApelido={(v) => mudar((c) => ({ ...c, apelido: v }))}
              perguntando={perguntando}
              onPerguntar={setPerguntando}
              removendo={removendo}
              onRemover={remover}
            />
          )}
          <Mensagem mensagem={mensagem} onFalha={(texto) => mostrar(falha(texto))} />
        </div>
      </div>
      <footer className="foot">
        {oficial && (
          <button type="button" className="btn btn-ghost" onClick={() => abrirLink(oficial)}>
            {traduzir('det-pagina-oficial', { servico })}
            <Icone i="arrow-right" s={16} className="flip" />
          </button>
        )}
        <div className="foot-note">{traduzir(sujo ? 'det-nao-salvo' : 'det-salvo')}</div>
        <div className="end">
          <button
            type="button"
            className="btn btn-primary"
            disabled={!sujo || salvando}
            onClick={() => ocupado.current.salvar || salvar()}
          >
            <Icone i={salvando ? 'loader' : 'save'} s={16} style={salvando ? ESTILO_GIRO : undefined} />
            {traduzir('det-salvar')}
          </button>
        </div>
      </footer>
    </div>
  );
}
