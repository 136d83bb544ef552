// The fake back end behind the window's real bridge script.
//
// The page gets the very bridge the program injects (the file the build
// embeds, app/src/plataforma/script_canal.js), over a stand-in for the WebKit
// message channel; what the bridge posts is answered here, in the test's
// process, from the test's table. So window.__TAVREL__ has exactly the real
// shape (invoke, listen, operacao) and behaviour, and the test sees every call.
import { readFileSync } from 'node:fs';
import { randomBytes } from 'node:crypto';
import { join } from 'node:path';
import { RAIZ } from './paginas.mjs';

let fonte_ponte;
function script_ponte(chave) {
  fonte_ponte ??= readFileSync(join(RAIZ, 'app', 'src', 'plataforma', 'script_canal.js'), 'utf8');
  return fonte_ponte.replace('@CHAVE@', chave);
}

// A refusal: the page's call rejects with `valor` (an object tagged by
// "erro", or a text), as the back end refuses.
export class Recusa {
  constructor(valor) {
    this.valor = valor;
  }
}
export const recusar = (valor) => new Recusa(valor);

// An answer that arrives after `ms` milliseconds of real time.
export const devagar = (ms, resposta) => async (args, chamada) => {
  await new Promise((r) => setTimeout(r, ms));
  return typeof resposta === 'function' ? resposta(args, chamada) : resposta;
};

// An answer the test releases itself: put `a` in the table, then call
// a.soltar(valor) or a.recusar(valor) when the page should get it. Every call
// made before the release waits for the same answer.
export function adiado() {
  let soltar;
  const promessa = new Promise((r) => {
    soltar = r;
  });
  const a = () => promessa;
  a.soltar = (valor) => soltar(valor);
  a.recusar = (valor) => soltar(new Recusa(valor));
  return a;
}

const padrao_operacao = (ids) => ({
  'event|listen': () => ids.proximo++,
  'event|unlisten': null,
});

export class PonteFalsa {
  // respostas: command name -> answer; operacoes: "modulo|nome" -> answer.
  // An answer is a value, recusar(valor), or a function (args, chamada) that
  // returns either, at once or through a promise (devagar and adiado are such
  // functions). A command with no answer is refused as the back end refuses
  // an unknown command; an operation with no answer gets null.
  constructor({ respostas = {}, operacoes = {} } = {}) {
    this.respostas = { ...respostas };
    this.ids = { proximo: 1 };
    this.operacoes_respostas = { ...padrao_operacao(this.ids), ...operacoes };
    this.chamadas = []; // { comando, args }, in the order the page made them
    this.operacoes = []; // { modulo, nome, args }
    this.ouvintes = new Map(); // listen id -> event name
    this.esperas = [];
    this.pagina = null;
  }

  // Installs the channel and the bridge before the page's scripts run.
  async instalar(contexto) {
    const chave = randomBytes(16).toString('hex');
    await contexto.exposeBinding('__tavrelTesteCanal__', (fonte, texto) => this.#receber(chave, texto));
    await contexto.addInitScript(() => {
      const canal = {
        postMessage(texto) {
          const { id } = JSON.parse(texto);
          window.__tavrelTesteCanal__(texto).then((r) => {
            if (r) window.__TAVREL_INTERNO__.resposta(id, r.aceito, r.texto);
          });
        },
      };
      Object.defineProperty(window, 'webkit', { value: { messageHandlers: { tavrel: canal } } });
    });
    await contexto.addInitScript({ content: script_ponte(chave) });
  }

  async #receber(chave, texto) {
    const m = JSON.parse(texto);
    if (m.chave !== chave) return null; // the back end drops a message without the key
    const args = JSON.parse(m.args);
    let resposta;
    let chamada;
    if (m.tipo === 'comando') {
      chamada = { comando: m.nome, args };
      this.chamadas.push(chamada);
      resposta = Object.hasOwn(this.respostas, m.nome)
        ? this.respostas[m.nome]
        : new Recusa(`Command ${m.nome} not found`);
    } else {
      const [modulo, nome] = m.nome.split('|');
      chamada = { modulo, nome, args };
      this.operacoes.push(chamada);
      resposta = this.operacoes_respostas[m.nome] ?? null;
    }
    this.#avisar();
    let valor;
    try {
      valor = typeof resposta === 'function' ? await resposta(args, chamada) : resposta;
    } catch (e) {
      valor = new Recusa(String(e?.message ?? e));
    }
    if (m.nome === 'event|listen' && !(valor instanceof Recusa)) this.ouvintes.set(valor, args.event);
    if (m.nome === 'event|unlisten') this.ouvintes.delete(args.id);
    const recusa = valor instanceof Recusa;
    const v = recusa ? valor.valor : valor;
    return { aceito: !recusa, texto: JSON.stringify(v === undefined ? null : v) };
  }

  #avisar() {
    this.esperas = this.esperas.filter((e) => !e());
  }

  // Waits until a command (or, with { operacao: true }, an operation named
  // "modulo|nome") has been called `vezes` times; resolves to the last call.
  esperar(nome, { vezes = 1, operacao = false, tempo = 5000 } = {}) {
    const lista = () =>
      operacao
        ? this.operacoes.filter((o) => `${o.modulo}|${o.nome}` === nome)
        : this.chamadas.filter((c) => c.comando === nome);
    return new Promise((ok, falha) => {
      const pronto = () => {
        const l = lista();
        if (l.length < vezes) return false;
        clearTimeout(relogio);
        ok(l[vezes - 1]);
        return true;
      };
      const relogio = setTimeout(() => {
        this.esperas = this.esperas.filter((e) => e !== pronto);
        falha(new Error(`${nome} was called ${lista().length} times, expected ${vezes}`));
      }, tempo);
      if (!pronto()) this.esperas.push(pronto);
    });
  }

  // The calls of one command, in order.
  de(comando) {
    return this.chamadas.filter((c) => c.comando === comando);
  }

  // Sends an event to the page's listeners, as the back end does; resolves
  // to the number of listeners of that event.
  async emitir(evento, payload) {
    await this.pagina.evaluate(
      ([n, t]) => window.__TAVREL_INTERNO__.evento(n, t),
      [evento, JSON.stringify(payload)],
    );
    return [...this.ouvintes.values()].filter((e) => e === evento).length;
  }
}
