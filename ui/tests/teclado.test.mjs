// A walk with the keyboard alone: after each action the focus stands on
// something visible on screen, never on the page's body.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { adiado, recusar, usar_navegador } from './apoio/navegador.mjs';
import { conta, en, respostas, vista } from './contas-apoio.mjs';

const nav = usar_navegador();

// Where the focus is: the element's tag, its text or name, and whether it is
// shown.
const foco = (page) =>
  page.evaluate(() => {
    const e = document.activeElement;
    const caixa = e?.getBoundingClientRect();
    return {
      corpo: !e || e === document.body,
      tag: e?.tagName,
      texto: (e?.getAttribute('aria-label') ?? e?.textContent ?? '').trim(),
      visivel: Boolean(caixa && caixa.width > 0 && caixa.height > 0 && e.checkVisibility()),
    };
  });

async function no_ecra(page, passo) {
  const f = await foco(page);
  assert.ok(!f.corpo && f.visivel, `${passo}: the focus is on ${f.corpo ? 'the body' : `a hidden ${f.tag}`}`);
  return f;
}

// Presses Tab until the focus is on an element that matches `seletor` (and
// whose text includes `texto`); fails after 80 presses.
async function tab_ate(page, seletor, texto = '') {
  for (let i = 0; i < 80; i += 1) {
    const achou = await page.evaluate(
      ([s, t]) => document.activeElement?.matches(s) && document.activeElement.textContent.includes(t),
      [seletor, texto],
    );
    if (achou) return;
    await page.keyboard.press('Tab');
  }
  assert.fail(`Tab never reached ${seletor} ${texto}`);
}

test('open the vault, choose an account, edit, save, search, cancel, choose a service: the focus never falls to the body', async () => {
  const busca = adiado();
  const { page, ponte, falhas } = await nav.abrir({
    relogio: '2026-03-10T09:00:00',
    ponte: {
      respostas: respostas({
        cofre_abrir: vista([conta()]),
        conta_salvar: (args) => args.conta,
        buscar_provas: busca,
        cancelar: () => {
          busca.recusar({ erro: 'cancelado' });
          return null;
        },
      }),
    },
    armazenamento: { idioma: 'en' },
  });
  await ponte.esperar('dados');
  await page.locator('.servicos').waitFor();

  await tab_ate(page, '.nav-b', en('nav-contas'));
  await page.keyboard.press('Enter');
  await page.locator('#senha').waitFor();
  assert.equal((await foco(page)).tag, 'INPUT');
  await page.keyboard.type('lima verde calma');
  await page.keyboard.press('Enter');
  await page.locator('.contas-grid').waitFor();
  await no_ecra(page, 'the vault opened');

  await tab_ate(page, '.lista .linha');
  await page.keyboard.press('Enter');
  await page.locator('.det-cab').waitFor();
  await no_ecra(page, 'an account chosen');

  await tab_ate(page, '#c-senha_antiga');
  await page.keyboard.type('primeira senha');
  await no_ecra(page, 'a field changed');

  await tab_ate(page, '.contas-det .foot .btn-primary');
  await page.keyboard.press('Enter');
  await ponte.esperar('conta_salvar');
  await page.locator('.contas-det .foot-note', { hasText: en('det-salvo') }).waitFor();
  await no_ecra(page, 'saved');

  await tab_ate(page, '.nav-b', en('nav-provas'));
  await page.keyboard.press('Enter');
  await page.locator('#termos').waitFor();
  await tab_ate(page, '#termos');
  await page.keyboard.type('ana.prado@gmail.com');
  await tab_ate(page, '.foot .btn-primary', en('provas-procurar'));
  await page.keyboard.press('Enter');
  await ponte.esperar('buscar_provas');
  const cancelar = page.locator('.foot .btn-outline', { hasText: en('cancelar') });
  await cancelar.waitFor();
  assert.equal((await no_ecra(page, 'the search started')).texto, en('cancelar'));

  // Past the guard against the second half of a double click.
  await page.clock.runFor(600);
  await page.keyboard.press('Enter');
  await page.locator('.foot .btn-primary', { hasText: en('provas-procurar') }).waitFor();
  assert.equal((await no_ecra(page, 'the search cancelled')).texto, en('provas-procurar'));

  await tab_ate(page, '.nav-b', en('nav-guia'));
  await page.keyboard.press('Enter');
  await page.locator('.servicos').waitFor();
  await tab_ate(page, '.servicos .serv');
  await page.keyboard.press('Enter');
  await page.locator('.sits').waitFor();
  assert.equal((await no_ecra(page, 'a service chosen')).tag, 'H1');
  assert.deepEqual(falhas, []);
});

test('removing the open account hands the focus to the hint that takes its place', async () => {
  const { page, falhas } = await nav.abrir({
    ponte: { respostas: respostas({ cofre_abrir: vista([conta()]), conta_remover: null }) },
    armazenamento: { idioma: 'en' },
  });
  await page.getByRole('button', { name: /My accounts/ }).click();
  await page.locator('#senha').fill('lima verde calma');
  await page.locator('#senha').press('Enter');
  await page.locator('.lista .linha').first().click();
  await page.locator('.seg.tabs button').nth(2).click();
  await page.getByRole('button', { name: en('det-tirar') }).focus();
  await page.keyboard.press('Enter');
  await page.locator('.contas-det .acoes .btn-outline').focus();
  await page.keyboard.press('Enter');
  await page.locator('.wrap.lendo').waitFor();
  assert.equal((await no_ecra(page, 'removed')).texto, en('contas-escolha'));
  assert.deepEqual(falhas, []);
});

test('a refused save gives the focus back to its button', async () => {
  const { page, falhas } = await nav.abrir({
    ponte: {
      respostas: respostas({ cofre_abrir: vista([conta()]), conta_salvar: recusar({ erro: 'nao_existe' }) }),
    },
    armazenamento: { idioma: 'en' },
  });
  await page.getByRole('button', { name: /My accounts/ }).click();
  await page.locator('#senha').fill('lima verde calma');
  await page.locator('#senha').press('Enter');
  await page.locator('.lista .linha').first().click();
  await page.locator('#c-senha_antiga').fill('outra');
  const salvar = page.locator('.contas-det .foot .btn-primary');
  await salvar.focus();
  await page.keyboard.press('Enter');
  await page.getByRole('alert').waitFor();
  assert.equal((await no_ecra(page, 'refused')).texto, en('det-salvar'));
  assert.deepEqual(falhas, []);
});
