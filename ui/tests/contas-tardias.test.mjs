// Replies that arrive after the vault was locked: a save, an added account,
// a removal and a password change change nothing, whether the vault is still
// locked or open again by then.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { adiado, usar_navegador } from './apoio/navegador.mjs';
import { abrir_cofre, conta, en, esperar_texto, respostas, vista } from './contas-apoio.mjs';

const nav = usar_navegador();
const botao = (page, nome) => page.getByRole('button', { name: nome, exact: true });
const linhas = (page) => page.locator('.lista .linha b');

const PRIMEIRA = conta({ apelido: 'Conta do cofre' });
// The vault as it opens the second time: the back end has it as the first
// command left it, under another name.
const REABERTA = conta({ apelido: 'Conta reaberta' });

// Each case: its command, what the person does to send it, and the reply
// that comes back once the vault is locked.
const CASOS = [
  {
    nome: 'a save',
    comando: 'conta_salvar',
    enviar: async (page) => {
      await page.locator('.lista .linha').first().click();
      await page.locator('.seg.tabs button').nth(2).click();
      await page.locator('#apelido').fill('Salva tarde');
      await botao(page, en('det-salvar')).click();
    },
    resposta: (args) => args.conta,
  },
  {
    nome: 'an added account',
    comando: 'conta_adicionar',
    enviar: async (page) => {
      await botao(page, en('contas-adicionar')).click();
      await page.locator('#id').fill('nova.tarde@gmail.com');
      await page.locator('#ap').fill('Nova tarde');
      await botao(page, en('nova-guardar')).click();
    },
    resposta: (args) => ({ ...args.conta, id: '00000000000000c3' }),
  },
  {
    nome: 'a removal',
    comando: 'conta_remover',
    enviar: async (page) => {
      await page.locator('.lista .linha').first().click();
      await page.locator('.seg.tabs button').nth(2).click();
      await botao(page, en('det-tirar')).click();
      await page.locator('.contas-det .acoes .btn-outline').click();
    },
    resposta: () => null,
  },
  {
    nome: 'a password change',
    comando: 'cofre_trocar_senha',
    enviar: async (page) => {
      await botao(page, en('senha-trocar-link')).click();
      await page.getByRole('textbox', { name: en('senha-atual') }).fill('lima verde calma');
      await page.getByRole('textbox', { name: en('senha-nova') }).fill('ceu azul de maio');
      await page.getByRole('textbox', { name: en('cofre-repita') }).fill('ceu azul de maio');
      await botao(page, en('senha-trocar')).click();
    },
    resposta: () => null,
  },
];

// The reply reaches the page through the same channel as the test's next
// call, so one round trip after the release has it handled.
async function entregar(page, adiada, valor) {
  adiada.soltar(valor);
  await new Promise((r) => setTimeout(r, 0));
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

for (const caso of CASOS) {
  for (const reaberto of [false, true]) {
    test(`${caso.nome} answered after a lock${reaberto ? ' and a reopen' : ''} changes nothing`, async () => {
      const adiada = adiado();
      const { page, ponte, falhas } = await nav.abrir({
        ponte: { respostas: respostas({ cofre_abrir: vista([PRIMEIRA]), [caso.comando]: adiada }) },
        armazenamento: { idioma: 'en' },
      });
      await abrir_cofre(page);
      await caso.enviar(page);
      const { args } = await ponte.esperar(caso.comando);
      await page.getByRole('button', { name: en('tb-trancar') }).click();
      await page.locator('#senha').waitFor();
      if (reaberto) {
        ponte.respostas.cofre_abrir = vista([REABERTA]);
        await page.locator('#senha').fill('lima verde calma');
        await page.locator('#senha').press('Enter');
        await page.locator('.contas-grid').waitFor();
      }
      await entregar(page, adiada, caso.resposta(args));

      if (!reaberto) {
        assert.equal(await page.locator('.contas-grid').count(), 0);
        assert.equal(await page.getByRole('button', { name: en('tb-trancar') }).count(), 0);
      } else {
        assert.deepEqual(await linhas(page).allTextContents(), ['Conta reaberta']);
        // No pane opened by the reply, no message of it.
        assert.equal(await page.locator('.contas-det .det-cab').count(), 0);
        assert.equal(await page.getByRole('status').count(), 0);
        await esperar_texto(page.locator('.cl-pe .link'), en('senha-trocar-link'));
      }
      assert.equal(await page.getByRole('alert').count(), 0);
      assert.deepEqual(falhas, []);
    });
  }
}
