// "Open" clicked with a wrong vault password, many times in a row: each click
// is refused with the message, and the driver keeps answering the scripts
// that follow (a click there once left the next script call unanswered).
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { TEMPO_TESTE, usar_janela, ponte } from './apoio/janela.mjs';

const janela = usar_janela();
const VEZES = 20;
// Longer than this and the call is taken as never answered.
const ESPERA_SCRIPT_MS = 20000;

async function a_tempo(promessa, descricao) {
  let relogio;
  const prazo = new Promise((_, rejeitar) => {
    relogio = setTimeout(() => rejeitar(new Error(`no answer: ${descricao}`)), ESPERA_SCRIPT_MS);
  });
  try {
    return await Promise.race([promessa, prazo]);
  } finally {
    clearTimeout(relogio);
  }
}

test(`Open clicked ${VEZES} times with a wrong password is refused each time`, TEMPO_TESTE, async () => {
  const casa = await janela.casa();
  const [criado] = await ponte(casa, [
    { comando: 'cofre_criar', args: { senha: 'a senha certa e longa', declaracao: true, caminho: null } },
  ]);
  assert.ok(criado.ok, JSON.stringify(criado));
  const driver = await janela.driver({ casa });
  const s = await driver.sessao();
  await s.clicar('.nav .nav-b:nth-child(2)');
  for (let i = 1; i <= VEZES; i++) {
    await a_tempo(s.digitar('#senha', `errada ${i}`), `typing, click ${i}`);
    await a_tempo(s.clicar('.foot .btn-primary'), `click ${i}`);
    // The button is off while the password is tried, and on again with the refusal.
    await a_tempo(s.wd.wait(() => s.script(`
      const botao = document.querySelector('.foot .btn-primary');
      return !!botao && !botao.disabled && !!document.querySelector('.erro-box');`), 15000),
    `the refusal of click ${i}`);
    const caixa = await a_tempo(s.script("return document.querySelector('.erro-box').textContent"),
      `the script after click ${i}`);
    assert.match(caixa, /Wrong vault password/);
  }
  assert.deepEqual(await s.ler_falhas(), []);
  assert.equal(await s.fechar(), 0);
});
