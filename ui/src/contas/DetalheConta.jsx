import { useRef, useState } from 'react';
import {
  abrir_link,
  conta_remover,
  conta_salvar,
  escolher_pasta,
  ficha_gravar,
  texto_recusa,
} from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { useTituloComFoco } from '../comum/foco.js';
import { Icone } from '../comum/Icone.jsx';
import { BotaoComando } from '../comum/BotaoComando.jsx';
import { Mensagem, falha, sucesso } from '../comum/Mensagem.jsx';
import { useComando } from '../comum/useComando.js';
import { AbaCheckup } from './AbaCheckup.jsx';
import { AbaFicha } from './AbaFicha.jsx';
import { AbaNotas } from './AbaNotas.jsx';
import {
  feitos_checkup,
  itens_checkup,
  lista_campos,
  mesclar_resposta,
  mesmo_json,
  provas_da_conta,
} from './regras.js';

const ABAS = ['ficha', 'checkup', 'notas'];

// The sheet writers and the openers refuse with a text already in the
// screen's language.
const como_texto = (e) => texto_recusa(e, true);

// The link's text with the service's name as one piece, drawn whole or left
// out whole when the link gives way: an ellipsis cutting into a Latin name in
// a right-to-left line would leave out its start ("…oogle").
function NomeInteiro({ texto, nome }) {
  const isolado = `\u2068${nome}\u2069`;
  const i = texto.indexOf(isolado);
  if (i < 0) return texto;
  return (
    <>
      {texto.slice(0, i)}
      <bdi className="inteiro">{nome}</bdi>
      {texto.slice(i + isolado.length)}
    </>
  );
}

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
  const [mensagem, setMensagem] = useState(null);
  const [comSegredos, setComSegredos] = useState(false);
  const [perguntando, setPerguntando] = useState(false);
  // The save, the sheet and the removal share the pane's one message row.
  const {
    pendente: salvando,
    executar: executarSalvar,
    mostrar,
    foco: focoSalvar,
  } = useComando({ relatar: setMensagem });
  const {
    pendente: fichando,
    executar: executarFicha,
    mostrar: mostrarFicha,
    foco: focoFicha,
  } = useComando({ relatar: setMensagem, texto: como_texto });
  const {
    pendente: removendo,
    executar: executarRemover,
    foco: focoRemover,
  } = useComando({ relatar: setMensagem });
  const titulo = useTituloComFoco();

  // The working copy and the account as the vault holds it, for a command
  // that goes on after the render that sent it: both change only in event
  // handlers and replies.
  const copiaRef = useRef(copia);
  const guardadaRef = useRef(conta);

  function mudar(f) {
    copiaRef.current = f(copiaRef.current);
    setCopia(copiaRef.current);
  }

  const sujo = !mesmo_json(copia, conta);
  const servico = nome_do_servico(provedor, copia);
  const campos = lista_campos(provedor, dados.campos, copia.ficha, todos);
  const escolhidas = provas_da_conta(provas, copia);
  const ids = itens_checkup(provedor, dados.itens);
  const feitos = feitos_checkup(ids, copia.checkup);

  // Saves the working copy. Whatever the person changes while the save runs
  // stays as typed, and keeps the pane unsaved. Settles with true once saved.
  function salvar() {
    return executarSalvar(async () => {
      const enviada = structuredClone(copiaRef.current);
      const guardada = await conta_salvar(enviada);
      guardadaRef.current = guardada;
      mudar((atual) => mesclar_resposta(atual, enviada, guardada));
      onSalva(guardada);
      return true;
    });
  }

  function gravarFicha() {
    executarFicha(async () => {
      const destino = await escolher_pasta(traduzir('det-onde-ficha'));
      if (!destino) return;
      // A sheet never goes out with edits that failed to reach the vault.
      if (!mesmo_json(copiaRef.current, guardadaRef.current) && !(await salvar())) return;
      const caminho = await ficha_gravar(
        conta.id,
        comSegredos,
        destino,
        provas_da_conta(provas, copiaRef.current),
      );
      mostrarFicha(
        sucesso(traduzir(comSegredos ? 'det-ficha-gravada-segredos' : 'det-ficha-gravada'), caminho),
      );
    });
  }

  function remover() {
    executarRemover(async () => {
      await conta_remover(conta.id);
      onRemovida();
    });
  }

  const abrirLink = (url) => abrir_link(url).catch((e) => mostrar(falha(como_texto(e))));
  const oficial = provedor && (provedor.links?.recuperar ?? provedor.links?.invadida);
  const rotulos = {
    ficha: traduzir('det-aba-ficha'),
    checkup: traduzir('det-aba-checkup', { feitos, total: ids.length }),
    notas: traduzir('ficha-anotacoes'),
  };

  return (
    <div className="det">
      <div className="det-cab">
        <div className="det-nome">
          <div className="eyebrow" dir="auto">
            {servico}
          </div>
          <h2 className="h2" dir="auto" tabIndex={-1} data-titulo="" ref={titulo}>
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
              focoFicha={focoFicha}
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
              focoRemover={focoRemover}
              onRemover={remover}
            />
          )}
          <Mensagem mensagem={mensagem} onFalha={mostrar} />
        </div>
      </div>
      <footer className="foot">
        {oficial && (
          <button
            type="button"
            className="btn btn-ghost cede"
            title={traduzir('det-pagina-oficial', { servico })}
            onClick={() => abrirLink(oficial)}
          >
            <span>
              <NomeInteiro texto={traduzir('det-pagina-oficial', { servico })} nome={servico} />
            </span>
            <Icone i="arrow-right" s={16} className="flip" />
          </button>
        )}
        <div className="foot-note">{traduzir(sujo ? 'det-nao-salvo' : 'det-salvo')}</div>
        <div className="end">
          <BotaoComando
            className="btn btn-primary"
            foco={focoSalvar}
            pendente={salvando}
            desativado={!sujo}
            i="save"
            onClick={salvar}
          >
            {traduzir('det-salvar')}
          </BotaoComando>
        </div>
      </footer>
    </div>
  );
}
