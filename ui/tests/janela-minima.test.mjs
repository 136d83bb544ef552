// The smallest window the program allows (1024 x 560) and a 1024-wide screen
// (1024 x 728), in every language, with the vault locked and open, on every
// screen: the page stays inside the window, the title bar's controls keep
// their size inside it, the side menu shows all it holds, and nothing is cut
// at the side of the pane it stands in.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { usar_navegador } from './apoio/navegador.mjs';
import { buscar_exemplo, fotos, ir_para } from './telas_comum.mjs';

const nav = usar_navegador();

const IDIOMAS = ['pt-BR', 'pt-PT', 'en', 'es', 'fr', 'de', 'it', 'ja', 'ar'];
const TAMANHOS = [
  { width: 1024, height: 560 },
  { width: 1024, height: 728 },
];
const SENHA_EXEMPLO = 'lima verde calma';
// Languages whose screens at the smallest window are kept as screenshots.
const FOTOS = ['fr', 'de', 'ja', 'ar'];

// Everything that is wrong with the page as it stands, as texts.
function problemas() {
  const erros = [];
  const largura = innerWidth;
  const altura = innerHeight;
  const nome = (e) =>
    e.getAttribute('aria-label') || e.getAttribute('title') || e.textContent.trim().slice(0, 40) || e.className;
  const raiz = document.documentElement;
  if (raiz.scrollWidth > largura || raiz.scrollHeight > altura) {
    erros.push(`page ${raiz.scrollWidth}x${raiz.scrollHeight} in a window of ${largura}x${altura}`);
  }
  const app = document.querySelector('.app').getBoundingClientRect();
  if (app.right > largura + 0.5 || app.bottom > altura + 0.5) {
    erros.push(`.app ends at ${app.right}x${app.bottom}`);
  }

  // The title bar: every control and window button wholly inside the window
  // and the bar, at its own size.
  const barra = document.querySelector('.titlebar').getBoundingClientRect();
  for (const e of document.querySelectorAll('.titlebar button, .titlebar select, .titlebar .tb-lang')) {
    const r = e.getBoundingClientRect();
    if (r.left < -0.5 || r.right > largura + 0.5 || r.top < barra.top - 0.5 || r.bottom > barra.bottom + 0.5) {
      erros.push(`title bar: "${nome(e)}" at ${Math.round(r.left)}-${Math.round(r.right)}`);
    }
    if (e.scrollWidth > e.clientWidth + 1) erros.push(`title bar: "${nome(e)}" squeezed`);
  }
  for (const b of document.querySelectorAll('.winctl button')) {
    if (Math.round(b.getBoundingClientRect().width) !== 46) erros.push(`window button "${nome(b)}" not 46 wide`);
  }

  // The side menu: all it holds is in view, nothing scrolled or cut off.
  const menu = document.querySelector('.rail');
  const caixa = menu.getBoundingClientRect();
  if (menu.scrollHeight > menu.clientHeight + 1) {
    erros.push(`side menu holds ${menu.scrollHeight} px in ${menu.clientHeight}`);
  }
  for (const e of menu.querySelectorAll('.rail-label, .nav-b, .help, .about, .nav-b b, .nav-b small, .help span')) {
    const r = e.getBoundingClientRect();
    if (r.top < caixa.top - 0.5 || r.bottom > caixa.bottom + 0.5) {
      erros.push(`side menu: "${nome(e)}" at ${Math.round(r.top)}-${Math.round(r.bottom)} of ${Math.round(caixa.bottom)}`);
    }
    // Cut short only with an ellipsis and its whole text as the title.
    const s = getComputedStyle(e);
    const anunciado = s.webkitLineClamp !== 'none' && e.closest('[title]')?.title === e.textContent;
    if (e.scrollHeight > e.clientHeight + 1 && s.overflowY !== 'visible' && !anunciado) {
      erros.push(`side menu: "${nome(e)}" cut`);
    }
  }

  // The screen: no element cuts its content at the side, unless it ends the
  // text with an ellipsis; every control inside the window.
  for (const e of document.querySelectorAll('.stage *')) {
    const s = getComputedStyle(e);
    if (s.overflowX !== 'visible' && s.textOverflow !== 'ellipsis' && e.scrollWidth > e.clientWidth + 1) {
      erros.push(`${e.tagName.toLowerCase()}.${e.className} cuts ${e.scrollWidth - e.clientWidth} px at its side`);
    }
  }
  for (const e of document.querySelectorAll('.stage button, .stage input, .stage select, .stage textarea, .stage [role=checkbox]')) {
    const r = e.getBoundingClientRect();
    if (r.width === 0) continue;
    if (r.left < caixa.right - 0.5 && r.right > caixa.left && getComputedStyle(raiz).direction === 'ltr') {
      erros.push(`"${nome(e)}" under the side menu`);
    }
    if (r.left < -0.5 || r.right > largura + 0.5) erros.push(`"${nome(e)}" at ${Math.round(r.left)}-${Math.round(r.right)}`);
    if (e.tagName === 'BUTTON' && (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)) {
      erros.push(`"${nome(e)}" squeezed`);
    }
  }
  return erros;
}

// Checks the page at each size; gives the problems found, each named by the
// size and the screen.
async function verificar(page, onde) {
  const achados = [];
  for (const tamanho of TAMANHOS) {
    await page.setViewportSize(tamanho);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    for (const p of await page.evaluate(problemas)) achados.push(`${tamanho.width}x${tamanho.height} ${onde}: ${p}`);
  }
  return achados;
}

// Every screen that can be reached in this state of the vault; gives the
// problems found on all of them.
async function percorrer(page, cofre_aberto) {
  const achados = [];
  const ver = async (onde) => achados.push(...(await verificar(page, `${cofre_aberto ? 'open' : 'locked'} ${onde}`)));

  await ir_para(page, 'guia');
  await page.locator('.servicos .serv').first().waitFor();
  await ver('guide');
  await page.locator('.servicos .serv').first().click();
  for (let i = 0; i < 3; i++) {
    await page.locator('.sits .sit').nth(i).click();
    await page.locator('.sits .sit.on').nth(0).waitFor();
    await ver(`service, situation ${i + 1}`);
  }

  await buscar_exemplo(page);
  await ver('search with results');

  await ir_para(page, 'invadida');
  await ver('hacked-account checklist');

  if (!cofre_aberto) {
    await ir_para(page, 'contas');
    await ver('vault form');
    return achados;
  }
  await page.locator('.rail .nav-b').nth(1).click();
  await page.locator('.lista .linha').first().click();
  for (let i = 0; i < 3; i++) {
    await page.locator('.det-cab .seg.tabs button').nth(i).click();
    await ver(`account pane, tab ${i + 1}`);
  }
  await page.locator('.cl-pe .link').click();
  await page.locator('.cl-pe .card input').first().waitFor();
  await ver('password change');
  return achados;
}

for (const idioma of IDIOMAS) {
  test(`the smallest window in ${idioma}, vault locked and open`, async () => {
    const { page, falhas } = await nav.abrir({ armazenamento: { idioma }, tamanho: TAMANHOS[0] });
    await page.locator('.stage .screen .h1').first().waitFor();
    const achados = await percorrer(page, false);

    await page.locator('.rail .nav-b').nth(1).click();
    await page.locator('#senha').fill(SENHA_EXEMPLO);
    await page.locator('#senha').press('Enter');
    await page.locator('.contas-grid').waitFor();
    achados.push(...(await percorrer(page, true)));

    if (FOTOS.includes(idioma)) {
      await page.setViewportSize(TAMANHOS[0]);
      await fotos(nav, page, `minima-senha-${idioma}`);
      await page.locator('.det-cab .seg.tabs button').nth(0).click();
      await fotos(nav, page, `minima-conta-${idioma}`);
      await ir_para(page, 'guia');
      await page.locator('.servicos .serv').first().click();
      await page.locator('.sits .sit').nth(2).click();
      await fotos(nav, page, `minima-servico-${idioma}`);
    }
    assert.deepEqual(achados, [], achados.join('\n'));
    assert.deepEqual(falhas, []);
  });
}
