// The findings of the last search that go into an account's recovery sheet:
// its service's or no service's, and those that mention its identifier as the
// search compares terms; sent whole and in the search's order.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { usar_navegador } from './apoio/navegador.mjs';
import { DADOS, conta, en, esperar_texto } from './contas-apoio.mjs';

const nav = usar_navegador();
const PASTA = '/home/ana/Documents';

const achado = (n, termo, provedor) => ({
  caminho: `/home/ana/Mail/${n}.eml`,
  nome: `${n}.eml`,
  tipo: 'mensagem',
  provedor,
  assunto: `<b>${n}</b>`,
  de: null,
  data: '2010-05-01',
  termo,
  trecho: `… ${termo} …`,
});
const PROVAS = [
  achado(0, 'maria.2010@gmail.com', 'google'),
  achado(1, 'joao2010', null),
  achado(2, 'maria.2010@gmail.com', null),
  achado(3, 'maria.2010@gmail.com', 'apple'),
  achado(4, '5511987654321', null),
  achado(5, '5511987654321', 'whatsapp'),
  achado(6, 'bia@x.com', 'google'),
];

const CASOS = [
  // account service, identifier, chosen findings
  ['google', ' Maria.2010@Gmail.com ', [0, 2]],
  ['google', 'joao2010', [1]],
  ['whatsapp', '+55 (11) 98765-4321', [4, 5]],
  ['google', '', [0, 1, 2, 4, 6]],
  ['x', 'nobody@x.com', []],
];

test('the findings chosen for a sheet, case by case', async () => {
  const entrada = (c) => JSON.stringify({ dados: DADOS, conta: c, provas: PROVAS });
  const { page, ponte, falhas } = await nav.abrir({
    pagina_teste: 'contas-provas',
    ponte: { respostas: { ficha_gravar: `${PASTA}/x.html` }, operacoes: { 'dialog|open': PASTA } },
    armazenamento: { 'teste-contas': entrada(conta()) },
  });
  for (const [i, [provedor, identificador, escolhidos]] of CASOS.entries()) {
    const caso = `${provedor} "${identificador}"`;
    await page.evaluate((t) => localStorage.setItem('teste-contas', t), entrada(conta({ provedor, ficha: { identificador } })));
    await page.reload();
    await page.locator('.det-cab').waitFor();
    const n = escolhidos.length;
    const cartao = page.locator('.card', { hasText: en('ficha-provas') });
    if (n === 0) assert.equal(await cartao.count(), 0, caso);
    else await esperar_texto(cartao.locator('p'), en('det-provas', { n, qtd: String(n) }));
    await page.getByRole('button', { name: en('det-gravar-ficha') }).click();
    const { args } = await ponte.esperar('ficha_gravar', { vezes: i + 1 });
    assert.deepEqual(args.provas, escolhidos.map((j) => PROVAS[j]), caso);
  }
  assert.deepEqual(falhas, []);
});
