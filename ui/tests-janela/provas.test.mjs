// The proof search in the real window with the real back end: a search of
// large files is cancelled and leaves no result and no message; a search of a
// small folder of e-mails lists each finding with its kind and date.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { open } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { TEMPO_TESTE, usar_janela, sem_isolamento } from './apoio/janela.mjs';

const janela = usar_janela();
const EMAILS = fileURLToPath(new URL('./dados/emails', import.meta.url));
// Large text files (sparse: nothing on disk) that take the search a few
// seconds to read, so that it is still running when Cancel is pressed.
const GRANDES = 24;
const TAMANHO_GRANDE = 128 * 1024 * 1024;
const ESPERA_CANCELAR_MS = 700;

async function arquivos_grandes() {
  const raiz = await janela.pasta('grandes');
  for (let i = 0; i < GRANDES; i++) {
    const f = await open(path.join(raiz, `g${i}.txt`), 'w');
    await f.truncate(TAMANHO_GRANDE);
    await f.close();
  }
  return raiz;
}

async function trocar_pasta(s) {
  for (const x of await s.todos('.card .lista .linha .xbtn')) await x.click();
  await s.sumir('.card .lista .linha');
  await s.clicar_texto('.card .acoes .btn-outline', 'Add folder');
  await s.esperar('.card .lista .linha');
}

test('a cancelled search shows nothing; a search of saved e-mails lists kinds and dates', TEMPO_TESTE, async () => {
  const grande = await arquivos_grandes();
  const driver = await janela.driver({ dialogos: [[grande], [EMAILS]] });
  const s = await driver.sessao();
  await s.clicar('.nav .nav-b:nth-child(3)');
  await s.digitar('#termos', 'maria.teste@gmail.com');

  await trocar_pasta(s);
  assert.equal(await (await s.um('.card .lista .linha .mono')).getAttribute('textContent'), grande);
  await s.clicar('.foot .end .btn-primary');
  // Cancel is not taken as the second half of a double click on the start.
  await new Promise((r) => setTimeout(r, ESPERA_CANCELAR_MS));
  await s.clicar('.foot .end .btn-outline');
  await s.esperar('.foot .end .btn-primary', 60000);
  assert.equal((await s.todos('.erro-box')).length, 0, 'a cancel shows no message');
  assert.equal((await s.todos('.previa-cab')).length, 0, 'and no result');

  await trocar_pasta(s);
  await s.clicar('.foot .end .btn-primary');
  await s.esperar('.previa-cab', 30000);
  assert.equal(sem_isolamento(await (await s.um('.previa-cab b')).getText()),
    '4 pieces of proof found');
  const itens = [];
  for (const el of await s.todos('.itens .item')) {
    itens.push(sem_isolamento(await el.getAttribute('innerText')));
  }
  await s.foto('provas-resultado');
  assert.equal(itens.length, 4, itens.join('\n---\n'));
  const com = (texto) => {
    const achado = itens.find((i) => i.includes(texto));
    assert.ok(achado, `a finding with ${texto}:\n${itens.join('\n---\n')}`);
    return achado;
  };
  assert.match(com('Welcome to your new Google Account'), /2013.*Welcome or sign-up.*Google/s);
  assert.match(com('Your Google Play Order Receipt'), /2019.*Receipt or order/s);
  assert.match(com('Security alert'), /2025.*Security alert/s);
  assert.match(com('anotacoes.txt'), /File/);
  assert.ok(!itens.some((i) => i.includes('outra-pessoa')), 'a message about someone else is left out');
  assert.deepEqual(await s.ler_falhas(), []);
  assert.equal(await s.fechar(), 0);
});
