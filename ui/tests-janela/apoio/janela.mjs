// Tests in the program's own window: how to write one.
//
// Each file ui/tests-janela/<name>.test.mjs is run by `node --test` (CTest
// runs them all as the test ui_janela; by hand, after a build:
// `cd ui && TAVREL_JANELA=../build/tools/janela_automacao/janela_automacao
// node --test tests-janela/`). The window is the real program with the real
// back end (tools/janela_automacao), on a virtual X screen, driven through
// WebKitWebDriver with npm selenium-webdriver.
//
//   const janela = usar_janela();                // one X screen for the file
//
//   test('creates a vault', async () => {
//     const casa = await janela.casa();          // an empty HOME
//     const driver = await janela.driver({ casa, dialogos: ['/tmp/x'] });
//     const s = await driver.sessao();           // starts the program
//     await s.clicar('button.primary');
//     await s.fechar();                          // ends the session (and the program)
//     assert.deepEqual(s.falhas, []);
//   });
//
// janela.driver(opcoes) starts a WebKitWebDriver of its own, on a free
// loopback port, whose programs get this environment:
//   casa       HOME (default: a fresh empty folder)
//   dialogos   the answers of the native dialogs, in order (null, a path or a
//              list of paths); omitted, the dialogs would show
//   idioma     TAVREL_ACCOUNT_RECOVERY_IDIOMA; omitted, unset
//   lingua     LANG (default en_US.UTF-8): with idioma unset, the language the
//              back end and the screens start in, whether or not this
//              machine's C library has that locale
// driver.sessao() starts the program in a new WebDriver session and resolves
// to a Sessao (below) once the first screen has content.
//
// Every process started here is ended by its id, the program before its
// driver before the X screen, when the file ends, also after a failure.
import { spawn } from 'node:child_process';
import { mkdtemp, readFile, writeFile, chmod, rm, mkdir } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

import { Capabilities, WebDriver, By, Key } from 'selenium-webdriver';
import http from 'selenium-webdriver/http/index.js';

const AQUI = path.dirname(fileURLToPath(import.meta.url));
const RAIZ = path.resolve(AQUI, '../../..');

export const PROGRAMA =
  process.env.TAVREL_JANELA ?? path.join(RAIZ, 'build/tools/janela_automacao/janela_automacao');
export const PONTE_TESTE =
  process.env.TAVREL_PONTE_TESTE ?? path.join(RAIZ, 'build/tools/ponte_teste/ponte_teste');
export const NOME_NAVEGADOR = 'tavrel-account-recovery';
export const FOTOS = process.env.TAVREL_FOTOS ?? path.join(os.tmpdir(), 'tavrel-fotos-janela');

// A test that hangs fails after this long, so that its file still ends every
// process it started (a run killed from outside could not).
export const TEMPO_TESTE = { timeout: 5 * 60 * 1000 };
const ESPERA_PRONTO_MS = 30000;
const ESPERA_FIM_MS = 10000;
const ESPERA_PADRAO_MS = 15000;

// The program is started through this launcher, which keeps the program's id
// and exit code where the test can read them (the driver, the program's
// parent, tells neither).
const LANCADOR = `#!/bin/bash
"$TAVREL_JANELA_PROGRAMA" "$@" &
filho=$!
echo "$filho" >>"$TAVREL_JANELA_REGISTRO/pids"
trap 'kill -TERM "$filho" 2>/dev/null' TERM INT
while :; do
  wait "$filho"; codigo=$?
  kill -0 "$filho" 2>/dev/null || break
done
echo "$filho $codigo" >>"$TAVREL_JANELA_REGISTRO/saidas"
`;

const pausa = (ms) => new Promise((r) => setTimeout(r, ms));

function vivo(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

// SIGTERM, then SIGKILL if it is still there after a while.
async function terminar(pid, { espera = ESPERA_FIM_MS } = {}) {
  if (!pid || !vivo(pid)) return;
  try { process.kill(pid, 'SIGTERM'); } catch { return; }
  const limite = Date.now() + espera;
  while (Date.now() < limite) {
    if (!vivo(pid)) return;
    await pausa(50);
  }
  try { process.kill(pid, 'SIGKILL'); } catch { /* already gone */ }
}

async function esperar_ate(condicao, ms, descricao) {
  const limite = Date.now() + ms;
  for (;;) {
    const r = await condicao();
    if (r) return r;
    if (Date.now() > limite) throw new Error(`timed out: ${descricao}`);
    await pausa(50);
  }
}

async function porta_livre() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.once('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// A virtual X screen on a display number it picks itself.
export async function iniciar_tela() {
  const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let erros = '';
  x.stderr.on('data', (d) => { erros += d; });
  const numero = await new Promise((resolve, reject) => {
    let lido = '';
    const t = setTimeout(() => reject(new Error(`Xvfb did not start: ${erros}`)), ESPERA_PRONTO_MS);
    x.stdio[3].on('data', (d) => {
      lido += d;
      if (lido.includes('\n')) { clearTimeout(t); resolve(lido.trim()); }
    });
    x.once('exit', (c) => { clearTimeout(t); reject(new Error(`Xvfb ended with ${c}: ${erros}`)); });
  });
  return {
    display: `:${numero}`,
    pid: x.pid,
    parar: () => terminar(x.pid),
  };
}

// The environment the program runs in: only what a virtual screen without a
// GPU needs, an own HOME and the test's choices.
function ambiente({ tela, casa, registro, dialogos, idioma, lingua = 'en_US.UTF-8' }) {
  const env = {};
  for (const k of ['PATH', 'TZ']) if (process.env[k]) env[k] = process.env[k];
  Object.assign(env, {
    LANG: lingua,
    DISPLAY: tela.display,
    HOME: casa,
    GDK_BACKEND: 'x11',
    WEBKIT_DISABLE_COMPOSITING_MODE: '1',
    LIBGL_ALWAYS_SOFTWARE: '1',
    NO_AT_BRIDGE: '1',
    TAVREL_JANELA_PROGRAMA: PROGRAMA,
    TAVREL_JANELA_REGISTRO: registro,
  });
  if (dialogos !== undefined) env.TAVREL_TESTE_DIALOGOS = JSON.stringify(dialogos);
  if (idioma !== undefined) env.TAVREL_ACCOUNT_RECOVERY_IDIOMA = idioma;
  return env;
}

async function linhas(arquivo) {
  try {
    return (await readFile(arquivo, 'utf8')).split('\n').filter(Boolean);
  } catch {
    return [];
  }
}

// A WebKitWebDriver whose programs run with the given environment.
export async function iniciar_driver(tela, { casa, dialogos, idioma, lingua, trabalho }) {
  const registro = await mkdtemp(path.join(trabalho, 'registro-'));
  const lancador = path.join(registro, 'lancar.sh');
  await writeFile(lancador, LANCADOR);
  await chmod(lancador, 0o755);
  const env = ambiente({ tela, casa, registro, dialogos, idioma, lingua });

  let processo, porta, erros = '';
  for (let tentativa = 0; ; tentativa++) {
    porta = await porta_livre();
    processo = spawn('WebKitWebDriver', [`--port=${porta}`, '--host=127.0.0.1'],
      { env, stdio: ['ignore', 'ignore', 'pipe'] });
    processo.stderr.on('data', (d) => { erros += d; });
    const pronto = await esperar_ate(async () => {
      if (processo.exitCode !== null) return 'saiu';
      try {
        const r = await fetch(`http://127.0.0.1:${porta}/status`);
        return (await r.json()).value?.ready ? 'pronto' : false;
      } catch {
        return false;
      }
    }, ESPERA_PRONTO_MS, 'WebKitWebDriver ready');
    if (pronto === 'pronto') break;
    // Another process took the port in between: try another one.
    if (tentativa >= 3) throw new Error(`WebKitWebDriver did not start: ${erros}`);
  }
  const url = `http://127.0.0.1:${porta}`;
  const sessoes = [];

  const driver = {
    porta,
    pid: processo.pid,
    registro,
    // The programs this driver started, in order, with their exit codes once ended.
    async programas() {
      const pids = (await linhas(path.join(registro, 'pids'))).map(Number);
      const saidas = new Map((await linhas(path.join(registro, 'saidas')))
        .map((l) => l.split(' ').map(Number)));
      return pids.map((pid) => ({ pid, saida: saidas.get(pid) }));
    },
    async sessao({ esperar_conteudo = true } = {}) {
      const antes = (await driver.programas()).length;
      const caps = new Capabilities({
        browserName: NOME_NAVEGADOR,
        'webkitgtk:browserOptions': { binary: lancador, args: [] },
      });
      const wd = await WebDriver.createSession(new http.Executor(new http.HttpClient(url)), caps);
      const programa = await esperar_ate(async () => (await driver.programas())[antes],
        ESPERA_PRONTO_MS, 'program started');
      const s = new Sessao(wd, programa.pid, driver);
      sessoes.push(s);
      await s.preparar(esperar_conteudo);
      return s;
    },
    // The program first, then the driver.
    async parar() {
      for (const s of sessoes) await s.encerrar_webdriver();
      for (const { pid } of await driver.programas()) await terminar(pid);
      await terminar(processo.pid);
    },
  };
  return driver;
}

export class Sessao {
  constructor(wd, pid, driver) {
    this.wd = wd;
    this.pid = pid;
    this.driver = driver;
    this.falhas = [];
    this.aberta = true;
  }

  async preparar(esperar_conteudo) {
    await this.wd.manage().setTimeouts({ script: ESPERA_PADRAO_MS });
    await esperar_ate(async () =>
      (await this.wd.executeScript('return document.readyState')) === 'complete',
    ESPERA_PRONTO_MS, 'page loaded');
    if (esperar_conteudo) await this.esperar('.titlebar');
  }

  // What the page has reported since it started (the test program listens
  // from its first moment): console errors, uncaught errors, rejected
  // promises, content security policy violations. Also kept in this.falhas.
  async ler_falhas() {
    if (!this.aberta) return this.falhas;
    const f = await this.wd.executeScript("return window.__tavrelFalhas || ['the page has no failure listener']");
    this.falhas = f;
    return f;
  }

  async esperar(css, ms = ESPERA_PADRAO_MS) {
    return this.wd.wait(async () => (await this.procurar(css))[0] ?? null, ms,
      `waiting for ${css}`);
  }

  // The elements that match now. WebKitWebDriver refuses a search during
  // which a match leaves the page (while the page renders again, a first
  // screen in Arabic for one); that reads as none found yet.
  async procurar(css) {
    try {
      return await this.wd.findElements(By.css(css));
    } catch (e) {
      if (e.name === 'StaleElementReferenceError') return [];
      throw e;
    }
  }

  // Waits for an element whose text contains `texto` (among those that match css).
  async esperar_texto(css, texto, ms = ESPERA_PADRAO_MS) {
    return this.wd.wait(async () => {
      for (const el of await this.procurar(css)) {
        try {
          // The element's own text: the driver's visible text leaves out
          // text cut by an ellipsis.
          if (sem_isolamento(await el.getAttribute('textContent')).includes(texto)) return el;
        } catch { /* gone in between */ }
      }
      return null;
    }, ms, `waiting for ${css} with "${texto}"`);
  }

  async sumir(css, ms = ESPERA_PADRAO_MS) {
    return this.wd.wait(async () => (await this.wd.findElements(By.css(css))).length === 0,
      ms, `waiting for ${css} to go`);
  }

  async um(css) { return this.wd.findElement(By.css(css)); }
  async todos(css) { return this.wd.findElements(By.css(css)); }
  // The driver scrolls an element only just into view, where a screen's foot
  // may still cover part of it: bring it to the middle first.
  async centrar(el) {
    await this.wd.executeScript("arguments[0].scrollIntoView({ block: 'center' })", el);
    return el;
  }
  async clicar(css) { await (await this.centrar(await this.esperar(css))).click(); }
  async clicar_texto(css, texto) {
    await (await this.centrar(await this.esperar_texto(css, texto))).click();
  }
  // A line feed is typed as the Enter key (the driver would drop it).
  async digitar(css, texto) {
    const el = await this.centrar(await this.esperar(css));
    await el.clear();
    await el.sendKeys(texto.replaceAll('\n', Key.ENTER));
  }
  async script(codigo, ...args) { return this.wd.executeScript(codigo, ...args); }

  async foto(nome) {
    await mkdir(FOTOS, { recursive: true });
    const arquivo = path.join(FOTOS, `${nome}.png`);
    await writeFile(arquivo, Buffer.from(await this.wd.takeScreenshot(), 'base64'));
    return arquivo;
  }

  // Clicks a control that ends the program and gives its exit code. The
  // window may close before the driver answers the click; that error counts
  // only if the program then does not end.
  async clicar_e_sair(css) {
    const el = await this.centrar(await this.esperar(css));
    let erro = null;
    try { await el.click(); } catch (e) { erro = e; }
    try {
      return await this.saida();
    } catch (e) {
      throw erro ?? e;
    }
  }

  // Waits for the program to end and gives its exit code.
  async saida(ms = ESPERA_FIM_MS * 2) {
    const r = await esperar_ate(async () =>
      (await this.driver.programas()).find((p) => p.pid === this.pid && p.saida !== undefined),
    ms, `program ${this.pid} ended`);
    this.aberta = false;
    return r.saida;
  }

  async encerrar_webdriver() {
    if (!this.aberta) {
      try { await this.wd.quit(); } catch { /* the session ended with the program */ }
      return;
    }
    try { await this.ler_falhas(); } catch { /* keep what was read */ }
    this.aberta = false;
    try { await this.wd.quit(); } catch { /* nothing left to end */ }
  }

  // Ends the session: the driver closes the window, which ends the program;
  // gives the program's exit code.
  async fechar() {
    await this.encerrar_webdriver();
    try {
      return await this.saida();
    } finally {
      await terminar(this.pid);
    }
  }
}

// One X screen for a test file, a temporary folder, and every driver started
// through it ended after the file.
export function usar_janela() {
  let tela, trabalho;
  const drivers = [];
  before(async () => {
    if (!existsSync(PROGRAMA)) throw new Error(`no test program at ${PROGRAMA}`);
    trabalho = await mkdtemp(path.join(os.tmpdir(), 'tavrel-janela-'));
    tela = await iniciar_tela();
  });
  after(async () => {
    for (const d of drivers) await d.parar();
    if (tela) await tela.parar();
    if (trabalho && !process.env.TAVREL_MANTER) await rm(trabalho, { recursive: true, force: true });
  });
  return {
    get trabalho() { return trabalho; },
    get tela() { return tela; },
    async pasta(nome) {
      const p = await mkdtemp(path.join(trabalho, `${nome}-`));
      return p;
    },
    async casa() { return this.pasta('casa'); },
    async driver(opcoes = {}) {
      const casa = opcoes.casa ?? await this.casa();
      const d = await iniciar_driver(tela, { ...opcoes, casa, trabalho });
      drivers.push(d);
      return d;
    },
  };
}

// Chooses the page's language in the title bar, as a person does.
export async function escolher_idioma(s, codigo) {
  await s.clicar(`.tb-lang select option[value="${codigo}"]`);
  await s.wd.wait(async () => (await s.script('return document.documentElement.lang')) === codigo,
    5000, `page in ${codigo}`);
}

// Makes the window the smallest the program allows.
export async function janela_minima(s) {
  await s.wd.manage().window().setRect({ width: 1024, height: 560 });
  await s.wd.wait(async () => (await s.script('return innerWidth + "x" + innerHeight')) === '1024x560',
    5000, 'the window at 1024 x 560');
}

// From the vault form in create mode to the open, empty vault (the key's
// derivation may take a while on a slow machine).
export async function criar_cofre(s, senha) {
  await s.digitar('#senha', senha);
  await s.digitar('#repetir', senha);
  await s.clicar('.card .consent');
  await s.clicar('.foot .btn-primary');
  await s.esperar('.contas-grid', 30000);
}

// A new program in that language, at the smallest window, with a new vault
// open; gives its session.
export async function cofre_na_janela_minima(janela, idioma, senha) {
  const driver = await janela.driver();
  const s = await driver.sessao();
  await s.esperar('.stage .screen');
  await escolher_idioma(s, idioma);
  await janela_minima(s);
  await s.clicar('.nav .nav-b:nth-child(2)');
  await criar_cofre(s, senha);
  return s;
}

// Runs the real commands without a window (tools/ponte_teste) with this HOME:
// one call per item, { comando, args }, each sent once the one before has
// its reply (a vault being created is there for the next call); resolves to
// the replies in order ({ ok } or { erro }).
export async function ponte(casa, chamadas) {
  const p = spawn(PONTE_TESTE, [], {
    env: { PATH: process.env.PATH, HOME: casa },
    stdio: ['pipe', 'pipe', 'inherit'],
  });
  const respostas = new Map();
  let resto = '', esperando = null;
  p.stdout.on('data', (d) => {
    const linhas = (resto + d).split('\n');
    resto = linhas.pop();
    for (const l of linhas.filter(Boolean)) {
      const r = JSON.parse(l);
      if (r.id !== undefined) respostas.set(r.id, r);
    }
    esperando?.();
  });
  const fim = new Promise((resolve) => p.once('close', resolve));
  p.once('close', () => esperando?.());
  for (const [i, c] of chamadas.entries()) {
    p.stdin.write(`${JSON.stringify({ id: i + 1, ...c })}\n`);
    while (!respostas.has(i + 1) && p.exitCode === null) {
      await new Promise((resolve) => { esperando = resolve; });
    }
  }
  p.stdin.end();
  await fim;
  return chamadas.map((_, i) => respostas.get(i + 1));
}

// A text as the page shows it, without the marks that isolate inserted values.
export const sem_isolamento = (t) => t.replace(/[\u2066-\u2069]/g, '');
