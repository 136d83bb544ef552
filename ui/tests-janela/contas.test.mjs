// The vault in the real window with the real back end, as a person uses it:
// create it, add a Google account, fill its sheet, save, close; start again,
// open it and find everything; write both sheets into a chosen folder; the
// theme survives a restart; the close button ends the program with 0.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, readdir, readFile, stat } from 'node:fs/promises';
import path from 'node:path';

import { TEMPO_TESTE, usar_janela, ponte, sem_isolamento } from './apoio/janela.mjs';

const janela = usar_janela();

const SENHA = 'uma frase que só eu sei';
const CODIGOS = '1111 2222\n3333 4444';
const CAMPOS = {
  telefone_recuperacao: '+55 11 91234-5678',
  email_recuperacao: 'maria.recupera@example.org',
  data_criacao: 'março de 2013',
  dispositivo_habitual: 'Notebook Lenovo, Linux',
};

// The side menu's entries, in their fixed order.
const MENU = { guia: 1, contas: 2, provas: 3, invadida: 4 };
const ir_para = (s, tela) => s.clicar(`.nav .nav-b:nth-child(${MENU[tela]})`);

async function valor(s, id) {
  return (await s.esperar(`#${id}`)).getAttribute('value');
}

// Waits until the pane reports that everything is in the vault.
async function salvo(s) {
  await s.wd.wait(async () => (await (await s.um('.det .foot .end .btn-primary')).isEnabled()) === false,
    15000, 'save button disabled again');
  await s.esperar_texto('.det .foot .foot-note', 'Everything saved in the vault');
}

async function mostrar_codigos(s) {
  const linha = await s.wd.executeScript(
    "return document.querySelector('#c-codigos_backup').closest('.campo-in')");
  await (await s.centrar(await linha.findElement({ css: 'button.xbtn[aria-label="Show"]' }))).click();
}

async function sem_falhas(s) {
  assert.deepEqual(await s.ler_falhas(), []);
}

test('a vault made in the window is found again after a restart, on disk too, and writes both sheets', TEMPO_TESTE, async () => {
  const casa = await janela.casa();
  const fichas = await janela.pasta('fichas');
  const driver = await janela.driver({ casa, dialogos: [fichas, fichas] });

  // First run: an empty HOME gives the create form, never a sample account.
  let s = await driver.sessao();
  await ir_para(s, 'contas');
  await s.esperar('#senha');
  await s.esperar('#repetir');
  assert.equal((await s.todos('.linha')).length, 0, 'no account is listed before a vault exists');
  const criar = await s.um('.foot .btn-primary');
  assert.equal(await criar.isEnabled(), false);
  await s.digitar('#senha', SENHA);
  await s.digitar('#repetir', SENHA);
  assert.equal(await criar.isEnabled(), false, 'the declaration is still unticked');
  await s.clicar('.card .consent');
  await s.clicar('.foot .btn-primary');

  await s.esperar('.contas-grid');
  assert.equal((await s.todos('.lista .linha')).length, 0, 'a new vault holds no account');
  await s.clicar('.cl-pe .btn-primary');
  assert.equal(await valor(s, 'prov'), 'google');
  await s.digitar('#id', 'maria.teste@gmail.com');
  await s.digitar('#ap', 'Gmail pessoal');
  await s.clicar('.det .foot .end .btn-primary');

  await s.esperar('#c-identificador');
  assert.equal(await valor(s, 'c-identificador'), 'maria.teste@gmail.com');
  for (const [id, texto] of Object.entries(CAMPOS)) await s.digitar(`#c-${id}`, texto);
  await mostrar_codigos(s);
  await s.digitar('#c-codigos_backup', CODIGOS);
  await s.esperar_texto('.det .foot .foot-note', 'Unsaved changes');
  await s.clicar('.det .foot .end .btn-primary');
  await salvo(s);
  await s.esperar_texto('.lista .linha', 'Gmail pessoal');
  await sem_falhas(s);
  assert.equal(await s.clicar_e_sair('.winctl button.close'), 0);
  await s.encerrar_webdriver();

  // The file on disk opens with the password and holds what was typed.
  const [sobre, aberto] = await ponte(casa, [
    { comando: 'sobre', args: {} },
    { comando: 'cofre_abrir', args: { senha: SENHA, caminho: null } },
  ]);
  assert.equal(sobre.ok.cofre_existe, true);
  const [conta] = aberto.ok.contas;
  assert.equal(aberto.ok.contas.length, 1);
  assert.equal(conta.provedor, 'google');
  assert.equal(conta.apelido, 'Gmail pessoal');
  assert.deepEqual(conta.ficha, {
    identificador: 'maria.teste@gmail.com', ...CAMPOS, codigos_backup: CODIGOS,
  });

  // Second run: the vault exists, so the form opens it.
  s = await driver.sessao();
  await ir_para(s, 'contas');
  await s.esperar('#senha');
  assert.equal((await s.todos('#repetir')).length, 0, 'open mode asks the password once');
  await s.digitar('#senha', 'a senha errada');
  await s.clicar('.foot .btn-primary');
  await s.esperar_texto('.erro-box', 'Wrong vault password');
  await s.digitar('#senha', SENHA);
  await s.clicar('.foot .btn-primary');
  await s.clicar_texto('.lista .linha', 'Gmail pessoal');
  assert.equal(await valor(s, 'c-identificador'), 'maria.teste@gmail.com');
  for (const [id, texto] of Object.entries(CAMPOS)) assert.equal(await valor(s, `c-${id}`), texto);
  await mostrar_codigos(s);
  assert.equal(await s.script("return document.querySelector('#c-codigos_backup').value"), CODIGOS);

  // The recovery sheet, then the emergency sheet, into the folder the dialogs answer.
  await s.clicar_texto('.det .card .acoes .btn-outline', 'Save the sheet');
  await s.esperar_texto('.caixa-nota', 'Sheet saved.');
  await s.clicar('.cl-pe .btn-outline');
  await s.esperar_texto('.cl-pe .muted', 'Print it and delete the file');
  await sem_falhas(s);

  const arquivos = (await readdir(fichas)).sort();
  assert.equal(arquivos.length, 2, `two sheets: ${arquivos}`);
  const textos = {};
  for (const a of arquivos) {
    const st = await stat(path.join(fichas, a));
    assert.equal(st.mode & 0o777, 0o600, `${a} is private`);
    textos[a] = await readFile(path.join(fichas, a), 'utf8');
  }
  const ficha = Object.values(textos).find((t) => !t.includes('1111 2222'));
  const folha = Object.values(textos).find((t) => t.includes('1111 2222'));
  assert.ok(ficha && folha, 'one recovery sheet and one emergency sheet');
  // The recovery sheet answers the form in the order written, without codes.
  const ordem = ['maria.teste@gmail.com', CAMPOS.telefone_recuperacao, CAMPOS.email_recuperacao,
    CAMPOS.data_criacao, CAMPOS.dispositivo_habitual].map((v) => ficha.indexOf(v));
  assert.ok(ordem.every((p) => p >= 0), `every value is in the sheet: ${ordem}`);
  assert.deepEqual([...ordem].sort((a, b) => a - b), ordem, 'values in the order written');
  assert.ok(!ficha.includes('1111 2222'), 'no codes unless asked for');
  // The emergency sheet keeps the codes, line by line as written.
  assert.ok(folha.indexOf('1111 2222') < folha.indexOf('3333 4444'));
  assert.ok(folha.includes('maria.teste@gmail.com'));

  // The theme: switched here, kept by the next start.
  const escuro = await s.script("return document.documentElement.classList.contains('dark')");
  await s.clicar('.tb-actions button.tb-btn[aria-label]');
  await s.wd.wait(async () => (await s.script(
    "return document.documentElement.classList.contains('dark')")) === !escuro, 5000);
  assert.equal(await s.clicar_e_sair('.winctl button.close'), 0);
  await s.encerrar_webdriver();

  s = await driver.sessao();
  await s.esperar('.stage .screen');
  assert.equal(await s.script("return document.documentElement.classList.contains('dark')"), !escuro,
    'the theme chosen before the restart');
  await ir_para(s, 'contas');
  await s.esperar('#senha');
  assert.equal((await s.todos('.linha')).length, 0, 'the vault starts locked');
  await sem_falhas(s);
  assert.equal(await s.fechar(), 0);
});
