// Commands whose arguments only the real back end reads, walked in the real
// window: removing an account (its `id`), changing the vault password (`atual`
// and `nova`, then opening with the new one), and opening a finding
// (`caminho`). The browser tests check what the screens send and the shell's
// tests what the shell reads; a name changed on one side only fails here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chmod, mkdir, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';

import { TEMPO_TESTE, usar_janela, ponte } from './apoio/janela.mjs';

const janela = usar_janela();

const SENHA = 'uma frase que só eu sei';
const NOVA = 'outra frase, mais longa ainda';
// An account as the screens send it to be added.
const conta = (provedor, apelido, identificador) => ({
  id: '', provedor, nome_servico: null, apelido, ficha: { identificador }, checkup: {},
  revisado_em: null, notas: '', criada_em: '', atualizada_em: '',
});
const TRABALHO = conta('microsoft', 'Outlook do trabalho', 'maria@empresa.example');
const PESSOAL = conta('google', 'Gmail pessoal', 'maria.teste@gmail.com');

// A vault at the default place of a new HOME, holding these accounts.
async function casa_com_cofre(contas) {
  const casa = await janela.casa();
  const respostas = await ponte(casa, [
    { comando: 'cofre_criar', args: { senha: SENHA, declaracao: true, caminho: null } },
    ...contas.map((c) => ({ comando: 'conta_adicionar', args: { conta: c } })),
  ]);
  for (const r of respostas) assert.ok(r.ok !== undefined, JSON.stringify(r));
  return casa;
}

async function contas_no_disco(casa, senha) {
  const [aberto] = await ponte(casa, [{ comando: 'cofre_abrir', args: { senha, caminho: null } }]);
  return aberto.ok ? aberto.ok.contas.map((c) => c.apelido).sort() : aberto.erro;
}

// Opens the vault on the accounts screen; Enter submits the form.
async function abrir_cofre(s, senha) {
  await s.clicar('.nav .nav-b:nth-child(2)');
  await s.digitar('#senha', `${senha}\n`);
}

test('an account removed in the window is gone from the vault on disk', TEMPO_TESTE, async () => {
  const casa = await casa_com_cofre([TRABALHO, PESSOAL]);
  const driver = await janela.driver({ casa });
  const s = await driver.sessao();
  await abrir_cofre(s, SENHA);

  await s.clicar_texto('.lista .linha', 'Outlook do trabalho');
  await s.clicar_texto('.det .tabs button', 'Notes');
  await s.clicar_texto('.remocao .btn-ghost', 'Remove from the vault');
  await s.esperar_texto('.remocao .small', 'Remove this account from the vault?');
  await s.clicar_texto('.remocao .btn-outline', 'Remove from the vault');
  await s.wd.wait(async () => {
    const linhas = await s.procurar('.lista .linha');
    const textos = await Promise.all(linhas.map((l) => l.getAttribute('textContent')));
    return textos.length === 1 && textos[0].includes('Gmail pessoal');
  }, 15000, 'only the other account listed');
  assert.deepEqual(await s.ler_falhas(), []);
  assert.equal(await s.fechar(), 0);

  assert.deepEqual(await contas_no_disco(casa, SENHA), ['Gmail pessoal']);
});

test('a password changed in the window opens the vault, and the old one no longer does', TEMPO_TESTE, async () => {
  const casa = await casa_com_cofre([PESSOAL]);
  const driver = await janela.driver({ casa });
  let s = await driver.sessao();
  await abrir_cofre(s, SENHA);
  await s.esperar_texto('.lista .linha', 'Gmail pessoal');

  await s.clicar_texto('button.link', 'Change the vault password');
  await s.digitar('input[aria-label="Current password"]', SENHA);
  await s.digitar('input[aria-label^="New password"]', NOVA);
  await s.digitar('input[aria-label="Repeat the password"]', NOVA);
  await s.clicar_texto('.card .acoes .btn-primary', 'Change');
  await s.esperar_texto('.card', 'Password changed.');
  assert.deepEqual(await s.ler_falhas(), []);
  assert.equal(await s.fechar(), 0);

  s = await driver.sessao();
  await abrir_cofre(s, SENHA);
  await s.esperar_texto('.erro-box', 'Wrong vault password');
  await s.digitar('#senha', `${NOVA}\n`);
  await s.esperar_texto('.lista .linha', 'Gmail pessoal');
  assert.deepEqual(await s.ler_falhas(), []);
  assert.equal(await s.fechar(), 0);

  assert.deepEqual(await contas_no_disco(casa, NOVA), ['Gmail pessoal']);
  assert.deepEqual(await contas_no_disco(casa, SENHA), { erro: 'senha_errada' });
});

// The desktop's handler for text files, in the test's HOME: a script that
// writes down what it was given.
async function abridor_de_teste(casa) {
  const registro = path.join(casa, 'aberto.txt');
  const script = path.join(casa, 'abrir.sh');
  await writeFile(script, `#!/bin/sh\nprintf '%s\\n' "$@" >> '${registro}'\n`);
  await chmod(script, 0o755);
  const aplicativos = path.join(casa, '.local/share/applications');
  await mkdir(aplicativos, { recursive: true });
  await writeFile(path.join(aplicativos, 'registrar-teste.desktop'), [
    '[Desktop Entry]', 'Type=Application', 'Name=Registrar', `Exec=${script} %f`,
    'MimeType=text/plain;', 'NoDisplay=true', '',
  ].join('\n'));
  await mkdir(path.join(casa, '.config'), { recursive: true });
  await writeFile(path.join(casa, '.config/mimeapps.list'),
    '[Default Applications]\ntext/plain=registrar-teste.desktop\n');
  return registro;
}

test('a finding opened from the search goes to the desktop with its path', TEMPO_TESTE, async () => {
  const casa = await janela.casa();
  const registro = await abridor_de_teste(casa);
  const pasta = await janela.pasta('achados');
  const arquivo = path.join(pasta, 'cadastro antigo.txt');
  await writeFile(arquivo, 'Conta criada para maria.teste@gmail.com em 2013.\n');

  const driver = await janela.driver({ casa, dialogos: [[pasta]] });
  const s = await driver.sessao();
  await s.clicar('.nav .nav-b:nth-child(3)');
  await s.digitar('#termos', 'maria.teste@gmail.com');
  for (const x of await s.todos('.card .lista .linha .xbtn')) await x.click();
  await s.sumir('.card .lista .linha');
  await s.clicar_texto('.card .acoes .btn-outline', 'Add folder');
  await s.esperar('.card .lista .linha');
  await s.clicar('.foot .end .btn-primary');
  const item = await s.esperar_texto('.itens .item', 'cadastro antigo.txt', 30000);
  await (await s.centrar(await item.findElement({ css: '.btn-ghost' }))).click();

  await s.wd.wait(async () => (await readFile(registro, 'utf8').catch(() => '')) !== '',
    15000, 'the desktop handler started');
  assert.equal(await readFile(registro, 'utf8'), `${arquivo}\n`);
  assert.deepEqual(await s.ler_falhas(), []);
  assert.equal(await s.fechar(), 0);
});
