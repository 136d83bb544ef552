// The program in its own window, driven as a person would: it starts, shows
// its title bar, and its close button ends it with 0.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { TEMPO_TESTE, usar_janela } from './apoio/janela.mjs';

const janela = usar_janela();

test('starts, shows the title bar, and the close button ends the program with 0', TEMPO_TESTE, async () => {
  const driver = await janela.driver();
  const s = await driver.sessao();
  assert.equal(await s.script('return document.title'), 'Tavrel Account Recovery');
  assert.equal(await s.script('return location.href'), 'tavrel://app/index.html');
  assert.ok(await (await s.um('.titlebar')).isDisplayed());
  assert.deepEqual(await s.ler_falhas(), []);
  assert.equal(await s.clicar_e_sair('.winctl button.close'), 0);
  await s.encerrar_webdriver();
});

test('ending the session closes the window and the program ends with 0', TEMPO_TESTE, async () => {
  const driver = await janela.driver();
  const s = await driver.sessao();
  assert.equal(await s.fechar(), 0);
});
