// Screenshots of every screen from the real window, light and dark, in
// Brazilian Portuguese, English, Japanese and Arabic, to be looked at. On
// demand only (TAVREL_FOTOS_JANELA=1); they land in TAVREL_FOTOS or
// <tmp>/tavrel-fotos-janela, named <screen>-<language>-<theme>.png.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';

import { criar_cofre, usar_janela } from './apoio/janela.mjs';

const janela = usar_janela();
const EMAILS = fileURLToPath(new URL('./dados/emails', import.meta.url));
const IDIOMAS = ['pt-BR', 'en', 'ja', 'ar'];
const TEMAS = ['claro', 'escuro'];
const SENHA = 'uma frase que só eu sei';

const ir_para = (s, n) => s.clicar(`.nav .nav-b:nth-child(${n})`);

async function preparar(s, idioma, tema) {
  if ((await s.script('return document.documentElement.lang')) !== idioma) {
    await s.clicar(`.tb-lang select option[value="${idioma}"]`);
  }
  const escuro = () => s.script("return document.documentElement.classList.contains('dark')");
  if ((await escuro()) !== (tema === 'escuro')) await s.clicar('.tb-actions button.tb-btn[aria-label]');
  await s.wd.wait(async () => (await escuro()) === (tema === 'escuro'), 5000);
  // The catalogue in the new language has arrived when the guide shows it.
  await s.wd.wait(async () => (await s.script('return document.documentElement.lang')) === idioma, 5000);
}

async function fotografar(s, nome, idioma, tema) {
  // Fonts and the catalogue settle.
  await new Promise((r) => setTimeout(r, 600));
  await s.foto(`${nome}-${idioma}-${tema}`);
}

async function voltas(s, telas) {
  for (const idioma of IDIOMAS) {
    for (const tema of TEMAS) {
      await preparar(s, idioma, tema);
      for (const [nome, mostrar] of telas) {
        await mostrar();
        await fotografar(s, nome, idioma, tema);
      }
    }
  }
}

test('screenshots of every screen',
  { timeout: 20 * 60 * 1000, skip: !process.env.TAVREL_FOTOS_JANELA && 'on demand only' },
  async () => {
    const driver = await janela.driver({ dialogos: [[EMAILS]] });
    const s = await driver.sessao();
    await s.esperar('.stage .screen');

    await voltas(s, [
      ['guia', async () => { await ir_para(s, 1); await s.esperar('.servicos'); }],
      ['guia-servico', async () => {
        await ir_para(s, 1);
        await s.clicar('.servicos .serv');
        await s.esperar('.sits');
      }],
      ['cofre-criar', async () => { await ir_para(s, 2); await s.esperar('#repetir'); }],
      ['invadida', async () => { await ir_para(s, 4); await s.esperar('.stage .screen .h1'); }],
    ]);

    // A vault with one account, and a search's findings.
    await ir_para(s, 2);
    await criar_cofre(s, SENHA);
    await s.clicar('.cl-pe .btn-primary');
    await s.digitar('#id', 'maria.teste@gmail.com');
    await s.clicar('.det .foot .end .btn-primary');
    await s.esperar('#c-identificador');
    await s.digitar('#c-telefone_recuperacao', '+55 11 91234-5678');
    await s.clicar('.det .foot .end .btn-primary');
    await ir_para(s, 3);
    for (const x of await s.todos('.card .lista .linha .xbtn')) await x.click();
    await s.clicar('.card .acoes .btn-outline');
    await s.esperar('.card .lista .linha');
    await s.clicar('.foot .end .btn-primary');
    await s.esperar('.previa-cab', 30000);

    await voltas(s, [
      ['contas', async () => {
        await ir_para(s, 2);
        await s.clicar('.lista .linha');
        await s.esperar('#c-identificador');
      }],
      ['contas-checkup', async () => {
        await s.clicar('.det-cab .tabs button:nth-child(2)');
        await s.esperar('.det .card .consent');
      }],
      ['provas', async () => {
        await ir_para(s, 3);
        await s.esperar('.previa-cab');
        await s.script("document.querySelector('.previa-cab').scrollIntoView()");
      }],
    ]);
    assert.deepEqual(await s.ler_falhas(), []);
    assert.equal(await s.fechar(), 0);
  });
