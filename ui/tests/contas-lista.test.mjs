// The accounts in the vault: the list with its check-up chips, the empty
// vault, and every way of adding an account.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { adiado, recusar, usar_navegador } from './apoio/navegador.mjs';
import {
  DADOS,
  abrir_cofre,
  conta,
  en,
  esperar_texto,
  respostas,
  sem_isolar,
  vista,
} from './contas-apoio.mjs';

const nav = usar_navegador();

async function cofre_com(contas, mais = {}, relogio) {
  const aberto = await nav.abrir({
    ponte: { respostas: respostas({ cofre_abrir: vista(contas), ...mais }) },
    armazenamento: { idioma: 'en' },
    relogio,
  });
  await abrir_cofre(aberto.page);
  return aberto;
}

const linhas = (page) => page.locator('.lista .linha');
const botao = (page, nome) => page.getByRole('button', { name: nome, exact: true });

test('an empty vault: the list says so, the emergency sheet is off, the hint names the vault', async () => {
  const { page, falhas } = await cofre_com([]);
  await esperar_texto(page.locator('.lista'), en('contas-vazio'));
  assert.equal(await page.locator('.cl-cab .small').textContent(), '0');
  assert.ok(await botao(page, en('folha-titulo')).isDisabled());
  await esperar_texto(page.locator('.contas-det'), `${en('contas-escolha')}${en('contas-onde')}${vista().caminho}`);
  assert.deepEqual(falhas, []);
});

test('each row: its name, service and identifier, and a chip by the check-up and the review date', async () => {
  const todos = Object.fromEntries(DADOS.provedores[0].prevencao.map((id) => [id, true]));
  const contas = [
    // id, account fields, expected title, second line, chip
    ['01', { checkup: todos, revisado_em: '2025-01-01' }, 'Personal Gmail', 'Google · ana.prado@gmail.com', 'ok 8/8'],
    ['02', { apelido: '', checkup: {}, revisado_em: null }, 'Google', 'Google · ana.prado@gmail.com', 'warn 0/8'],
    ['03', { checkup: { dois_fatores: true }, revisado_em: '2026-08-02' }, 'Personal Gmail', 'Google · ana.prado@gmail.com', 'neutral 1/8'],
    ['04', { checkup: { dois_fatores: true }, revisado_em: '2026-03-03' }, 'Personal Gmail', 'Google · ana.prado@gmail.com', 'warn 1/8'],
    ['05', { checkup: { dois_fatores: true }, revisado_em: '2026-03-04' }, 'Personal Gmail', 'Google · ana.prado@gmail.com', 'neutral 1/8'],
    ['06', { checkup: { dois_fatores: true, pin_chip: true }, revisado_em: 'soon' }, 'Personal Gmail', 'Google · ana.prado@gmail.com', 'neutral 1/8'],
    ['07', { provedor: 'outro', nome_servico: 'Banco Azul', apelido: 'Conta do banco', ficha: {} }, 'Conta do banco', 'Banco Azul', null],
    ['08', { provedor: 'outro', nome_servico: null, apelido: 'مصرفي', ficha: { identificador: '0800 123' } }, 'مصرفي', 'Other service · 0800 123', null],
  ];
  const { page, falhas } = await cofre_com(
    contas.map(([id, campos]) => conta({ id: `00000000000000${id}`, ...campos })),
    {},
    '2026-09-01T12:00:00-03:00',
  );
  assert.equal(await linhas(page).count(), contas.length);
  for (const [i, [, , titulo, sub, chip]] of contas.entries()) {
    const linha = linhas(page).nth(i);
    assert.equal(await linha.locator('b').textContent(), titulo);
    assert.equal(await linha.locator('small').textContent(), sub);
    const chips = linha.locator('.chip');
    if (chip === null) {
      assert.equal(await chips.count(), 0);
      assert.match(await linha.locator('.linha-ic svg').getAttribute('class'), /key-round/);
    } else {
      const [tom, texto] = chip.split(' ');
      assert.equal(await chips.textContent(), texto);
      assert.equal(await chips.getAttribute('class'), `chip ${tom}`);
      assert.match(await linha.locator('.linha-ic svg').getAttribute('class'), /mail/);
    }
  }
  assert.equal(await linhas(page).nth(7).locator('b').getAttribute('dir'), 'auto');
  assert.equal(await page.locator('.cl-cab .small').textContent(), '8');
  assert.deepEqual(falhas, []);
});

test('adding: Google first, trimmed texts, the service\'s name for an empty nickname', async () => {
  const guardada = conta({ id: '0123456789abcdef', apelido: 'Google', ficha: { identificador: 'ana@x.com' } });
  const { page, ponte, falhas } = await cofre_com([], { conta_adicionar: guardada });
  await botao(page, en('contas-adicionar')).click();
  assert.equal(await page.locator('#prov').inputValue(), 'google');
  assert.equal(
    await page.locator('#prov option').first().textContent(),
    `Google (${DADOS.provedores[0].inclui})`,
  );
  assert.deepEqual(
    await page.locator('#prov option').evaluateAll((os) => os.map((o) => o.value)),
    [...DADOS.provedores.map((p) => p.id), 'outro'],
  );
  // The chosen option's text, drawn by the page where a narrow select would
  // cut it, follows the choice.
  const escolhido = page.locator('.escolha-texto');
  assert.equal(await escolhido.textContent(), `Google (${DADOS.provedores[0].inclui})`);
  await page.locator('#prov').selectOption('outro');
  assert.equal(await escolhido.textContent(), en('ficha-outro-servico'));
  await page.locator('#prov').selectOption('google');
  assert.equal(await page.locator('#ns').count(), 0);
  // The nickname's example is read whole under its field, and with it.
  const exemplo = await page.locator('#ap').evaluate((e) => document.getElementById(e.getAttribute('aria-describedby'))?.textContent);
  assert.equal(exemplo, en('nova-apelido-ex'));
  const guardar = botao(page, en('nova-guardar'));
  assert.ok(await guardar.isDisabled());
  await page.locator('#id').fill('   ');
  assert.ok(await guardar.isDisabled(), 'spaces are no identifier');
  // With the form open, "Add account" changes nothing.
  await page.locator('#id').fill('  ana@x.com ');
  await botao(page, en('contas-adicionar')).click();
  assert.equal(await page.locator('#id').inputValue(), '  ana@x.com ');

  await guardar.click();
  const { args } = await ponte.esperar('conta_adicionar');
  assert.equal(
    JSON.stringify(args),
    JSON.stringify({
      conta: {
        id: '',
        provedor: 'google',
        nome_servico: null,
        apelido: 'Google',
        ficha: { identificador: 'ana@x.com' },
        checkup: {},
        revisado_em: null,
        notas: '',
        criada_em: '',
        atualizada_em: '',
      },
    }),
  );
  // The new account is in the list, chosen, and its pane is open.
  await page.locator('.det-cab').waitFor();
  assert.equal(await page.locator('.det-cab h2').textContent(), 'Google');
  assert.equal(await linhas(page).count(), 1);
  assert.equal(await page.locator('.linha.on').count(), 1);
  assert.ok(await botao(page, en('folha-titulo')).isEnabled());
  assert.deepEqual(falhas, []);
});

test('adding another service: its name, else "Other service" and "Account"', async () => {
  const casos = [
    // service name, nickname, sent nome_servico, sent apelido
    ['', '', en('ficha-outro-servico'), en('nova-conta-padrao')],
    [' Banco Azul ', '', 'Banco Azul', 'Banco Azul'],
    ['Banco Azul', ' Salário ', 'Banco Azul', 'Salário'],
  ];
  let n = 0;
  const { page, ponte } = await cofre_com([], {
    conta_adicionar: (args) => ({ ...args.conta, id: `${'0'.repeat(15)}${(n += 1)}` }),
  });
  for (const [i, [nome, apelido, nomeServico, apelidoEnviado]] of casos.entries()) {
    await botao(page, en('contas-adicionar')).click();
    await page.locator('#prov').selectOption('outro');
    await page.locator('#ns').fill(nome);
    await page.locator('#ap').fill(apelido);
    await page.locator('#id').fill('12345');
    await botao(page, en('nova-guardar')).click();
    const { args } = await ponte.esperar('conta_adicionar', { vezes: i + 1 });
    assert.equal(args.conta.provedor, 'outro');
    assert.equal(args.conta.nome_servico, nomeServico);
    assert.equal(args.conta.apelido, apelidoEnviado);
    await page.locator('.det-cab').waitFor();
    assert.equal(sem_isolar(await page.locator('.det-cab .eyebrow').textContent()), nomeServico);
  }
  assert.equal(await linhas(page).count(), casos.length);
});

test('saving a new account twice by a double click stores it once; a refusal keeps the form', async () => {
  const resposta = adiado();
  const { page, ponte, falhas } = await cofre_com([conta()], { conta_adicionar: resposta });
  await linhas(page).first().click();
  await botao(page, en('contas-adicionar')).click();
  // A click on the list marks the account but keeps the form.
  await linhas(page).first().click();
  assert.equal(await page.locator('.linha.on').count(), 1);
  await page.locator('#id').fill('ana@x.com');
  await botao(page, en('nova-guardar')).dblclick();
  await ponte.esperar('conta_adicionar');
  assert.ok(await botao(page, en('nova-guardar')).isDisabled());
  resposta.recusar({ erro: 'nao_existe' });
  await esperar_texto(page.locator('.erro-box'), en('erro-cofre-nao-existe'));
  assert.equal(ponte.de('conta_adicionar').length, 1);
  assert.equal(await page.locator('#id').inputValue(), 'ana@x.com');

  // Cancel shows the account chosen meanwhile.
  await botao(page, en('cancelar')).click();
  assert.equal(await page.locator('.det-cab h2').textContent(), 'Personal Gmail');
  assert.deepEqual(falhas, []);
});

test('an account added after the lock does not bring the vault back; the form returns with the vault', async () => {
  const resposta = adiado();
  const { page, ponte, falhas } = await cofre_com([conta()], { conta_adicionar: resposta });
  await botao(page, en('contas-adicionar')).click();
  await page.locator('#prov').selectOption('steam');
  await page.locator('#id').fill('ana_gamer');
  await botao(page, en('nova-guardar')).click();
  const { args } = await ponte.esperar('conta_adicionar');
  await page.getByRole('button', { name: en('tb-trancar') }).click();
  await page.locator('#senha').waitFor();
  resposta.soltar({ ...args.conta, id: '00000000000000c3' });
  await page.waitForTimeout(300);
  assert.equal(await page.locator('.contas-grid').count(), 0);

  await abrir_cofre(page);
  assert.equal(await page.locator('#prov').inputValue(), 'google', 'the new-account form survives the lock');
  assert.equal(await page.locator('#id').inputValue(), '', 'what was typed does not');
  assert.equal(await linhas(page).count(), 1);
  assert.deepEqual(falhas, []);
});
