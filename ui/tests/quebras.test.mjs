// Where narrow texts break and where they are cut: Japanese lines break only
// between phrases, never leaving a character of a word alone; an address or a
// path too long for its row loses its end, in Arabic as in English.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { inicios_de_linha, quebras_dentro_de_palavra } from './apoio/linhas.mjs';
import { usar_navegador } from './apoio/navegador.mjs';
import { conta, respostas, vista } from './contas-apoio.mjs';
import { SOBRE_COM_COFRE } from './dados/sobre.mjs';

const nav = usar_navegador();

test('Japanese: the side menu, the situation cards and the tick lists break lines between phrases only', async () => {
  const { page, falhas } = await nav.abrir({ armazenamento: { idioma: 'ja' }, tamanho: { width: 1024, height: 560 } });
  const erradas = [];
  const ler = async (seletor) => {
    const lidos = await page.evaluate(inicios_de_linha, seletor);
    assert.ok(lidos.length > 0, seletor);
    erradas.push(...quebras_dentro_de_palavra(lidos));
    return lidos;
  };
  await page.locator('.servicos .serv').first().click();
  const menu = await ler('.rail-label, .nav-b b, .nav-b small, .help b, .help > span:not(.help-ic)');
  // Lines do break here: the test would pass on texts that never wrap.
  assert.ok(menu.some((l) => l.inicios.length > 0));
  for (let i = 0; i < 3; i++) {
    await page.locator('.sits .sit').nth(i).click();
    await ler('.sits .sit b, .sits .sit small');
  }
  await page.locator('.rail .nav-b').nth(3).click();
  await ler('.consent p');

  await page.locator('.rail .nav-b').nth(1).click();
  await page.locator('#senha').fill('lima verde calma');
  await page.locator('#senha').press('Enter');
  await page.locator('.lista .linha').first().click();
  await page.locator('.det-cab .seg.tabs button').nth(1).click();
  await ler('.consent p');
  await ler('.nav-b small');

  assert.deepEqual(erradas, []);
  assert.deepEqual(falhas, []);
});

const LONGO = 'maria.teste.da.silva.com.um.nome.bem.comprido@gmail.com';
const PASTA = '/home/ana/Documentos/Correio antigo/Exportado em 2019/Caixa de entrada completa';

// Whether the first and the last character of the element's text are drawn
// where it can be seen: inside every box around it that clips.
function pontas_visiveis(seletor) {
  const e = document.querySelector(seletor);
  const caixa = { left: -Infinity, right: Infinity };
  for (let a = e; a && a !== document.body; a = a.parentElement) {
    if (a !== e && getComputedStyle(a).overflowX === 'visible') continue;
    const r = a.getBoundingClientRect();
    caixa.left = Math.max(caixa.left, r.left);
    caixa.right = Math.min(caixa.right, r.right);
  }
  const no = e.firstChild;
  const dentro = (i) => {
    const r = document.createRange();
    r.setStart(no, i);
    r.setEnd(no, i + 1);
    const c = r.getBoundingClientRect();
    return c.left >= caixa.left - 0.5 && c.right <= caixa.right + 0.5;
  };
  return { primeira: dentro(0), ultima: dentro(no.data.length - 1) };
}

for (const idioma of ['en', 'ar']) {
  test(`${idioma}: a long address in the accounts list and a long folder in the search lose their end`, async () => {
    const { page, falhas } = await nav.abrir({
      armazenamento: { idioma },
      tamanho: { width: 1024, height: 560 },
      ponte: {
        respostas: respostas({
          sobre: { ...SOBRE_COM_COFRE, documentos: PASTA },
          cofre_abrir: vista([conta({ ficha: { identificador: LONGO } })]),
        }),
      },
    });
    await page.locator('.rail .nav-b').nth(1).click();
    await page.locator('#senha').fill('lima verde calma');
    await page.locator('#senha').press('Enter');
    await page.locator('.contas-grid').waitFor();
    const endereco = '.lista .linha .linha-t small [dir="ltr"]';
    assert.equal(await page.locator(endereco).textContent(), LONGO);
    assert.deepEqual(await page.evaluate(pontas_visiveis, endereco), { primeira: true, ultima: false });

    await page.locator('.rail .nav-b').nth(2).click();
    const pasta = '.lista .linha .mono [dir="ltr"]';
    await page.locator(pasta).first().waitFor();
    assert.deepEqual(await page.evaluate(pontas_visiveis, pasta), { primeira: true, ultima: false });
    assert.deepEqual(falhas, []);
  });
}

// Where the service's name stands in the account pane's link to its official
// page: wholly inside the link, or crossing its edge; and whether it is one
// atomic piece, which an ellipsis leaves out whole rather than cutting into.
function nome_no_link(nome) {
  const e = document.querySelector('.foot > .btn-ghost.cede > span');
  const caixa = e.getBoundingClientRect();
  const andar = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
  for (let no = andar.nextNode(); no; no = andar.nextNode()) {
    const i = no.data.indexOf(nome);
    if (i < 0) continue;
    const r = document.createRange();
    r.setStart(no, i);
    r.setEnd(no, i + nome.length);
    const c = r.getBoundingClientRect();
    const dentro = c.left >= caixa.left - 0.5 && c.right <= caixa.right + 0.5;
    const atomico = getComputedStyle(no.parentElement).display === 'inline-block';
    return { dentro, atomico, cabe: e.scrollWidth <= e.clientWidth };
  }
  return null;
}

for (const idioma of ['en', 'ar']) {
  test(`${idioma}: the pane's link to the official page shows the service's name whole or not at all`, async () => {
    const { page, falhas } = await nav.abrir({ armazenamento: { idioma }, tamanho: { width: 1024, height: 560 } });
    await page.locator('.rail .nav-b').nth(1).click();
    await page.locator('#senha').fill('lima verde calma');
    await page.locator('#senha').press('Enter');
    await page.locator('.lista .linha').first().click();
    await page.locator('.foot > .btn-ghost.cede').waitFor();
    const visto = await page.evaluate(nome_no_link, 'Google');
    assert.ok(visto, 'the name is in the link');
    // The link does give way at this size: a link that fits would prove nothing.
    assert.equal(visto.cabe, false);
    assert.ok(visto.dentro || visto.atomico, 'the ellipsis cuts into the name');
    assert.deepEqual(falhas, []);
  });
}
