// The hacked-account checklist: ticks, the ready-made message and its copy
// button, the scam guide link per language, the footer and the way to the guide.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { usar_navegador } from './apoio/navegador.mjs';
import { contagem, dados_falsos, frase, ir_para, respostas_base, texto, glifo, fotos } from './telas_comum.mjs';

const nav = usar_navegador();

const marcadores = (page) => page.locator('.card.bloco [role="checkbox"]');
const botao = (page, id, codigo = 'pt-BR') => page.getByRole('button', { name: frase(codigo, id), exact: true });
const copiar = (page, codigo = 'pt-BR') => botao(page, 'copiar', codigo).or(botao(page, 'copiada', codigo));

async function abrir_invadida(opcoes = {}) {
  const aberto = await nav.abrir(opcoes);
  await ir_para(aberto.page, 'invadida');
  return aberto;
}

// Replaces the page's clipboard: `modo` "aceita" records the text, "retida"
// records it once the test calls window.__soltar__(), "recusa" rejects the
// write, "ausente" takes the interface away; `comando` is what the editing
// interface's copy command answers. window.__tentado__ lists the ways tried.
function trocar_area(page, modo, comando) {
  return page.evaluate(
    ([modo, comando]) => {
      window.__copiado__ = [];
      window.__tentado__ = [];
      const escrever = (t) => {
        window.__tentado__.push('area');
        if (modo === 'aceita') return (window.__copiado__.push(t), Promise.resolve());
        if (modo === 'retida') {
          return new Promise((soltar) => {
            window.__soltar__ = () => (window.__copiado__.push(t), soltar());
          });
        }
        return Promise.reject(new DOMException('refused', 'NotAllowedError'));
      };
      const area = modo === 'ausente' ? undefined : { writeText: escrever };
      Object.defineProperty(navigator, 'clipboard', { value: area, configurable: true });
      if (comando !== undefined) {
        document.execCommand = (nome) => {
          if (nome !== 'copy') return false;
          window.__tentado__.push('comando');
          if (comando) {
            const e = new Event('copy');
            e.clipboardData = { setData: (tipo, t) => window.__copiado__.push(`${tipo}:${t}`) };
            document.dispatchEvent(e);
          }
          return comando;
        };
      }
    },
    [modo, comando],
  );
}

// Once the page tried `forma` ("area" or "comando") and drew what followed.
async function depois_de_tentar(page, forma) {
  await page.waitForFunction((f) => window.__tentado__.includes(f), forma);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

test('seven steps in order; a tick by mouse or Space, and again to untick', async () => {
  const { page, falhas } = await abrir_invadida();
  assert.equal(await marcadores(page).count(), 7);
  const textos = await marcadores(page).locator('p').allTextContents();
  assert.deepEqual(
    textos,
    [1, 2, 3, 4, 5, 6, 7].map((n) => {
      const titulo = frase('pt-BR', `invadida-${n}`);
      // A title that is a question keeps its own mark.
      const ponto = /[?]$/.test(titulo) ? '' : '.';
      return `${titulo}${ponto} ${frase('pt-BR', `invadida-${n}-sub`)}`;
    }),
  );
  assert.match(textos[6], /\? /);
  const marcas = () => marcadores(page).evaluateAll((ms) => ms.map((m) => m.getAttribute('aria-checked')));
  const todas = (marcadas) => Array.from({ length: 7 }, (_, i) => String(marcadas.includes(i)));

  await marcadores(page).nth(2).click();
  assert.deepEqual(await marcas(), todas([2]));
  await marcadores(page).nth(2).click();
  assert.deepEqual(await marcas(), todas([]));

  await marcadores(page).nth(5).focus();
  const rolagem = await page.locator('.scroll').evaluate((e) => e.scrollTop);
  await page.keyboard.press('Space');
  assert.deepEqual(await marcas(), todas([5]));
  assert.equal(await page.locator('.scroll').evaluate((e) => e.scrollTop), rolagem);
  await page.keyboard.press('Enter');
  await page.keyboard.press('a');
  assert.deepEqual(await marcas(), todas([5]));
  await marcadores(page).nth(0).click();
  assert.deepEqual(await marcas(), todas([0, 5]));

  // Leaving and coming back starts afresh.
  await ir_para(page, 'guia');
  await ir_para(page, 'invadida');
  assert.deepEqual(await marcas(), todas([]));
  assert.deepEqual(falhas, []);
});

test('"Copied" only once the message is on the clipboard', async () => {
  const mensagem = frase('pt-BR', 'invadida-mensagem');
  const casos = [
    // page clipboard, copy command, expected button, what reached the clipboard, message selected
    ['aceita', undefined, 'copiada', [mensagem], false],
    ['retida', undefined, 'copiada', [mensagem], false],
    ['recusa', true, 'copiada', [`text/plain:${mensagem}`], true],
    ['ausente', true, 'copiada', [`text/plain:${mensagem}`], true],
    ['recusa', false, 'copiar', [], true],
    ['ausente', false, 'copiar', [], true],
  ];
  const { page, falhas } = await abrir_invadida();
  for (const [area, comando, esperado, copiado, selecionada] of casos) {
    const caso = `${area} ${comando}`;
    // A fresh screen: back from another one.
    await ir_para(page, 'guia');
    await ir_para(page, 'invadida');
    await page.evaluate(() => getSelection().removeAllRanges());
    await trocar_area(page, area, comando);
    assert.equal((await texto(copiar(page))).trim(), frase('pt-BR', 'copiar'));
    await copiar(page).click();
    if (area === 'retida') {
      // While the clipboard has not taken the text, nothing says it did.
      await depois_de_tentar(page, 'area');
      assert.equal((await texto(copiar(page))).trim(), frase('pt-BR', 'copiar'), caso);
      await page.evaluate(() => window.__soltar__());
    }
    if (esperado === 'copiada') await botao(page, 'copiada').waitFor();
    else await depois_de_tentar(page, 'comando');
    assert.equal((await texto(copiar(page))).trim(), frase('pt-BR', esperado), caso);
    const icone = await copiar(page).locator('svg').getAttribute('class');
    assert.ok(glifo(icone, esperado === 'copiada' ? 'check' : 'clipboard-copy'), caso);
    assert.deepEqual(await page.evaluate(() => window.__copiado__), copiado, caso);
    const selecao = await page.evaluate(() => getSelection().toString());
    assert.equal(selecao, selecionada ? mensagem : '', caso);
  }
  assert.deepEqual(falhas, []);
});

test('the real clipboard gets the message in the language shown at the click', async () => {
  const { page, contexto, falhas } = await abrir_invadida();
  await contexto.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.locator('.tb-lang select').selectOption('en');
  await page.waitForFunction((t) => document.querySelector('.msg-pronta').textContent === t, frase('en', 'invadida-mensagem'));
  await copiar(page, 'en').click();
  await botao(page, 'copiada', 'en').waitFor();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), frase('en', 'invadida-mensagem'));
  // Another language keeps "Copied" and the ticks.
  await marcadores(page).nth(1).click();
  await page.locator('.tb-lang select').selectOption('pt-BR');
  await botao(page, 'copiada', 'pt-BR').waitFor();
  assert.equal(await marcadores(page).nth(1).getAttribute('aria-checked'), 'true');
  assert.deepEqual(falhas, []);
});

test('the scam guide opens through abrir_link at the product site, in the language shown', async () => {
  const caminhos = { 'pt-BR': '', 'pt-PT': '/pt-pt', en: '/en', ja: '/ja', ar: '/ar', de: '/de' };
  const { page, ponte, falhas } = await abrir_invadida({ ponte: { respostas: respostas_base({ abrir_link: null }) } });
  const bases = new Set();
  for (const [idioma, caminho] of Object.entries(caminhos)) {
    await page.locator('.tb-lang select').selectOption(idioma);
    await page.waitForFunction((i) => document.documentElement.lang === i, idioma);
    const vezes = ponte.de('abrir_link').length + 1;
    await page.click('.card.bloco .link');
    const { url } = (await ponte.esperar('abrir_link', { vezes })).args;
    const sufixo = `${caminho}/guias/golpe-de-recuperacao-de-conta`;
    assert.ok(url.endsWith(sufixo), `${idioma}: ${url}`);
    const base = url.slice(0, -sufixo.length);
    assert.match(base, /^https:\/\/[^/]+$/, idioma);
    bases.add(base);
  }
  assert.equal(bases.size, 1);
  assert.deepEqual(falhas, []);
});

test('the footer counts the services, and its button leads to the guide grid', async () => {
  const um = dados_falsos();
  um.provedores = um.provedores.slice(0, 1);
  for (const [dados, n] of [[dados_falsos(), 12], [um, 1]]) {
    const { page, falhas } = await abrir_invadida({ ponte: { respostas: respostas_base({ dados }) } });
    for (const idioma of ['pt-BR', 'ar']) {
      await page.locator('.tb-lang select').selectOption(idioma);
      const esperado = contagem(idioma, 'invadida-rodape', n);
      await page.waitForFunction((t) => document.querySelector('.foot-note').textContent === t, esperado);
    }
    assert.equal(await page.locator('.foot svg.flip').count(), 1);
    await page.click('.foot .end .btn-primary');
    await page.locator('.servicos .serv').first().waitFor();
    assert.equal(await page.locator('.rail .nav-b').nth(0).getAttribute('aria-current'), 'page');
    assert.deepEqual(falhas, []);
  }
});

test('demonstration mode: the checklist in Portuguese and Arabic, light and dark', async () => {
  for (const idioma of ['pt-BR', 'ar']) {
    const { page, falhas } = await abrir_invadida({ local: idioma, armazenamento: { idioma } });
    await marcadores(page).nth(0).click();
    await marcadores(page).nth(1).click();
    await fotos(nav, page, `invadida-${idioma}`);
    await copiar(page, idioma).click();
    await page.locator('.scroll').evaluate((e) => e.scrollTo(0, e.scrollHeight));
    await fotos(nav, page, `invadida-fim-${idioma}`);
    assert.deepEqual(falhas, []);
  }
});
