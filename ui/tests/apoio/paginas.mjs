// Where the built pages come from, and the policy header each page is served
// with.
//
// - The program's page: the folder named by TAVREL_UI_DIST (CTest passes the
//   one the build embeds); otherwise built here with vite.
// - The test pages (ui/tests/paginas/*.html, pages that exist only for the
//   tests): always built here with vite, with the program's own vite settings.
// Builds made here are kept under ui/node_modules/.cache/telas-teste, one
// folder per content of their sources, so that test files running at once
// share one build and a second run builds nothing.
//
// The headers come from the program's asset generator itself
// (`gerar_ativos --politicas <folder>`), so that the tests see the policy the
// window would send for that very folder: TAVREL_GERAR_ATIVOS names it (CTest
// passes it), else the one of <repo>/build or <repo>/build-san is used.
import { createHash } from 'node:crypto';
import { execFile } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, readFileSync, renameSync, rmSync, statSync, utimesSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const executar = promisify(execFile);

export const RAIZ_UI = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const RAIZ = resolve(RAIZ_UI, '..');
const PASTA_PAGINAS = join(RAIZ_UI, 'tests', 'paginas');
const CACHE = join(RAIZ_UI, 'node_modules', '.cache', 'telas-teste');

// Everything a build of the screens reads besides node_modules.
const FONTES_DA_TELA = [
  'ui/src',
  'ui/locales',
  'ui/index.html',
  'ui/vite.config.js',
  'ui/catalogo_exemplo.mjs',
  'ui/package-lock.json',
  'contas/locales',
  'contas/provedores.json',
  'CMakeLists.txt',
];

function arquivos_de(caminho) {
  if (!existsSync(caminho)) return [];
  if (!statSync(caminho).isDirectory()) return [caminho];
  return readdirSync(caminho, { withFileTypes: true })
    .sort((a, b) => (a.name < b.name ? -1 : 1))
    .flatMap((e) => arquivos_de(join(caminho, e.name)));
}

function impressao(fontes) {
  const h = createHash('sha256');
  for (const f of fontes.flatMap((c) => arquivos_de(join(RAIZ, c)))) {
    h.update(relative(RAIZ, f)).update('\0').update(readFileSync(f)).update('\0');
  }
  h.update(process.env.TAVREL_SITE ?? '');
  return h.digest('hex').slice(0, 16);
}

// Drops builds of earlier sources that have not been used for an hour.
function podar(nome, manter) {
  for (const n of readdirSync(CACHE)) {
    const p = join(CACHE, n);
    if (p === manter || !new RegExp(`^${nome}-[0-9a-f]{16}$`).test(n)) continue;
    try {
      if (Date.now() - statSync(p).mtimeMs > 3_600_000) rmSync(p, { recursive: true, force: true });
    } catch {
      // removed by another run
    }
  }
}

const esperar = (ms) => new Promise((r) => setTimeout(r, ms));

// Builds into <cache>/<nome>-<impressao> once; a build that another process
// has started is waited for (a lock left behind for ten minutes is dropped).
async function construir_uma_vez(nome, fontes, construir) {
  const pasta = join(CACHE, `${nome}-${impressao(fontes)}`);
  const trava = `${pasta}.trava`;
  mkdirSync(CACHE, { recursive: true });
  for (;;) {
    if (existsSync(pasta)) {
      const agora = new Date();
      utimesSync(pasta, agora, agora);
      return pasta;
    }
    try {
      mkdirSync(trava);
    } catch {
      try {
        if (Date.now() - statSync(trava).mtimeMs > 10 * 60_000) rmSync(trava, { recursive: true, force: true });
      } catch {
        // the other process has just finished
      }
      await esperar(250);
      continue;
    }
    try {
      if (existsSync(pasta)) return pasta;
      const temporaria = `${pasta}.${process.pid}.tmp`;
      rmSync(temporaria, { recursive: true, force: true });
      await construir(temporaria);
      renameSync(temporaria, pasta);
      podar(nome, pasta);
      return pasta;
    } finally {
      rmSync(trava, { recursive: true, force: true });
    }
  }
}

async function vite_build(saida, entradas) {
  const { build } = await import('vite');
  await build({
    root: RAIZ_UI,
    configFile: join(RAIZ_UI, 'vite.config.js'),
    logLevel: 'warn',
    build: {
      outDir: saida,
      emptyOutDir: true,
      ...(entradas ? { rollupOptions: { input: entradas } } : {}),
    },
  });
}

let produto;
// The folder of the program's built page.
export function pasta_produto() {
  produto ??= process.env.TAVREL_UI_DIST
    ? Promise.resolve(resolve(process.env.TAVREL_UI_DIST))
    : construir_uma_vez('produto', FONTES_DA_TELA, (saida) => vite_build(saida));
  return produto;
}

let de_teste;
// The folder of the test pages; the page ui/tests/paginas/<nome>.html is
// served as /tests/paginas/<nome>.html.
export function pasta_paginas_teste() {
  de_teste ??= construir_uma_vez('paginas', [...FONTES_DA_TELA, 'ui/tests/paginas'], (saida) => {
    const entradas = Object.fromEntries(
      readdirSync(PASTA_PAGINAS)
        .filter((n) => n.endsWith('.html'))
        .map((n) => [n.replace(/\.html$/, ''), join(PASTA_PAGINAS, n)]),
    );
    return vite_build(saida, entradas);
  });
  return de_teste;
}

function gerador() {
  const candidatos = [
    process.env.TAVREL_GERAR_ATIVOS,
    join(RAIZ, 'build', 'tools', 'gerar_ativos', 'gerar_ativos'),
    join(RAIZ, 'build-san', 'tools', 'gerar_ativos', 'gerar_ativos'),
  ].filter(Boolean);
  const achado = candidatos.find((c) => existsSync(c));
  if (!achado) {
    throw new Error(
      'the asset generator is not built: run `cmake --build build --target gerar_ativos` ' +
        'or set TAVREL_GERAR_ATIVOS',
    );
  }
  return achado;
}

const politicas_por_pasta = new Map();
// { "/index.html": header, ... } for the HTML pages of a folder.
export function politicas(pasta) {
  if (!politicas_por_pasta.has(pasta)) {
    const g = gerador();
    politicas_por_pasta.set(
      pasta,
      executar(g, ['--politicas', pasta], { maxBuffer: 16 << 20 }).then(
        ({ stdout }) => JSON.parse(stdout),
        (e) => {
          throw new Error(`${g} --politicas failed (rebuild it?): ${e.stderr || e.message}`);
        },
      ),
    );
  }
  return politicas_por_pasta.get(pasta);
}
