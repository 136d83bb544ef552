// No text is cut without a way to read it, in any language, at the smallest
// window and at a common laptop's, on every screen a person meets, scrolled to
// the top and to the bottom: see apoio/cortes.mjs for what counts as a cut.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { usar_navegador } from './apoio/navegador.mjs';
import { verificar_cortes } from './apoio/cortes.mjs';
import { buscar_exemplo, ir_para } from './telas_comum.mjs';

const nav = usar_navegador();

const IDIOMAS = ['pt-BR', 'pt-PT', 'en', 'es', 'fr', 'de', 'it', 'ja', 'ar'];
const TAMANHOS = [
  { width: 1024, height: 560 },
  { width: 1366, height: 768 },
];
const SENHA_EXEMPLO = 'lima verde calma';

const quadro = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

// Scrolls every scrolling area of the screen to one end.
const rolar = (page, fim) =>
  page.evaluate((fim) => {
    for (const e of document.querySelectorAll('.stage *')) {
      if (e.scrollHeight > e.clientHeight && /auto|scroll/.test(getComputedStyle(e).overflowY)) {
        e.scrollTop = fim ? e.scrollHeight : 0;
      }
    }
  }, fim);

// The screen at each size, scrolled to the top and to the bottom.
async function verificar(page, onde) {
  const achados = [];
  for (const tamanho of TAMANHOS) {
    await page.setViewportSize(tamanho);
    for (const fim of [false, true]) {
      await rolar(page, fim);
      await quadro(page);
      for (const p of await verificar_cortes(page)) {
        achados.push(`${tamanho.width}x${tamanho.height} ${onde}${fim ? ' (bottom)' : ''}: ${p}`);
      }
    }
  }
  await page.setViewportSize(TAMANHOS[0]);
  return achados;
}

// Every screen state, each checked as it is reached.
async function percorrer(page) {
  const achados = [];
  const ver = async (onde) => achados.push(...(await verificar(page, onde)));
  const servicos = page.locator('.servicos .serv');
  const voltar = page.locator('.foot > .btn-ghost').first();

  await ir_para(page, 'guia');
  await servicos.first().waitFor();
  await ver('guide');
  const n = await servicos.count();
  for (let i = 0; i < n; i++) {
    await servicos.nth(i).click();
    await page.locator('.foot > .btn-ghost').first().waitFor();
    await ver(`service page ${i + 1}`);
    if (i === 0) {
      for (const s of [1, 2]) {
        await page.locator('.sits .sit').nth(s).click();
        await page.locator('.sits .sit.on').nth(0).waitFor();
        await ver(`service page 1, situation ${s + 1}`);
      }
    }
    await voltar.click();
    await servicos.first().waitFor();
  }

  await ir_para(page, 'invadida');
  await ver('hacked-account checklist');

  await buscar_exemplo(page);
  await ver('search with results');

  await ir_para(page, 'contas');
  await ver('vault form');
  await page.locator('#senha').fill(SENHA_EXEMPLO);
  await page.locator('#senha').press('Enter');
  await page.locator('.contas-grid').waitFor();

  const contas = page.locator('.lista .linha');
  for (let c = 0; c < 2; c++) {
    await contas.nth(c).click();
    for (let aba = 0; aba < 3; aba++) {
      await page.locator('.det-cab .seg.tabs button').nth(aba).click();
      await ver(`account ${c + 1}, tab ${aba + 1}`);
    }
  }

  await page.locator('.cl-pe .btn-primary').click();
  await page.locator('#prov').waitFor();
  await ver('new account');
  await page.selectOption('#prov', 'outro');
  await page.locator('#ns').waitFor();
  await ver('new account, other service');
  await page.locator('.det .foot > .btn-ghost').click();

  await page.locator('.cl-pe .link').click();
  await page.locator('.cl-pe .card input').first().waitFor();
  await ver('password change');
  return achados;
}

// Planted beside the guide's tiles: [what, how it is built, the problem it
// must raise or null for its sound twin].
const PLANTADOS = [
  ['a name opening a clipped line', { corta: true, titulo: true, antes: '', nome: 'Instagramzz', depois: ' の公式ページ' }, /"Instagramzz" in .* is drawn cut mid-way/],
  ['a name after other text', { corta: true, titulo: true, antes: 'Official ', nome: 'Instagramzz', depois: ' page' }, null],
  ['a clip without an ellipsis', { corta: true, reticencias: false, titulo: true, antes: 'Sem reticências alguma aqui' }, /"Sem reticências alguma aqui" cuts \d+ px at its side without an ellipsis/],
  ['an ellipsis without its text', { corta: true, antes: 'Sem título nenhum aqui' }, /"Sem título nenhum aqui" ends in an ellipsis and its whole text is nowhere to read/],
  ['an ellipsis with its text as the title', { corta: true, titulo: true, antes: 'Com título inteiro aqui' }, null],
  ['a select wider than its field', { select: 'Google (Gmail, YouTube, Google Photos, Android)' }, /shows "Google \(Gmail, YouTube, Google Photos, Android\)" \d+ px wider than its field/],
  ['a select that fits', { select: 'Steam' }, null],
  ['a placeholder wider than its field', { placeholder: 'New password (10 or more characters)' }, /"New password \(10 or more characters\)": its placeholder is \d+ px wider than the field/],
  ['a placeholder that fits', { placeholder: 'Name' }, null],
  ['text past its card', { cartao: 'So schalten Sie die Bestätigung ein' }, /"So schalten Sie die Bestätigung ein" runs [\d.]+ px past div\.card/],
];

function plantar(casos) {
  const lugar = document.querySelector('.stage .wrap');
  for (const c of casos) {
    const caixa = document.createElement('div');
    // Narrower than the name, so that the name itself meets the end.
    caixa.style.width = c.nome ? '60px' : '110px';
    if (c.corta) {
      const p = document.createElement('p');
      Object.assign(p.style, { overflow: 'hidden', whiteSpace: 'nowrap', textOverflow: c.reticencias === false ? 'clip' : 'ellipsis' });
      p.append(c.antes ?? '');
      if (c.nome) {
        const b = document.createElement('bdi');
        b.style.display = 'inline-block';
        b.textContent = c.nome;
        p.append(b, c.depois);
      }
      if (c.titulo) p.title = p.textContent;
      caixa.append(p);
    } else if (c.select) {
      const s = document.createElement('select');
      s.className = 'entrada';
      s.append(new Option(c.select));
      caixa.append(s);
    } else if (c.placeholder) {
      const i = document.createElement('input');
      i.className = 'entrada';
      i.placeholder = c.placeholder;
      caixa.append(i);
    } else {
      caixa.className = 'card bloco';
      const b = document.createElement('span');
      b.style.whiteSpace = 'nowrap';
      b.textContent = c.cartao;
      caixa.append(b);
    }
    lugar.prepend(caixa);
  }
}

test('the check finds each planted cut and passes each sound twin', async () => {
  for (const [caso, como, esperado] of PLANTADOS) {
    const { page } = await nav.abrir({ armazenamento: { idioma: 'en' }, tamanho: TAMANHOS[0] });
    await page.locator('.servicos .serv').first().waitFor();
    const antes = await verificar_cortes(page);
    await page.evaluate(plantar, [como]);
    await quadro(page);
    const novos = (await verificar_cortes(page)).filter((p) => !antes.includes(p));
    if (esperado) assert.ok(novos.some((p) => esperado.test(p)), `${caso}: ${JSON.stringify(novos)}`);
    else assert.deepEqual(novos, [], caso);
  }
});

for (const idioma of IDIOMAS) {
  test(`no text cut without a way to read it in ${idioma}`, async () => {
    const { page, falhas } = await nav.abrir({ armazenamento: { idioma }, tamanho: TAMANHOS[0] });
    await page.locator('.stage .screen .h1').first().waitFor();
    const achados = await percorrer(page);
    assert.deepEqual(achados, [], achados.join('\n'));
    assert.deepEqual(falhas, []);
  });
}
