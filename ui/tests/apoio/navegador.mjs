// Browser tests of the screens: how to write one.
//
// Each file ui/tests/<name>.test.mjs is run by `node --test` (CTest runs them
// all as the test ui_navegador; by hand: `cd ui && node --test tests/`, or
// one file). Debian's chromium, driven by playwright-core, opens the built
// page from a local server that sends the program's content security policy,
// so a policy violation shows up here as it would in the window.
//
//   import { test } from 'node:test';
//   import assert from 'node:assert/strict';
//   import { usar_navegador, recusar, devagar, adiado } from './apoio/navegador.mjs';
//
//   const nav = usar_navegador();          // one browser for the file
//
//   test('opens a vault', async () => {
//     const { page, ponte, falhas } = await nav.abrir({
//       ponte: { respostas: { sobre: { versao: '0.1.1', ... }, cofre_abrir: recusar({ erro: 'senha_errada' }) } },
//       relogio: '2026-03-10T09:30:00',     // page.clock installed at that time
//       fuso: 'America/Sao_Paulo', local: 'pt-BR',
//       armazenamento: { idioma: 'ar' },    // local storage before the page loads
//     });
//     await page.getByRole('button', { name: 'Abrir' }).click();
//     assert.deepEqual(await ponte.esperar('cofre_abrir'), { comando: 'cofre_abrir', args: { senha: 'x', caminho: null } });
//     await nav.foto(page, 'contas-senha-errada', { tema: 'dark' });
//     assert.deepEqual(falhas, []);        // no console error, page error or policy violation
//   });
//
// nav.abrir(opcoes) opens a fresh browser context and page (closed after the
// test) and resolves to { page, contexto, ponte, falhas, esperar_falha, url }:
//   pagina      the path to open: '/' (default) is the program's built page;
//               a test page ui/tests/paginas/<x>.html opens with
//               pagina_teste: '<x>' (pages that exist only for tests, e.g. to
//               load one module or hold the stylesheet's classes).
//   ponte       omitted: no bridge, the screens run in demonstration mode.
//               { respostas, operacoes }: a fake back end behind the real
//               bridge script (see ponte_falsa.mjs). respostas maps a command
//               to its answer: a value, recusar(objeto_ou_texto), devagar(ms,
//               resposta), adiado() (released by the test with .soltar(v) or
//               .recusar(v)), or a function (args) => answer. operacoes maps
//               "modulo|nome" (e.g. "dialog|open", "window|close") the same
//               way. The returned ponte records ponte.chamadas
//               [{ comando, args }] and ponte.operacoes [{ modulo, nome, args }];
//               ponte.esperar(comando) waits for a call, ponte.de(comando)
//               lists its calls, ponte.emitir('buscando', payload) sends an
//               event to the page's listeners; answers can be changed any
//               time through ponte.respostas.
//   relogio     a date-time: page.clock is installed at it before the page
//               loads (time then flows; use page.clock.pauseAt / runFor /
//               fastForward / setFixedTime to steer it).
//   fuso        time zone (default 'America/Sao_Paulo').
//   local       browser locale, also navigator.language (default 'pt-BR').
//   tamanho     viewport { width, height } (default 1280 x 800).
//   tema        'light' or 'dark': the system colour preference (default light).
//   armazenamento  { chave: texto } in local storage before the page loads.
// falhas lists, as texts, every console error, uncaught page error, content
// security policy violation (securitypolicyviolation events) and failed
// request of the pages of the context; assert it is empty at the end.
// esperar_falha(predicado) waits until a failure that matches is recorded and
// resolves to its text.
//
// nav.foto(page, nome, { tema, tamanho, pagina_inteira }) saves a screenshot
// as <TAVREL_FOTOS or <tmp>/tavrel-fotos>/<nome>.png and returns its path;
// open it with the file viewer to look at the screen.
import { after, afterEach, before } from 'node:test';
import { mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { pasta_paginas_teste, pasta_produto } from './paginas.mjs';
import { servir } from './servidor.mjs';
import { PonteFalsa } from './ponte_falsa.mjs';

export { recusar, devagar, adiado, Recusa } from './ponte_falsa.mjs';

export const CHROMIUM = process.env.TAVREL_CHROMIUM || '/usr/bin/chromium';

// Flags of every run: no GPU, no network of the browser's own, nothing synced
// or updated. Playwright gives each run a fresh, temporary --user-data-dir.
const FLAGS = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export const PASTA_FOTOS = process.env.TAVREL_FOTOS || join(tmpdir(), 'tavrel-fotos');

export function abrir_chromium() {
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args: FLAGS });
}

// The failures of a context as they come, and a wait for one of them.
function registro_de_falhas() {
  const falhas = [];
  let esperas = [];
  const anotar = (texto) => {
    falhas.push(texto);
    esperas = esperas.filter((e) => !e());
  };
  const esperar_falha = (predicado, { tempo = 5000 } = {}) =>
    new Promise((ok, falha) => {
      const pronto = () => {
        const achada = falhas.find(predicado);
        if (achada === undefined) return false;
        clearTimeout(relogio);
        ok(achada);
        return true;
      };
      const relogio = setTimeout(() => {
        esperas = esperas.filter((e) => e !== pronto);
        falha(new Error(`no such failure was recorded; the failures: ${JSON.stringify(falhas)}`));
      }, tempo);
      if (!pronto()) esperas.push(pronto);
    });
  return { falhas, anotar, esperar_falha };
}

// Records what a test must not see; the listeners go on every page of the
// context.
async function vigiar(contexto, anotar) {
  await contexto.exposeBinding('__tavrelTesteViolacao__', (fonte, texto) => {
    anotar(`policy: ${texto}`);
  });
  await contexto.addInitScript(() => {
    document.addEventListener(
      'securitypolicyviolation',
      (e) => window.__tavrelTesteViolacao__(`${e.effectiveDirective} blocked ${e.blockedURI || '(inline)'} (${e.sourceFile}:${e.lineNumber})`),
      true,
    );
  });
  const seguir = (page) => {
    page.on('console', (m) => {
      if (m.type() === 'error') anotar(`console: ${m.text()}`);
    });
    page.on('pageerror', (e) => anotar(`page: ${e.message}`));
    page.on('requestfailed', (r) => anotar(`request: ${r.url()} ${r.failure()?.errorText}`));
    page.on('response', (r) => {
      if (r.status() >= 400) anotar(`response: ${r.status()} ${r.url()}`);
    });
  };
  contexto.on('page', seguir);
}

export function usar_navegador() {
  let navegador;
  let produto;
  let paginas;
  const abertos = [];

  before(async () => {
    navegador = await abrir_chromium();
  });
  afterEach(async () => {
    await Promise.all(abertos.splice(0).map((c) => c.close().catch(() => {})));
  });
  after(async () => {
    await navegador?.close();
    await (await produto)?.fechar();
    await (await paginas)?.fechar();
  });

  const servidor = (de_teste) => {
    if (de_teste) return (paginas ??= pasta_paginas_teste().then(servir));
    return (produto ??= pasta_produto().then(servir));
  };

  async function abrir({
    pagina = '/',
    pagina_teste,
    ponte,
    relogio,
    fuso = 'America/Sao_Paulo',
    local = 'pt-BR',
    tamanho = { width: 1280, height: 800 },
    tema = 'light',
    armazenamento,
  } = {}) {
    const { url } = await servidor(Boolean(pagina_teste));
    const contexto = await navegador.newContext({
      viewport: tamanho,
      locale: local,
      timezoneId: fuso,
      colorScheme: tema,
      ...(armazenamento
        ? {
            storageState: {
              cookies: [],
              origins: [
                {
                  origin: url,
                  localStorage: Object.entries(armazenamento).map(([name, value]) => ({ name, value })),
                },
              ],
            },
          }
        : {}),
    });
    abertos.push(contexto);
    const { falhas, anotar, esperar_falha } = registro_de_falhas();
    await vigiar(contexto, anotar);
    let falsa = null;
    if (ponte) {
      falsa = new PonteFalsa(ponte === true ? {} : ponte);
      await falsa.instalar(contexto);
    }
    if (relogio !== undefined) await contexto.clock.install({ time: relogio });
    const page = await contexto.newPage();
    if (falsa) falsa.pagina = page;
    const alvo = pagina_teste ? `/tests/paginas/${pagina_teste}.html` : pagina;
    await page.goto(url + alvo, { waitUntil: 'load' });
    return { page, contexto, ponte: falsa, falhas, esperar_falha, url };
  }

  async function foto(page, nome, { tema, tamanho, pagina_inteira = false } = {}) {
    mkdirSync(PASTA_FOTOS, { recursive: true });
    if (tema) await page.emulateMedia({ colorScheme: tema });
    if (tamanho) await page.setViewportSize(tamanho);
    const caminho = join(PASTA_FOTOS, `${nome}.png`);
    await page.screenshot({ path: caminho, fullPage: pagina_inteira, animations: 'disabled' });
    return caminho;
  }

  return {
    abrir,
    foto,
    get navegador() {
      return navegador;
    },
  };
}
