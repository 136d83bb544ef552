// After a lock, by the title bar's button or after ten minutes without use,
// nothing of the vault stays in the page: not in the document and not in
// anything the screens' rendering tree still holds.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { usar_navegador } from './apoio/navegador.mjs';
import { achar_segredos } from './apoio/memoria.mjs';
import { abrir_cofre, conta, en, respostas, vista } from './contas-apoio.mjs';

const nav = usar_navegador();
const MINUTO = 60_000;

// One of each kind the vault keeps, none of them a text the screens have of
// their own; the last is typed into the pane and never saved.
const CODIGOS = '8812-4471 9930-1185';
const SENHA_ANTIGA = 'velha-senha-Q7x';
const IDENTIFICADOR = 'ana.secreta@gmail.com';
const APELIDO = 'Gmail da Ana Secreta';
const DIGITADO = 'digitado-nao-salvo-Z3';
const SEGREDOS = [CODIGOS, SENHA_ANTIGA, IDENTIFICADOR, APELIDO, DIGITADO];

const CONTA = conta({
  apelido: APELIDO,
  ficha: { identificador: IDENTIFICADOR, senha_antiga: SENHA_ANTIGA, codigos_backup: CODIGOS },
  notas: 'anotações',
});

const achados = (page) => page.evaluate(achar_segredos, SEGREDOS);

// Until nothing is found: the library lets go of a removed screen a moment
// after it is drawn. Fails with what is still there.
async function sem_segredos(page, tempo = 5000) {
  const fim = Date.now() + tempo;
  for (;;) {
    const a = await achados(page);
    if (a.length === 0) return;
    if (Date.now() > fim) assert.fail(`still in the page after the lock:\n${a.join('\n')}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// The vault open with its account's pane, a secret shown and an edit typed.
async function com_conta_aberta(opcoes = {}) {
  const aberta = await nav.abrir({
    ponte: { respostas: respostas({ cofre_abrir: vista([CONTA]) }) },
    armazenamento: { idioma: 'en' },
    ...opcoes,
  });
  const { page } = aberta;
  if (opcoes.relogio) {
    await aberta.ponte.esperar('dados');
    await page.clock.pauseAt(new Date('2026-03-10T09:01:00'));
  }
  await abrir_cofre(page);
  await page.locator('.lista .linha').first().click();
  await page.locator('#c-codigos_backup').fill(`${CODIGOS}\n${DIGITADO}`);
  await page.getByRole('button', { name: en('mostrar') }).first().click();
  // The walk sees every one of them while the vault is open.
  const antes = await achados(page);
  for (const s of SEGREDOS) assert.ok(antes.some((a) => a.endsWith(`: ${s}`)), `${s} not found while open`);
  return aberta;
}

test('the lock button leaves nothing of the vault in the page', async () => {
  const { page, ponte, falhas } = await com_conta_aberta();
  await page.getByRole('button', { name: en('tb-trancar') }).click();
  await page.locator('#senha').waitFor();
  await ponte.esperar('cofre_fechar');
  await sem_segredos(page);
  assert.deepEqual(falhas, []);
});

test('the automatic lock leaves nothing of the vault in the page', async () => {
  const { page, ponte, falhas } = await com_conta_aberta({ relogio: '2026-03-10T09:00:00' });
  await page.clock.runFor(10 * MINUTO);
  await page.locator('#senha').waitFor();
  await ponte.esperar('cofre_fechar');
  await sem_segredos(page);
  assert.deepEqual(falhas, []);
});
