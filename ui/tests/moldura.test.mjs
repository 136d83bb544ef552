// The application frame: the start sequence, languages, theme, side menu,
// window buttons and the vault lock.
import { beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { usar_navegador, adiado, recusar } from './apoio/navegador.mjs';

const nav = usar_navegador();

const SOBRE = {
  versao: '0.1.1',
  catalogo_versao: '2026-10-29',
  cofre_padrao: 'C:\\Users\\ana\\AppData\\Roaming\\Tavrel System\\Tavrel Account Recovery\\cofre.tcofre',
  cofre_existe: true,
  documentos: 'C:\\Users\\ana\\Documents',
};

// The catalogue replies, per language, taken from the demonstration (which
// answers as the back end does); fetched by the first test that needs them.
let DADOS;
async function carregar_dados() {
  if (DADOS) return;
  const { page } = await nav.abrir({ pagina_teste: 'comandos' });
  DADOS = await page.evaluate(async () => {
    const r = {};
    for (const c of ['pt-BR', 'en', 'ar']) {
      window.idioma.aplicar_idioma(c, false);
      r[c] = await window.comandos.dados();
    }
    return r;
  });
}
beforeEach(carregar_dados);

// A back end that speaks the language last set.
function back_end(extra = {}) {
  let idioma = 'pt-BR';
  return {
    definir_idioma: ({ codigo }) => {
      idioma = codigo;
      return codigo;
    },
    dados: () => DADOS[idioma] ?? DADOS.en,
    sobre: SOBRE,
    cofre_fechar: null,
    ...extra,
  };
}

const raiz = (page) =>
  page.evaluate(() => ({
    lang: document.documentElement.lang,
    dir: document.documentElement.dir,
    classes: [...document.documentElement.classList].sort(),
    idioma: localStorage.getItem('idioma'),
    tema: localStorage.getItem('tema'),
  }));
const carregando = (page) => page.locator('main.stage .wrap.lendo svg').count();
const entrada = (page, n) => page.locator('nav.nav .nav-b').nth(n);
const sub_contas = (page) => entrada(page, 1).locator('small').textContent();

test('start: the language first, `sobre` without waiting, `dados` once the language has answered', async () => {
  const definir = adiado();
  const { page, ponte, falhas } = await nav.abrir({
    local: 'en-GB',
    ponte: { respostas: back_end({ definir_idioma: definir }) },
  });
  await ponte.esperar('sobre');
  assert.deepEqual(ponte.chamadas, [
    { comando: 'definir_idioma', args: { codigo: 'en' } },
    { comando: 'sobre', args: {} },
  ]);
  // The frame is drawn in the start language, the stage spins meanwhile.
  assert.deepEqual(await raiz(page), { lang: 'en', dir: 'ltr', classes: ['light'], idioma: null, tema: null });
  assert.equal(await carregando(page), 1);
  assert.equal(await entrada(page, 0).locator('b').textContent(), 'Recover an account');
  assert.equal(await page.locator('.about b').textContent(), 'Version \u20680.1.1\u2069');
  // The menu works while loading; the screen comes with the catalogue.
  await entrada(page, 2).click();
  assert.equal(await entrada(page, 2).getAttribute('aria-current'), 'page');
  assert.equal(await carregando(page), 1);

  definir.soltar('en');
  await ponte.esperar('dados');
  await page.locator('main.stage .wrap.lendo').waitFor({ state: 'detached' });
  assert.deepEqual(ponte.chamadas.map((c) => c.comando), ['definir_idioma', 'sobre', 'dados']);
  assert.equal(await page.locator('main.stage > section.screen').count(), 1);
  assert.equal((await raiz(page)).idioma, null);
  assert.deepEqual(falhas, []);
});

test('a failed language switch still asks for the catalogue; a failed catalogue spins until another language is chosen', async () => {
  const { page, ponte, falhas } = await nav.abrir({
    ponte: { respostas: back_end({ definir_idioma: recusar('Command definir_idioma not found'), dados: recusar('x') }) },
  });
  await ponte.esperar('dados');
  assert.equal(await carregando(page), 1);
  ponte.respostas.definir_idioma = ({ codigo }) => codigo;
  ponte.respostas.dados = DADOS.en;
  await page.getByRole('combobox').selectOption('en');
  await page.locator('main.stage .wrap.lendo').waitFor({ state: 'detached' });
  assert.deepEqual(ponte.chamadas.map((c) => [c.comando, c.args.codigo]), [
    ['definir_idioma', 'pt-BR'], ['sobre', undefined], ['dados', undefined],
    ['definir_idioma', 'en'], ['dados', undefined],
  ]);
  assert.deepEqual(falhas, []);
});

test('the start language: a stored choice wins over the browser, and the start never stores one', async () => {
  for (const [armazenamento, local, esperado] of [
    [undefined, 'en-GB', { lang: 'en', dir: 'ltr', idioma: null }],
    [undefined, 'pt-PT', { lang: 'pt-PT', dir: 'ltr', idioma: null }],
    [{ idioma: '' }, 'de-AT', { lang: 'de', dir: 'ltr', idioma: '' }],
    [{ idioma: 'ar' }, 'en-GB', { lang: 'ar', dir: 'rtl', idioma: 'ar' }],
  ]) {
    const { page, ponte } = await nav.abrir({ local, armazenamento, ponte: { respostas: back_end() } });
    const { lang, dir, idioma } = await raiz(page);
    assert.deepEqual({ lang, dir, idioma }, esperado, local);
    assert.deepEqual((await ponte.esperar('definir_idioma')).args, { codigo: esperado.lang });
    assert.equal(await page.getByRole('combobox').inputValue(), esperado.lang);
  }
});

test('choosing a language redraws the frame at once, stores it, and reloads the catalogue in it', async () => {
  const dados = adiado();
  const { page, ponte, falhas } = await nav.abrir({ ponte: { respostas: back_end() } });
  await page.locator('main.stage .wrap.lendo').waitFor({ state: 'detached' });
  ponte.respostas.dados = dados;
  await page.getByRole('combobox').selectOption('en');
  await ponte.esperar('dados', { vezes: 2 });
  // The menu is English before the new catalogue arrives; the old one stays.
  assert.deepEqual(await raiz(page), { lang: 'en', dir: 'ltr', classes: ['light'], idioma: 'en', tema: null });
  assert.equal(await entrada(page, 0).locator('b').textContent(), 'Recover an account');
  assert.equal(await carregando(page), 0);
  assert.deepEqual(ponte.chamadas.slice(3).map((c) => [c.comando, c.args]), [
    ['definir_idioma', { codigo: 'en' }], ['dados', {}],
  ]);
  dados.soltar(DADOS.en);
  ponte.respostas.dados = DADOS.ar;
  await page.getByRole('combobox').selectOption('ar');
  assert.deepEqual(await raiz(page), { lang: 'ar', dir: 'rtl', classes: ['light'], idioma: 'ar', tema: null });
  await page.getByRole('combobox').selectOption('pt-PT');
  assert.deepEqual(await raiz(page), { lang: 'pt-PT', dir: 'ltr', classes: ['light'], idioma: 'pt-PT', tema: null });
  await ponte.esperar('dados', { vezes: 4 });
  assert.deepEqual(ponte.de('definir_idioma').map((c) => c.args.codigo), ['pt-BR', 'en', 'ar', 'pt-PT']);
  assert.deepEqual(falhas, []);
});

test('the theme follows the system until the first click, which is stored and kept after a reload', async () => {
  const { page, falhas } = await nav.abrir({ tema: 'dark' });
  assert.deepEqual((await raiz(page)).classes, ['dark']);
  const botao = page.locator('.tb-actions button.tb-btn[aria-label]');
  assert.equal(await botao.locator('svg.lucide-sun').count(), 1);
  // No listener: a change of the system shows at the next render.
  await page.emulateMedia({ colorScheme: 'light' });
  await entrada(page, 3).click();
  assert.deepEqual((await raiz(page)).classes, ['light']);
  assert.equal((await raiz(page)).tema, null);
  await botao.click();
  assert.deepEqual(await raiz(page), { lang: 'pt-BR', dir: 'ltr', classes: ['dark'], idioma: null, tema: 'escuro' });
  await botao.click();
  assert.deepEqual((await raiz(page)).classes, ['light']);
  assert.equal((await raiz(page)).tema, 'claro');
  await page.emulateMedia({ colorScheme: 'dark' });
  await page.reload();
  await page.locator('.tb-actions').waitFor();
  assert.deepEqual((await raiz(page)).classes, ['light']);
  assert.equal(await botao.locator('svg.lucide-moon').count(), 1);
  assert.deepEqual(falhas, []);
});

test('the side menu marks the screen shown; the window buttons act through the window', async () => {
  const { page, ponte, falhas } = await nav.abrir({ ponte: { respostas: back_end() } });
  await ponte.esperar('dados');
  for (const n of [1, 2, 3, 0]) {
    await entrada(page, n).click();
    const marcas = await page.locator('nav.nav .nav-b').evaluateAll((bs) =>
      bs.map((b) => [b.classList.contains('on'), b.getAttribute('aria-current')]));
    assert.deepEqual(marcas, [0, 1, 2, 3].map((k) => (k === n ? [true, 'page'] : [false, null])));
  }
  const botoes = page.locator('.winctl button');
  assert.deepEqual(await botoes.evaluateAll((bs) => bs.map((b) => [b.getAttribute('aria-label'), b.className])), [
    ['Minimizar', ''], ['Maximizar', ''], ['Fechar', 'close'],
  ]);
  const desenho = () => botoes.nth(1).innerHTML();
  const antes = await desenho();
  for (const n of [0, 1, 2]) await botoes.nth(n).click();
  await ponte.esperar('window|close', { operacao: true });
  assert.deepEqual(
    ponte.operacoes.filter((o) => o.modulo === 'window').map((o) => o.nome),
    ['minimize', 'toggle_maximize', 'close'],
  );
  assert.equal(await desenho(), antes);
  assert.deepEqual(falhas, []);
});
