// In the real window: once the vault is locked, nothing of it stays in the
// page, neither in the document nor in the screens' rendering tree.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { TEMPO_TESTE, criar_cofre, usar_janela } from './apoio/janela.mjs';
import { achar_segredos } from '../tests/apoio/memoria.mjs';

const janela = usar_janela();

const SENHA = 'uma frase que só eu sei';
const IDENTIFICADOR = 'maria.memoria@gmail.com';
const APELIDO = 'Gmail da Maria Memória';
const SENHA_ANTIGA = 'antiga-Kq81-memoria';
const CODIGOS = '5521 7730 4419';
const SEGREDOS = [IDENTIFICADOR, APELIDO, SENHA_ANTIGA, CODIGOS];

test('the lock leaves nothing of the vault in the page', TEMPO_TESTE, async () => {
  const casa = await janela.casa();
  const driver = await janela.driver({ casa });
  const s = await driver.sessao();
  const achados = () => s.script(achar_segredos, SEGREDOS);

  await s.clicar('.nav .nav-b:nth-child(2)');
  await criar_cofre(s, SENHA);
  await s.clicar('.cl-pe .btn-primary');
  await s.digitar('#id', IDENTIFICADOR);
  await s.digitar('#ap', APELIDO);
  await s.clicar('.det .foot .end .btn-primary');
  await s.esperar('#c-senha_antiga');
  await s.digitar('#c-senha_antiga', SENHA_ANTIGA);
  await s.digitar('#c-codigos_backup', CODIGOS);
  await s.clicar('.det .foot .end .btn-primary');
  await s.esperar_texto('.det .foot .foot-note', 'Everything saved in the vault');
  const abertos = await achados();
  for (const t of SEGREDOS) assert.ok(abertos.some((a) => a.endsWith(`: ${t}`)), `${t} not found while open`);

  await s.clicar('.tb-actions button.tb-btn:not([aria-label])');
  await s.esperar('#senha');
  // The rendering library lets go of a removed screen a moment after it is
  // drawn: wait for that, and fail with what is still there.
  let restantes = [];
  try {
    await s.wd.wait(async () => (restantes = await achados()).length === 0, 5000);
  } catch {
    assert.fail(`still in the page after the lock:\n${restantes.join('\n')}`);
  }
  assert.deepEqual(await s.ler_falhas(), []);
});
