// The vault form: creating and opening a vault, its refusals, when it may be
// sent, vaults kept elsewhere, and the automatic lock that brings it back.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { adiado, devagar, recusar, usar_navegador } from './apoio/navegador.mjs';
import {
  abrir_cofre,
  conta,
  en,
  esperar_texto,
  ir_para_contas,
  respostas,
  vista,
} from './contas-apoio.mjs';
import { SOBRE, SOBRE_COM_COFRE } from './dados/sobre.mjs';

const nav = usar_navegador();
const EN = { idioma: 'en' };

async function abrir_form(mais = {}, sobre = SOBRE_COM_COFRE) {
  const aberto = await nav.abrir({
    ponte: { respostas: respostas({ sobre, ...mais }) },
    armazenamento: EN,
  });
  await ir_para_contas(aberto.page);
  await aberto.page.locator('#senha').waitFor();
  return aberto;
}

const botao = (page, nome) => page.getByRole('button', { name: nome, exact: true });
const declaracao = (page) => page.getByRole('checkbox', { name: /I will only keep/ });

test('opening: every refusal shows its text and keeps what was typed', async () => {
  const { page, ponte, falhas } = await abrir_form();
  assert.equal(await page.locator('h1').textContent(), en('cofre-abrir-titulo'));
  assert.equal(await page.locator('#repetir').count(), 0);
  const casos = [
    [{ erro: 'senha_errada' }, en('cofre-senha-errada')],
    [{ erro: 'nao_existe' }, en('erro-cofre-nao-existe')],
    [{ erro: 'corrompido' }, en('erro-cofre-corrompido')],
    [{ erro: 'disco', mensagem: 'Permission denied (os error 13)' }, en('erro-cofre-disco', { erro: 'Permission denied (os error 13)' })],
    // A refusal of the framework itself is a text: read as a disk error.
    ['invalid args `senha` for command `cofre_abrir`', en('erro-cofre-disco', { erro: 'invalid args `senha` for command `cofre_abrir`' })],
  ];
  await page.locator('#senha').fill('senha errada');
  for (const [i, [recusa, texto]] of casos.entries()) {
    ponte.respostas.cofre_abrir = recusar(recusa);
    await page.locator('#senha').press('Enter');
    const chamada = await ponte.esperar('cofre_abrir', { vezes: i + 1 });
    assert.deepEqual(chamada.args, { senha: 'senha errada', caminho: null });
    await esperar_texto(page.locator('.erro-box'), texto);
    assert.equal(await page.locator('#senha').inputValue(), 'senha errada');
  }
  assert.deepEqual(falhas, []);
});

test('creating: mismatch checked here, the back end\'s refusals shown, nothing lost', async () => {
  const { page, ponte } = await abrir_form({}, SOBRE);
  assert.equal(await page.locator('h1').textContent(), en('cofre-criar-titulo'));
  await page.locator('#senha').fill('lima verde calma');
  await page.locator('#repetir').fill('lima verde calmo');
  await declaracao(page).click();
  await botao(page, 'Create the vault').click();
  await esperar_texto(page.locator('.erro-box'), en('cofre-senhas-diferentes'));
  assert.equal(ponte.de('cofre_criar').length, 0);

  const casos = [
    [{ erro: 'senha_fraca', minimo: 10 }, en('cofre-senha-fraca', { minimo: 10 })],
    [{ erro: 'sem_declaracao' }, en('cofre-sem-declaracao')],
    [{ erro: 'ja_existe' }, en('cofre-ja-existe')],
    [{ erro: 'disco', mensagem: 'No space left on device (os error 28)' }, en('erro-cofre-disco', { erro: 'No space left on device (os error 28)' })],
  ];
  await page.locator('#senha').fill('123456789');
  await page.locator('#repetir').fill('123456789');
  for (const [i, [recusa, texto]] of casos.entries()) {
    ponte.respostas.cofre_criar = recusar(recusa);
    await botao(page, 'Create the vault').click();
    const chamada = await ponte.esperar('cofre_criar', { vezes: i + 1 });
    assert.deepEqual(chamada.args, { senha: '123456789', declaracao: true, caminho: null });
    await esperar_texto(page.locator('.erro-box'), texto);
  }
  assert.equal(await page.locator('#repetir').inputValue(), '123456789');
  assert.equal(await declaracao(page).getAttribute('aria-checked'), 'true');
});

test('the button waits for a password, its repetition and the declaration; Enter only when ready', async () => {
  const { page, ponte } = await abrir_form({}, SOBRE);
  const criar = botao(page, 'Create the vault');
  const passos = [
    async () => page.locator('#senha').fill('lima verde calma'),
    async () => page.locator('#repetir').fill('lima verde calma'),
  ];
  assert.ok(await criar.isDisabled());
  for (const passo of passos) {
    await passo();
    assert.ok(await criar.isDisabled());
  }
  await page.locator('#repetir').press('Enter');
  await declaracao(page).click();
  assert.ok(await criar.isEnabled());
  assert.equal(ponte.de('cofre_criar').length, 0);

  // Open mode: the password alone.
  await botao(page, 'I already have a vault').click();
  assert.equal(await page.locator('#senha').inputValue(), 'lima verde calma');
  assert.ok(await botao(page, 'Open').isEnabled());
  await page.locator('#senha').fill('');
  assert.ok(await botao(page, 'Open').isDisabled());
  await page.locator('#senha').press('Enter');
  assert.equal(ponte.de('cofre_abrir').length, 0);
});

test('a double click or Enter while busy sends one command; success hands the view over and asks sobre again', async () => {
  const resposta = adiado();
  const { page, ponte, falhas } = await abrir_form({ cofre_abrir: resposta });
  await page.locator('#senha').fill('lima verde calma');
  await botao(page, 'Open').dblclick();
  await page.locator('#senha').press('Enter');
  await ponte.esperar('cofre_abrir');
  assert.ok(await botao(page, 'Open').isDisabled());
  assert.equal(await botao(page, 'Open').locator('svg').getAttribute('class').then((c) => c.includes('loader')), true);
  resposta.soltar(vista([conta()]));
  await page.locator('.contas-grid').waitFor();
  assert.equal(ponte.de('cofre_abrir').length, 1);
  await ponte.esperar('sobre', { vezes: 2 });
  assert.deepEqual(falhas, []);
});

test('mode follows the default vault; switching keeps the password and drops the place', async () => {
  const { page } = await abrir_form({}, SOBRE_COM_COFRE);
  const links = async () => page.locator('.acoes .link').allTextContents();
  assert.deepEqual(await links(), [en('cofre-abrir-outro'), en('cofre-criar-novo')]);
  await page.locator('#senha').fill('abc');
  await botao(page, 'Create a new vault').click();
  assert.equal(await page.locator('h1').textContent(), en('cofre-criar-titulo'));
  assert.deepEqual(await links(), [en('cofre-outro-lugar'), en('cofre-ja-tenho')]);
  await botao(page, 'I already have a vault').click();
  assert.equal(await page.locator('h1').textContent(), en('cofre-abrir-titulo'));
  assert.equal(await page.locator('#senha').inputValue(), 'abc');
});

test('with a vault at the default place, creating there is refused with ja_existe', async () => {
  const { page, ponte } = await abrir_form({ cofre_criar: recusar({ erro: 'ja_existe' }) });
  await botao(page, 'Create a new vault').click();
  await page.locator('#senha').fill('lima verde calma');
  await page.locator('#repetir').fill('lima verde calma');
  await declaracao(page).click();
  await botao(page, 'Create the vault').click();
  assert.deepEqual((await ponte.esperar('cofre_criar')).args, {
    senha: 'lima verde calma',
    declaracao: true,
    caminho: null,
  });
  await esperar_texto(page.locator('.erro-box'), en('cofre-ja-existe'));
});

test('a vault on a USB drive: opened with no vault at the default place, and again after a lock', async () => {
  const usb = '/media/ana/USB/cofre.tcofre';
  const { page, ponte, falhas } = await abrir_form(
    { cofre_abrir: { ...vista([conta()]), caminho: usb } },
    SOBRE,
  );
  ponte.operacoes_respostas['dialog|open'] = usb;
  ponte.operacoes_respostas['dialog|save'] = null;

  // Create mode still offers the way to an existing vault.
  await botao(page, 'Create it somewhere else (USB drive)').click();
  await ponte.esperar('dialog|save', { operacao: true });
  assert.equal(await page.getByText(en('cofre-em')).count(), 0, 'a cancelled dialog changes nothing');
  await botao(page, 'I already have a vault').click();
  await botao(page, 'Open another vault').click();
  const dialogo = await ponte.esperar('dialog|open', { operacao: true });
  assert.deepEqual(dialogo.args.options, {
    multiple: false,
    directory: false,
    title: en('cofre-abrir-um'),
    filters: [{ name: en('dialogo-cofre'), extensions: ['tcofre'] }],
  });
  await esperar_texto(page.locator('p:has(.mono)'), `${en('cofre-em')} ${usb}`);
  await page.locator('#senha').fill('lima verde calma');
  await page.locator('#senha').press('Enter');
  assert.deepEqual((await ponte.esperar('cofre_abrir')).args, { senha: 'lima verde calma', caminho: usb });
  await page.locator('.contas-grid').waitFor();

  await page.getByRole('button', { name: en('tb-trancar') }).click();
  await page.locator('#senha').waitFor();
  await ponte.esperar('cofre_fechar');
  assert.equal(await page.locator('h1').textContent(), en('cofre-criar-titulo'));
  assert.equal(await page.locator('#senha').inputValue(), '', 'the form starts empty again');
  await botao(page, 'I already have a vault').click();
  await botao(page, 'Open another vault').click();
  await page.locator('#senha').fill('lima verde calma');
  await page.locator('#senha').press('Enter');
  assert.deepEqual((await ponte.esperar('cofre_abrir', { vezes: 2 })).args, {
    senha: 'lima verde calma',
    caminho: usb,
  });
  await page.locator('.contas-grid').waitFor();
  assert.deepEqual(falhas, []);
});

test('creating somewhere else sends the chosen place', async () => {
  const lugar = '/media/ana/USB/meu.tcofre';
  const { page, ponte } = await abrir_form(
    { cofre_criar: devagar(50, { ...vista(), caminho: lugar }) },
    SOBRE,
  );
  ponte.operacoes_respostas['dialog|save'] = lugar;
  await botao(page, 'Create it somewhere else (USB drive)').click();
  const dialogo = await ponte.esperar('dialog|save', { operacao: true });
  assert.deepEqual(dialogo.args.options, {
    title: en('cofre-onde-criar'),
    defaultPath: 'cofre.tcofre',
    filters: [{ name: en('dialogo-cofre'), extensions: ['tcofre'] }],
  });
  await page.locator('#senha').fill('lima verde calma');
  await page.locator('#repetir').fill('lima verde calma');
  await declaracao(page).click();
  await page.locator('#repetir').press('Enter');
  assert.deepEqual((await ponte.esperar('cofre_criar')).args, {
    senha: 'lima verde calma',
    declaracao: true,
    caminho: lugar,
  });
  await page.locator('.contas-grid').waitFor();
  await esperar_texto(page.locator('.lista'), en('contas-vazio'));
});

test('the automatic lock in the sample vault: 9:59 idle stays open, 10:00 locks back to the form', async () => {
  const { page, falhas } = await nav.abrir({ relogio: '2026-03-10T09:30:00-03:00', armazenamento: EN });
  await ir_para_contas(page);
  await page.locator('#senha').fill('lima verde calma');
  await page.locator('#senha').press('Enter');
  await page.locator('.contas-grid').waitFor();
  await page.locator('.linha').first().click();
  await page.locator('#c-telefone_recuperacao').waitFor();
  // The page's time stands still from here on, so that the last key press
  // below is the moment the ten minutes count from.
  const agora = await page.evaluate(() => Date.now());
  await page.clock.pauseAt(agora + 1000);
  // Unsaved edits in the pane are dropped by the lock without a question.
  await page.locator('#c-telefone_recuperacao').click();
  await page.keyboard.type('+55 11 98765-4321');
  await esperar_texto(page.locator('.foot-note').last(), en('det-nao-salvo'));

  await page.clock.runFor(599_000);
  assert.equal(await page.locator('.contas-grid').count(), 1, 'still open at 9:59');
  await page.clock.runFor(1_000);
  await page.locator('#senha').waitFor();
  assert.equal(await page.locator('h1').textContent(), en('cofre-abrir-titulo'));
  assert.equal(await page.getByRole('button', { name: en('tb-trancar') }).count(), 0);

  await page.clock.resume();
  await page.locator('#senha').fill('lima verde calma');
  await page.locator('#senha').press('Enter');
  await page.locator('.contas-grid').waitFor();
  assert.equal(await page.locator('.linha.on').count(), 0, 'no account is open after the lock');
  await page.locator('.linha').first().click();
  assert.equal(await page.locator('#c-telefone_recuperacao').inputValue(), '', 'the typed phone was not kept');
  assert.deepEqual(falhas, []);
});
