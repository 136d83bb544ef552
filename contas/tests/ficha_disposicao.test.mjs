// The Arabic sheets as a browser lays them out: every value a person copies by
// hand (codes, numbers, addresses, a nickname, notes, findings) must read on
// the page in the order it was written, whatever the page's own direction.
// Each character of a value is laid out and its place compared with the next.
//
// Reads the golden pages, which the engine's tests keep equal to what the
// engine writes. Debian's chromium, driven by playwright-core from the screens'
// development packages.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

const aqui = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(path.join(aqui, '../../ui/package.json'))('playwright-core');

const PAGINAS = path.join(aqui, 'dados/ficha');
const CHROMIUM = '/usr/bin/chromium';
const OPCOES_CHROMIUM = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Per page, the values to find, one line each: Latin script and digits,
// which must run left to right, and Arabic ones, which must run right to left.
const VALORES = {
  'folha_ar.html': [
    'Sol#2019!', 'ana@example.com', '+55 11 91234-5678', 'b.c@example.org',
    'Bia +55 11 98888-7777', '1234 5678', '2345 6789', 'ABCD-EFGH-1234',
    'https://accounts.google.com/signin/recovery', '123-456', 'حسابي 2', 'بنك محلي',
  ],
  'ficha_completa_ar.html': [
    'Sol#2019! (ana@example.com)', 'Verao2019!', '+55 11 91234-5678', '1234 5678', '2345 6789',
    'iPhone 12', 'https://accounts.google.com/signin/recovery',
    'Ligar 0800-123-4567 antes das 18h.', 'ملاحظة بالعربية 2', 'Welcome to Google!',
    '/home/ana/Mail/boas-vindas.eml', '/home/ana/2019 (1).txt', '9.7.2014', '09/07/2014',
  ],
};

const ARABE = /[\u0590-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFF]/u;
const LATINO = /[A-Za-z\u00C0-\u024F]/u;

let navegador;

before(async () => {
  navegador = await chromium.launch({ executablePath: CHROMIUM, args: OPCOES_CHROMIUM });
});

after(async () => {
  await navegador?.close();
});

// For each occurrence of each value in the page's text, the horizontal centre
// and the top of every character's box, in the value's logical order.
async function medir(arquivo, valores) {
  const pagina = await navegador.newPage({ viewport: { width: 900, height: 1200 } });
  await pagina.goto(pathToFileURL(path.join(PAGINAS, arquivo)).href);
  const medidas = await pagina.evaluate((valores) => {
    const textos = [];
    const andar = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = andar.nextNode(); n; n = andar.nextNode()) textos.push(n);
    return valores.map((valor) => {
      const ocorrencias = [];
      for (const no of textos) {
        for (let i = no.data.indexOf(valor); i >= 0; i = no.data.indexOf(valor, i + 1)) {
          const caixas = [];
          for (let k = 0; k < valor.length; k++) {
            const r = document.createRange();
            r.setStart(no, i + k);
            r.setEnd(no, i + k + 1);
            const c = r.getBoundingClientRect();
            caixas.push({ x: (c.left + c.right) / 2, topo: Math.round(c.top) });
          }
          ocorrencias.push(caixas);
        }
      }
      return { valor, ocorrencias };
    });
  }, valores);
  await pagina.close();
  return medidas;
}

// Where two neighbouring characters on one line are out of the value's order.
function fora_de_ordem(valor, caixas) {
  const da_direita = ARABE.test(valor);
  for (let k = 0; k + 1 < caixas.length; k++) {
    const [a, b] = [caixas[k], caixas[k + 1]];
    if (a.topo !== b.topo) continue;  // wrapped onto the next line
    // Joined Arabic letters may share one box; Latin ones never do.
    const em_ordem = da_direita ? b.x <= a.x : b.x > a.x;
    if (!em_ordem) return `"${valor[k]}" and "${valor[k + 1]}" at ${a.x} and ${b.x}`;
  }
  return null;
}

for (const [arquivo, valores] of Object.entries(VALORES)) {
  test(`${arquivo}: values read in the order they were written`, async () => {
    for (const valor of valores) {
      assert.ok(!(ARABE.test(valor) && LATINO.test(valor)), `one direction per value: ${valor}`);
    }
    for (const { valor, ocorrencias } of await medir(arquivo, valores)) {
      assert.ok(ocorrencias.length > 0, `"${valor}" is on the page`);
      for (const caixas of ocorrencias) {
        assert.equal(fora_de_ordem(valor, caixas), null, `"${valor}" as laid out`);
      }
    }
  });
}
