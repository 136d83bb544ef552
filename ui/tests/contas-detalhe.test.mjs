// The account pane: its fields, masking, saving while typing, the recovery
// sheet, the check-up, removal, the emergency sheet, the password change, and
// what the lock does to unsaved edits.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { adiado, recusar, usar_navegador } from './apoio/navegador.mjs';
import {
  CAMPOS,
  abrir_cofre,
  conta,
  en,
  esperar_texto,
  provedor,
  respostas,
  titulo_campo,
  titulo_item,
  vista,
} from './contas-apoio.mjs';
import { frase, ir_para } from './telas_comum.mjs';

const nav = usar_navegador();
const PASTA = '/home/ana/Documents';

async function painel(contas, mais = {}) {
  const aberto = await nav.abrir({
    ponte: {
      respostas: respostas({ cofre_abrir: vista(contas), ...mais }),
      operacoes: { 'dialog|open': PASTA },
    },
    armazenamento: { idioma: 'en' },
  });
  await abrir_cofre(aberto.page);
  await aberto.page.locator('.lista .linha').first().click();
  await aberto.page.locator('.det-cab').waitFor();
  return aberto;
}

const botao = (page, nome) => page.getByRole('button', { name: nome, exact: true });
const aba = (page, n) => page.locator('.seg.tabs button').nth(n);
const nota = (page) => page.locator('.contas-det .foot-note');
const salvar = (page) => page.locator('.contas-det .foot .btn-primary');
const rotulos = (page) =>
  page.locator('.campo .rotulo').evaluateAll((ls) => ls.map((l) => l.firstChild.textContent));
const titulos = (ids) => ids.map(titulo_campo);

test('the fields: what the service asks and protocol, then filled ones, then all on request', async () => {
  const { page, ponte, falhas } = await painel(
    [conta({ ficha: { identificador: 'ana.prado@gmail.com', numero_chip: '8955', compras: ' \u3000 ' } })],
    { conta_salvar: (args) => args.conta },
  );
  const cabeca = [...provedor('google').pede, 'protocolo'];
  assert.deepEqual(await rotulos(page), titulos([...cabeca, 'numero_chip']));
  // Emptying a field outside the head takes it off the list at once.
  await page.locator('#c-numero_chip').fill('');
  assert.deepEqual(await rotulos(page), titulos(cabeca));
  await botao(page, `${en('det-todos-campos')}`).click();
  const outros = CAMPOS.filter((id) => !cabeca.includes(id));
  assert.deepEqual(await rotulos(page), titulos([...cabeca, ...outros]));
  assert.equal(await page.getByRole('button', { name: en('det-todos-campos') }).count(), 0);
  // A reminder-only field is a tick box that stores "pronto".
  await page.locator('.campo', { hasText: titulo_campo('selfie_video') }).getByRole('checkbox').click();
  await salvar(page).click();
  const { args } = await ponte.esperar('conta_salvar');
  assert.equal(args.conta.ficha.selfie_video, 'pronto');
  assert.equal(args.conta.ficha.numero_chip, '');
  assert.deepEqual(falhas, []);
});

test('a service outside the catalogue: nine fields, nine items, no official links', async () => {
  const { page, falhas } = await painel([
    conta({ provedor: 'outro', nome_servico: null, apelido: 'Loja', ficha: {} }),
  ]);
  assert.equal(await page.locator('.det-cab .eyebrow').textContent(), en('ficha-outro-servico'));
  assert.deepEqual(
    await rotulos(page),
    titulos([
      'identificador', 'senha_antiga', 'telefone_recuperacao', 'email_recuperacao', 'data_criacao',
      'dispositivo_habitual', 'local_habitual', 'compras', 'protocolo',
    ]),
  );
  assert.equal(await page.locator('.contas-det .foot .btn-ghost').count(), 0);
  await aba(page, 1).click();
  assert.equal(await page.locator('.contas-det [role=checkbox]').count(), 9);
  assert.equal(await page.locator('.contas-det .card .acoes').count(), 0);
  await esperar_texto(aba(page, 1), en('det-aba-checkup', { feitos: 0, total: 9 }));
  assert.deepEqual(falhas, []);
});

test('secrets are masked and keep their line breaks when edited masked', async () => {
  const ficha = {
    identificador: 'ana.prado@gmail.com',
    senha_antiga: 'velha-1\nvelha-2',
    codigos_backup: '1111 2222\n3333 4444',
    chave_recuperacao: 'ABCD-EFGH',
  };
  const { page, ponte, falhas } = await painel([conta({ ficha })], {
    conta_salvar: (args) => args.conta,
  });
  await botao(page, en('det-todos-campos')).click();
  const mascara = (id) =>
    page.locator(`#c-${id}`).evaluate((e) => [e.tagName, e.type, getComputedStyle(e).webkitTextSecurity]);
  assert.deepEqual(await mascara('senha_antiga'), ['TEXTAREA', 'textarea', 'disc']);
  assert.deepEqual(await mascara('codigos_backup'), ['TEXTAREA', 'textarea', 'disc']);
  assert.deepEqual(await mascara('chave_recuperacao'), ['INPUT', 'password', 'disc']);
  assert.deepEqual(await mascara('telefone_recuperacao'), ['INPUT', 'text', 'none']);
  assert.equal(await page.locator('#c-compras').evaluate((e) => e.rows), 3);

  await page.locator('#c-codigos_backup').click();
  await page.keyboard.press('Control+End');
  await page.keyboard.type('\n5555 6666');
  assert.equal(await page.locator('#c-codigos_backup').inputValue(), '1111 2222\n3333 4444\n5555 6666');

  const campo = page.locator('.campo', { hasText: titulo_campo('codigos_backup') });
  await campo.getByRole('button', { name: en('mostrar') }).click();
  assert.deepEqual(await mascara('codigos_backup'), ['TEXTAREA', 'textarea', 'none']);
  assert.deepEqual(await mascara('senha_antiga'), ['TEXTAREA', 'textarea', 'disc'], 'one field at a time');
  assert.equal(await campo.getByRole('button', { name: en('esconder') }).count(), 1);
  const chave = page.locator('.campo', { hasText: titulo_campo('chave_recuperacao') });
  await chave.getByRole('button', { name: en('mostrar') }).click();
  assert.deepEqual(await mascara('chave_recuperacao'), ['INPUT', 'text', 'none']);

  // Copy is off while a field is empty.
  const email = page.locator('.campo', { hasText: titulo_campo('email_recuperacao') });
  assert.ok(await email.getByRole('button', { name: en('copiar') }).isDisabled());
  assert.ok(await campo.getByRole('button', { name: en('copiar') }).isEnabled());

  await salvar(page).click();
  const { args } = await ponte.esperar('conta_salvar');
  assert.equal(args.conta.ficha.codigos_backup, '1111 2222\n3333 4444\n5555 6666');
  assert.equal(args.conta.ficha.senha_antiga, 'velha-1\nvelha-2');
  await esperar_texto(nota(page), en('det-salvo'));
  assert.deepEqual(falhas, []);
});

test('what is typed while a save runs stays, and the pane stays unsaved', async () => {
  const resposta = adiado();
  const { page, ponte, falhas } = await painel([conta()], { conta_salvar: resposta });
  await esperar_texto(nota(page), en('det-salvo'));
  assert.ok(await salvar(page).isDisabled());
  await aba(page, 2).click();
  await page.locator('#notas').fill('abc');
  await esperar_texto(nota(page), en('det-nao-salvo'));
  await salvar(page).click();
  const primeira = (await ponte.esperar('conta_salvar')).args.conta;
  assert.equal(primeira.notas, 'abc');
  assert.ok(await salvar(page).isDisabled(), 'no second save while one runs');
  await page.locator('#notas').press('End');
  await page.keyboard.type('def');
  await aba(page, 1).click();
  await page.getByRole('checkbox', { name: new RegExp(titulo_item('dois_fatores')) }).click();

  resposta.soltar({ ...primeira, atualizada_em: '2026-03-10T09:00:00' });
  await page.locator('.contas-det .foot .btn-primary:not([disabled])').waitFor();
  await esperar_texto(aba(page, 1), en('det-aba-checkup', { feitos: 1, total: 8 }));
  await esperar_texto(nota(page), en('det-nao-salvo'));
  await aba(page, 2).click();
  assert.equal(await page.locator('#notas').inputValue(), 'abcdef');

  ponte.respostas.conta_salvar = (args) => ({ ...args.conta, revisado_em: '2026-03-10' });
  await salvar(page).click();
  const segunda = (await ponte.esperar('conta_salvar', { vezes: 2 })).args.conta;
  assert.equal(segunda.notas, 'abcdef');
  assert.deepEqual(segunda.checkup, { dois_fatores: true });
  assert.equal(segunda.atualizada_em, '2026-03-10T09:00:00', 'the reply\'s own fields were taken');
  await esperar_texto(nota(page), en('det-salvo'));
  // The list follows the saved account at once.
  assert.equal(await page.locator('.linha .chip').textContent(), '1/8');
  await aba(page, 1).click();
  await esperar_texto(
    page.locator('.contas-det .wrap > p.muted').first(),
    `${en('det-checkup-lead')} ${en('det-ultima-revisao', { data: '03/10/2026' })}`,
  );
  assert.deepEqual(falhas, []);
});

test('a failed save stops the sheet and stays on screen', async () => {
  const { page, ponte, falhas } = await painel([conta()], {
    conta_salvar: recusar({ erro: 'disco', mensagem: 'No space left on device (os error 28)' }),
    ficha_gravar: `${PASTA}/Recovery sheet.html`,
  });
  await page.locator('#c-telefone_recuperacao').fill('+55 11 98765-4321');
  await botao(page, en('det-gravar-ficha')).click();
  await ponte.esperar('conta_salvar');
  await esperar_texto(
    page.locator('.contas-det .erro-box'),
    en('erro-cofre-disco', { erro: 'No space left on device (os error 28)' }),
  );
  await page.waitForTimeout(200);
  assert.equal(ponte.de('ficha_gravar').length, 0);
  await esperar_texto(nota(page), en('det-nao-salvo'));
  assert.equal(await page.locator('#c-telefone_recuperacao').inputValue(), '+55 11 98765-4321');
  assert.deepEqual(falhas, []);
});

test('the recovery sheet: its arguments, its messages and the file to open', async () => {
  const c = conta();
  const arquivo = `${PASTA}/Recovery sheet - Personal Gmail.html`;
  const { page, ponte, falhas } = await painel([c], {
    ficha_gravar: arquivo,
    abrir: null,
    conta_salvar: (args) => args.conta,
  });
  await botao(page, en('det-gravar-ficha')).click();
  const dialogo = await ponte.esperar('dialog|open', { operacao: true });
  assert.deepEqual(dialogo.args.options, { multiple: false, directory: true, title: en('det-onde-ficha') });
  assert.deepEqual((await ponte.esperar('ficha_gravar')).args, {
    id: c.id,
    comSegredos: false,
    destino: PASTA,
    provas: [],
  });
  await esperar_texto(page.locator('.contas-det .caixa-nota'), `${en('det-ficha-gravada')}${en('abrir')}`);
  await page.locator('.contas-det .caixa-nota').getByRole('button', { name: en('abrir') }).click();
  assert.deepEqual((await ponte.esperar('abrir')).args, { caminho: arquivo });

  // With consent, and with an unsaved edit: saved first, then written.
  await page.getByRole('checkbox', { name: new RegExp(en('det-segredos-b')) }).click();
  await page.locator('#c-data_criacao').fill('2009');
  await botao(page, en('det-gravar-ficha')).click();
  const escrita = await ponte.esperar('ficha_gravar', { vezes: 2 });
  assert.equal(escrita.args.comSegredos, true);
  const ordem = ponte.chamadas.map((x) => x.comando).filter((x) => x === 'conta_salvar' || x === 'ficha_gravar');
  assert.deepEqual(ordem, ['ficha_gravar', 'conta_salvar', 'ficha_gravar']);
  await esperar_texto(page.locator('.contas-det .caixa-nota'), `${en('det-ficha-gravada-segredos')}${en('abrir')}`);
  await esperar_texto(nota(page), en('det-salvo'));

  // The writer's refusal is shown as it came.
  ponte.respostas.ficha_gravar = recusar('The vault is locked.');
  await botao(page, en('det-gravar-ficha')).click();
  await esperar_texto(page.locator('.contas-det .erro-box'), 'The vault is locked.');
  assert.equal(await page.locator('.contas-det .caixa-nota').count(), 0);

  // A cancelled dialog writes nothing and clears the message.
  ponte.operacoes_respostas['dialog|open'] = null;
  await botao(page, en('det-gravar-ficha')).click();
  await ponte.esperar('dialog|open', { operacao: true, vezes: 4 });
  await page.locator('.contas-det .erro-box').waitFor({ state: 'detached' });
  assert.equal(ponte.de('ficha_gravar').length, 3);
  assert.deepEqual(falhas, []);
});

test('a double click writes one sheet, one emergency sheet and removes once', async () => {
  const dialogo = adiado();
  const folha = adiado();
  const remover = adiado();
  const { page, ponte, falhas } = await painel([conta(), conta({ id: '00000000000000b2', apelido: 'Outra' })], {
    ficha_gravar: `${PASTA}/x.html`,
    folha_gravar: folha,
    conta_remover: remover,
  });
  ponte.operacoes_respostas['dialog|open'] = dialogo;
  await botao(page, en('det-gravar-ficha')).dblclick();
  await botao(page, en('folha-titulo')).dblclick();
  await ponte.esperar('dialog|open', { operacao: true, vezes: 2 });
  await page.waitForTimeout(300);
  assert.equal(ponte.operacoes.filter((o) => o.nome === 'open').length, 2, 'one dialog per button');
  dialogo.soltar(PASTA);
  await ponte.esperar('ficha_gravar');
  await ponte.esperar('folha_gravar');
  await aba(page, 2).click();
  await botao(page, en('det-tirar')).click();
  await botao(page, en('det-tirar')).last().dblclick();
  await ponte.esperar('conta_remover');
  await page.waitForTimeout(200);
  assert.equal(ponte.de('ficha_gravar').length, 1);
  assert.equal(ponte.de('folha_gravar').length, 1);
  assert.equal(ponte.de('conta_remover').length, 1);
  folha.soltar(`${PASTA}/Emergency sheet.html`);
  remover.soltar(null);
  await page.locator('.det-cab').waitFor({ state: 'detached' });
  assert.equal(await page.locator('.lista .linha').count(), 1);
  assert.deepEqual(falhas, []);
});

test('removal: asked first, its refusal shown, then the account leaves the list', async () => {
  const c = conta();
  const { page, ponte, falhas } = await painel([c, conta({ id: '00000000000000b2', apelido: 'Outra' })], {
    conta_remover: recusar({ erro: 'disco', mensagem: 'Read-only file system (os error 30)' }),
  });
  await aba(page, 2).click();
  await botao(page, en('det-tirar')).click();
  await esperar_texto(page.locator('.contas-det .acoes .small'), en('det-tirar-pergunta'));
  await botao(page, en('cancelar')).click();
  assert.equal(await page.locator('.contas-det .acoes .small').count(), 0);
  await botao(page, en('det-tirar')).click();
  await botao(page, en('det-tirar')).last().click();
  assert.deepEqual((await ponte.esperar('conta_remover')).args, { id: c.id });
  await esperar_texto(
    page.locator('.contas-det .erro-box'),
    en('erro-cofre-disco', { erro: 'Read-only file system (os error 30)' }),
  );
  assert.equal(await page.locator('.lista .linha').count(), 2);

  ponte.respostas.conta_remover = null;
  await botao(page, en('det-tirar')).last().click();
  await page.locator('.det-cab').waitFor({ state: 'detached' });
  assert.equal(await page.locator('.lista .linha').count(), 1);
  assert.equal(await page.locator('.lista .linha b').textContent(), 'Outra');
  assert.equal(await page.locator('.linha.on').count(), 0);
  assert.deepEqual(falhas, []);
});

test('the check-up: the count follows each tick, the service\'s pages open through abrir_link', async () => {
  const { page, ponte, falhas } = await painel([conta()], { abrir_link: null });
  const google = provedor('google');
  await esperar_texto(aba(page, 1), en('det-aba-checkup', { feitos: 0, total: 8 }));
  await aba(page, 1).click();
  assert.equal(await aba(page, 1).getAttribute('aria-pressed'), 'true');
  const caixas = page.locator('.contas-det [role=checkbox]');
  assert.equal(await caixas.count(), 8);
  for (let i = 0; i < 8; i++) await caixas.nth(i).click();
  await esperar_texto(aba(page, 1), en('det-aba-checkup', { feitos: 8, total: 8 }));
  await caixas.nth(0).click();
  await esperar_texto(aba(page, 1), en('det-aba-checkup', { feitos: 7, total: 8 }));
  await esperar_texto(
    page.locator('.contas-det .wrap > .caixa-nota'),
    en('det-codigos-novos', { campo: titulo_campo('codigos_backup') }),
  );
  const botoes = page.locator('.contas-det .card .acoes button');
  assert.deepEqual(await botoes.allTextContents(), [
    en('det-abrir-seguranca'),
    en('det-como-dois-fatores'),
    en('det-heranca'),
  ].map((t, i) => (i === 0 ? `${t} ` : t)));
  for (let i = 0; i < 3; i++) await botoes.nth(i).click();
  await page.locator('.contas-det .foot .btn-ghost').click();
  await ponte.esperar('abrir_link', { vezes: 4 });
  assert.deepEqual(
    ponte.de('abrir_link').map((x) => x.args.url),
    [google.links.seguranca, google.links.dois_fatores, google.links.heranca, google.links.recuperar],
  );
  // Unticked: stored as false, the key stays.
  ponte.respostas.conta_salvar = (args) => args.conta;
  await esperar_texto(nota(page), en('det-nao-salvo'));
  await salvar(page).click();
  const { args } = await ponte.esperar('conta_salvar');
  assert.equal(args.conta.checkup.dois_fatores, false);
  assert.equal(Object.keys(args.conta.checkup).length, 8);
  assert.deepEqual(falhas, []);
});

test('the emergency sheet: its folder, its message, no "Open" after a failure', async () => {
  const { page, ponte, falhas } = await painel([conta()], {
    folha_gravar: `${PASTA}/Emergency sheet.html`,
    abrir: null,
  });
  const folha = botao(page, en('folha-titulo'));
  assert.equal(await folha.getAttribute('title'), en('folha-dica'));
  await folha.click();
  const dialogo = await ponte.esperar('dialog|open', { operacao: true });
  assert.equal(dialogo.args.options.title, en('folha-onde'));
  assert.deepEqual((await ponte.esperar('folha_gravar')).args, { destino: PASTA });
  const linha = page.locator('.cl-pe p.muted');
  await esperar_texto(linha, `${en('folha-gravada')} ${en('abrir')}`);
  await linha.getByRole('button', { name: en('abrir') }).click();
  assert.deepEqual((await ponte.esperar('abrir')).args, { caminho: `${PASTA}/Emergency sheet.html` });

  // A cancelled dialog leaves the message.
  ponte.operacoes_respostas['dialog|open'] = null;
  await folha.click();
  await ponte.esperar('dialog|open', { operacao: true, vezes: 2 });
  await esperar_texto(linha, `${en('folha-gravada')} ${en('abrir')}`);

  ponte.operacoes_respostas['dialog|open'] = PASTA;
  ponte.respostas.folha_gravar = recusar('No space left on device (os error 28)');
  await folha.click();
  await esperar_texto(linha, 'No space left on device (os error 28)');
  assert.equal(await linha.getByRole('button').count(), 0);
  assert.deepEqual(falhas, []);
});

// The text colour of an element, and the colour a token of the stylesheet names.
const cor = (locator) => locator.evaluate((e) => getComputedStyle(e).color);
const cor_do_token = (page, token) =>
  page.evaluate((t) => {
    const e = document.createElement('span');
    e.style.color = `rgb(var(${t}))`;
    document.body.append(e);
    const c = getComputedStyle(e).color;
    e.remove();
    return c;
  }, token);

test('the password change asks the new one twice', async () => {
  const resposta = adiado();
  const { page, ponte, falhas } = await painel([conta()], { cofre_trocar_senha: resposta });
  await botao(page, en('senha-trocar-link')).click();
  const atual = page.getByRole('textbox', { name: en('senha-atual') });
  const nova = page.getByRole('textbox', { name: en('senha-nova') });
  const repetir = page.getByRole('textbox', { name: en('cofre-repita') });
  const trocar = botao(page, en('senha-trocar'));
  const mensagem = page.locator('.cl-pe .card p.small:not(.dica-campo)');
  // The rule is read whole under the field, and with it.
  const descricao = await nova.evaluate((e) => document.getElementById(e.getAttribute('aria-describedby'))?.textContent);
  assert.equal(descricao, en('senha-nova-regra'));
  assert.ok(await trocar.isDisabled());
  await atual.fill('lima verde calma');
  await nova.fill('ceu azul de maio');
  assert.ok(await trocar.isDisabled());
  await repetir.fill('ceu azul de mai');
  await trocar.click();
  await esperar_texto(mensagem, en('cofre-senhas-diferentes'));
  assert.equal(ponte.de('cofre_trocar_senha').length, 0);

  await repetir.fill('ceu azul de maio');
  await trocar.dblclick();
  assert.deepEqual((await ponte.esperar('cofre_trocar_senha')).args, {
    atual: 'lima verde calma',
    nova: 'ceu azul de maio',
  });
  assert.ok(await trocar.isDisabled());
  resposta.recusar({ erro: 'senha_fraca', minimo: 10 });
  await esperar_texto(mensagem, en('cofre-senha-fraca', { minimo: 10 }));
  assert.equal(await cor(mensagem), await cor_do_token(page, '--danger-fg'));
  assert.equal(await repetir.inputValue(), 'ceu azul de maio');
  assert.equal(ponte.de('cofre_trocar_senha').length, 1);

  // Closing keeps the typed texts; success empties them.
  await page.locator('.cl-pe').getByRole('button', { name: en('tb-fechar') }).click();
  await botao(page, en('senha-trocar-link')).click();
  assert.equal(await nova.inputValue(), 'ceu azul de maio');
  assert.equal(await mensagem.count(), 0);
  ponte.respostas.cofre_trocar_senha = null;
  await trocar.click();
  await esperar_texto(mensagem, en('senha-trocada'));
  assert.equal(await cor(mensagem), await cor_do_token(page, '--ok-fg'));
  assert.deepEqual([await atual.inputValue(), await nova.inputValue(), await repetir.inputValue()], ['', '', '']);
  assert.deepEqual(falhas, []);
});

test('the lock drops unsaved edits, and a save answering after it brings nothing back', async () => {
  const resposta = adiado();
  const { page, ponte, falhas } = await painel([conta()], { conta_salvar: resposta });
  await aba(page, 2).click();
  await page.locator('#apelido').fill('Gmail antigo');
  assert.equal(await page.locator('.det-cab h2').textContent(), 'Gmail antigo');
  await salvar(page).click();
  const enviada = (await ponte.esperar('conta_salvar')).args.conta;
  await page.getByRole('button', { name: en('tb-trancar') }).click();
  await page.locator('#senha').waitFor();
  resposta.soltar(enviada);
  await page.waitForTimeout(300);
  assert.equal(await page.locator('.contas-grid').count(), 0);
  assert.equal(await page.locator('#senha').count(), 1);

  await page.locator('#senha').fill('lima verde calma');
  await page.locator('#senha').press('Enter');
  await page.locator('.contas-grid').waitFor();
  assert.equal(await page.locator('.det-cab').count(), 0, 'no account is open');
  assert.equal(await page.locator('.lista .linha b').textContent(), 'Personal Gmail');
  assert.deepEqual(falhas, []);
});

// Japanese writes no space after its full stop; the others one.
for (const [idioma, entre] of [['ja', ''], ['en', ' '], ['ar', ' ']]) {
  test(`the sheet's consent joins its two sentences as ${idioma} writes them`, async () => {
    const { page, falhas } = await nav.abrir({ armazenamento: { idioma } });
    await ir_para(page, 'contas');
    await page.locator('#senha').fill('lima verde calma');
    await page.locator('#senha').press('Enter');
    await page.locator('.lista .linha').first().click();
    const texto = await page.locator('.det .consent p').evaluate((p) => p.textContent);
    assert.equal(texto, `${frase(idioma, 'det-segredos-b')}${entre}${frase(idioma, 'det-segredos')}`);
    assert.deepEqual(falhas, []);
  });
}
