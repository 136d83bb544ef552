// Languages in the real window: the desktop's language starts the screens;
// switching to Arabic turns the page right to left with the window buttons on
// the left, and back; the back end follows.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { TEMPO_TESTE, escolher_idioma, usar_janela, sem_isolamento } from './apoio/janela.mjs';

const janela = usar_janela();

async function lado_dos_botoes(s) {
  return s.script(`
    const b = document.querySelector('.winctl').getBoundingClientRect();
    return b.left + b.width / 2 < innerWidth / 2 ? 'esquerda' : 'direita';`);
}

// This machine's C library has no such locales (only C and C.UTF-8), so the
// web view alone would give the page English.
for (const [lingua, codigo, direcao, lado, menu] of [
  ['pt_BR.UTF-8', 'pt-BR', 'ltr', 'direita', 'Recuperar uma conta'],
  ['ar_EG.UTF-8', 'ar', 'rtl', 'esquerda', 'استرداد حساب'],
]) {
  test(`LANG=${lingua} starts the screens in ${codigo}`, TEMPO_TESTE, async () => {
    const driver = await janela.driver({ lingua });
    const s = await driver.sessao();
    await s.esperar('.stage .screen');
    assert.equal(await s.script('return document.documentElement.lang'), codigo);
    assert.equal(await s.script('return document.documentElement.dir'), direcao);
    assert.equal(await lado_dos_botoes(s), lado);
    await s.esperar_texto('.nav .nav-b:nth-child(1)', menu);
    assert.deepEqual(await s.ler_falhas(), []);
    assert.equal(await s.fechar(), 0);
  });
}

test('Arabic turns the window right to left, buttons on the left, and back', TEMPO_TESTE, async () => {
  const driver = await janela.driver();
  const s = await driver.sessao();
  await s.esperar('.stage .screen');
  assert.equal(await s.script('return document.documentElement.dir'), 'ltr');
  assert.equal(await lado_dos_botoes(s), 'direita');

  await escolher_idioma(s, 'ar');
  assert.equal(await s.script('return document.documentElement.dir'), 'rtl');
  assert.equal(await lado_dos_botoes(s), 'esquerda');
  // The menu at once; the catalogue once the back end has switched too.
  await s.esperar_texto('.nav .nav-b:nth-child(1)', 'استرداد');
  await s.clicar('.nav .nav-b:nth-child(1)');
  await s.wd.wait(async () => /[\u0600-\u06ff]/.test(
    sem_isolamento(await (await s.um('.stage')).getText())), 10000, 'the guide in Arabic');

  await escolher_idioma(s, 'en');
  assert.equal(await s.script('return document.documentElement.dir'), 'ltr');
  assert.equal(await lado_dos_botoes(s), 'direita');
  await s.esperar_texto('.nav .nav-b:nth-child(1)', 'Recover an account');
  assert.deepEqual(await s.ler_falhas(), []);
  assert.equal(await s.fechar(), 0);
});
