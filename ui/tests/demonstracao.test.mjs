// The demonstration back end that answers when the screens open in an
// ordinary browser, on a fixed clock.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { usar_navegador } from './apoio/navegador.mjs';

const nav = usar_navegador();

const RELOGIO = '2026-03-10T01:30:00Z';
// Paused here: still the 9th in São Paulo, already the 10th in UTC.
const PARADO = new Date('2026-03-10T01:31:00Z');
const SENHA = 'lima verde calma';

async function abrir_demonstracao(idioma = 'en') {
  const aberta = await nav.abrir({ pagina_teste: 'comandos', relogio: RELOGIO });
  await aberta.page.clock.pauseAt(PARADO);
  await aberta.page.evaluate((c) => window.idioma.aplicar_idioma(c, false), idioma);
  return aberta;
}

// Starts comandos[nome](...args) in the page; its state is read with `estado`.
const iniciar = (page, nome, args = []) =>
  page.evaluate(
    ([n, a]) => {
      window.res ??= [];
      const i = window.res.push('pendente') - 1;
      window.comandos[n](...a).then(
        (ok) => { window.res[i] = { ok }; },
        (recusa) => { window.res[i] = { recusa }; },
      );
      return i;
    },
    [nome, args],
  );
const estado = (page, i) => page.evaluate((j) => window.res[j], i);
// Starts a call and lets `ms` of page time pass; resolves to its state.
async function depois(page, ms, nome, args) {
  const i = await iniciar(page, nome, args);
  await page.clock.runFor(ms);
  return estado(page, i);
}

test('a wrong password is refused at 500 ms, not before; the sample password shows the two sample accounts once', async () => {
  const { page, falhas } = await abrir_demonstracao('en');
  const i = await iniciar(page, 'cofre_abrir', ['lima verde']);
  await page.clock.runFor(499);
  assert.equal(await estado(page, i), 'pendente');
  await page.clock.runFor(1);
  assert.deepEqual(await estado(page, i), { recusa: { erro: 'senha_errada' } });

  const aberto = await depois(page, 500, 'cofre_abrir', [SENHA, 'E:\\ignorado.tcofre']);
  const { contas, ...resto } = aberto.ok;
  assert.deepEqual(resto, { caminho: 'cofre.tcofre', declaracao_em: '2026-02-10T10:00:00' });
  const [gmail, loja] = contas;
  assert.match(gmail.ficha.identificador, /^[^@\s]+@gmail\.com$/);
  assert.match(loja.ficha.identificador, /^@\S+$/);
  const momento = '2026-02-10T10:00:00';
  assert.deepEqual(contas, [
    {
      id: 'a1', provedor: 'google', nome_servico: null, apelido: 'Personal Gmail',
      ficha: gmail.ficha, checkup: { dois_fatores: true, telefone: true }, revisado_em: '2026-02-10',
      notas: '', criada_em: momento, atualizada_em: momento,
    },
    {
      id: 'b2', provedor: 'instagram', nome_servico: null, apelido: 'Shop Instagram',
      ficha: loja.ficha, checkup: {}, revisado_em: null, notas: '', criada_em: momento, atualizada_em: momento,
    },
  ]);

  // Locking keeps the sample state; opening again adds nothing.
  await depois(page, 0, 'cofre_fechar');
  await page.evaluate(() => window.idioma.aplicar_idioma('pt-BR', false));
  const outra_vez = await depois(page, 500, 'cofre_abrir', [SENHA]);
  assert.deepEqual(outra_vez.ok.contas, contas);
  assert.deepEqual(falhas, []);
});

test('creating refuses an unticked declaration and a short password after 500 ms; a created vault starts empty', async () => {
  const { page, falhas } = await abrir_demonstracao('en');
  const sem = await iniciar(page, 'cofre_criar', ['frase bem longa', false]);
  const curta = await iniciar(page, 'cofre_criar', ['123456789', true]);
  await page.clock.runFor(499);
  assert.equal(await estado(page, sem), 'pendente');
  assert.equal(await estado(page, curta), 'pendente');
  await page.clock.runFor(1);
  assert.deepEqual(await estado(page, sem), { recusa: { erro: 'sem_declaracao' } });
  assert.deepEqual(await estado(page, curta), { recusa: { erro: 'senha_fraca', minimo: 10 } });

  // Ten UTF-16 units: five keys of two units each.
  const nova = '🔑🔑🔑🔑🔑';
  const criado = await depois(page, 500, 'cofre_criar', [nova, true, 'E:\\outro.tcofre']);
  assert.deepEqual(criado, {
    ok: { caminho: 'cofre.tcofre', contas: [], declaracao_em: new Date(PARADO.getTime() + 1000).toISOString() },
  });
  assert.equal((await depois(page, 0, 'sobre')).ok.cofre_existe, true);
  assert.deepEqual(await depois(page, 500, 'cofre_abrir', [SENHA]), { recusa: { erro: 'senha_errada' } });
  assert.deepEqual((await depois(page, 500, 'cofre_abrir', [nova])).ok.contas, []);
  assert.deepEqual(falhas, []);
});

test('the password change checks the current password, then the new one, after 400 ms', async () => {
  const { page } = await abrir_demonstracao();
  const errada = await iniciar(page, 'cofre_trocar_senha', ['outra', 'nova senha longa']);
  await page.clock.runFor(399);
  assert.equal(await estado(page, errada), 'pendente');
  await page.clock.runFor(1);
  assert.deepEqual(await estado(page, errada), { recusa: { erro: 'senha_errada' } });
  assert.deepEqual(await depois(page, 400, 'cofre_trocar_senha', [SENHA, 'curta']), {
    recusa: { erro: 'senha_fraca', minimo: 10 },
  });
  assert.deepEqual(await depois(page, 400, 'cofre_trocar_senha', [SENHA, 'nova senha longa']), { ok: null });
  assert.deepEqual(await depois(page, 500, 'cofre_abrir', [SENHA]), { recusa: { erro: 'senha_errada' } });
  assert.equal((await depois(page, 500, 'cofre_abrir', ['nova senha longa'])).ok.contas.length, 2);
});

test('accounts: a new one gets a random id and a UTC creation time; a save stamps the review only when the check-up changed', async () => {
  const { page } = await abrir_demonstracao();
  await depois(page, 500, 'cofre_abrir', [SENHA]);
  const enviada = {
    id: '', provedor: 'steam', nome_servico: null, apelido: 'Jogos', ficha: {}, checkup: {},
    revisado_em: null, notas: '', criada_em: '', atualizada_em: 'enviada',
  };
  const { ok: nova } = await depois(page, 0, 'conta_adicionar', [enviada]);
  assert.match(nova.id, /^[0-9a-f]{1,8}$/);
  assert.deepEqual(nova, { ...enviada, id: nova.id, criada_em: new Date(PARADO.getTime() + 500).toISOString() });

  const gmail = (await depois(page, 500, 'cofre_abrir', [SENHA])).ok.contas[0];
  const igual = await depois(page, 0, 'conta_salvar', [{ ...gmail, notas: 'n', revisado_em: 'x' }]);
  assert.deepEqual(igual.ok, { ...gmail, notas: 'n', revisado_em: 'x' });
  const mudou = { ...gmail, checkup: { ...gmail.checkup, codigos: true }, atualizada_em: 'igual' };
  assert.deepEqual((await depois(page, 0, 'conta_salvar', [mudou])).ok, { ...mudou, revisado_em: '2026-03-10' });
  // An id that is not there: answered, nothing added.
  const fora = { ...gmail, id: 'zz', checkup: {} };
  assert.deepEqual((await depois(page, 0, 'conta_salvar', [fora])).ok, { ...fora, revisado_em: '2026-03-10' });

  assert.deepEqual(await depois(page, 0, 'conta_remover', ['b2']), { ok: null });
  const contas = (await depois(page, 500, 'cofre_abrir', [SENHA])).ok.contas;
  assert.deepEqual(contas.map((c) => c.id), ['a1', nova.id]);
  assert.deepEqual(contas[0], { ...mudou, revisado_em: '2026-03-10' });
});

const CAIXA = /^C:\\Users\\[^\\]+\\Documents\\Takeout\\Mail\\All mail\.mbox$/;

test('the search reports 13 steps of 200 files, then four findings with the first term as sent', async () => {
  const { page, falhas } = await abrir_demonstracao('pt-BR');
  await page.evaluate(async () => {
    window.vistos = [];
    await window.comandos.ouvir_busca((p) => window.vistos.push(p));
  });
  assert.deepEqual(await depois(page, 0, 'buscar_provas', [['C:\\'], ['abcd', ' abcd ', '']]), {
    recusa: { erro: 'sem_termos', minimo: 5 },
  });
  const i = await iniciar(page, 'buscar_provas', [['C:\\'], ['abc', 'ana.prado@example.com']]);
  await page.clock.runFor(1800);
  assert.equal(await estado(page, i), 'pendente');
  const vistos = await page.evaluate(() => window.vistos);
  assert.deepEqual(vistos.map((v) => [v.arquivos, v.lidos]), Array.from({ length: 13 }, (_, k) => [k * 200, k * 200]));
  for (const v of vistos) assert.match(v.atual, CAIXA);

  // The subjects take the language shown when the search ends.
  await page.evaluate(() => window.idioma.aplicar_idioma('en', false));
  await page.clock.runFor(150);
  const { ok } = await estado(page, i);
  const { achados, ...contadores } = ok.resultado;
  assert.equal(ok.total, 4);
  assert.deepEqual(contadores, {
    arquivos_vistos: 2400, arquivos_lidos: 2391, grandes_demais: 0, sem_permissao: 9, cortado: false,
  });
  assert.deepEqual(
    achados.map((a) => [a.nome, a.tipo, a.provedor, a.assunto, a.data, a.termo, a.trecho]),
    [
      ['All mail.mbox › Welcome to Gmail', 'boas_vindas', 'google', 'Welcome to Gmail', '2009-03-03', 'abc', 'to: abc'],
      ['apple-2018.eml', 'recibo', 'apple', 'Your receipt from Apple', '2018-01-01', 'abc', 'conta: abc'],
      ['All mail.mbox › Security alert', 'seguranca', 'google', 'Security alert', '2021-05-12', 'abc', 'para abc'],
      ['anotacoes.txt', 'arquivo', null, null, null, 'abc', 'abc 2009'],
    ],
  );
  assert.match(achados[0].caminho, CAIXA);
  assert.equal(achados[2].caminho, achados[0].caminho);
  assert.match(achados[1].caminho, /\\Documents\\Recibos\\apple-2018\.eml$/);
  assert.match(achados[3].caminho, /\\Documents\\anotacoes\.txt$/);
  assert.match(achados[0].de, /^Google <[^>]+@[^>]+>$/);
  assert.equal(achados[2].de, achados[0].de);
  assert.match(achados[1].de, /^Apple <[^>]+@[^>]+>$/);
  assert.equal(achados[3].de, null);
  assert.deepEqual(Object.keys(achados[0]), ['caminho', 'nome', 'tipo', 'provedor', 'assunto', 'de', 'data', 'termo', 'trecho']);
  assert.deepEqual(falhas, []);
});

test('a cancel stops the search at its next step; one in the last pause lets the result through', async () => {
  const { page } = await abrir_demonstracao();
  await page.evaluate(async () => {
    window.vistos = [];
    await window.comandos.ouvir_busca((p) => window.vistos.push(p.arquivos));
  });
  const termos = ['ana.prado@example.com'];
  const i = await iniciar(page, 'buscar_provas', [[], termos]);
  await page.clock.runFor(300);
  await depois(page, 0, 'cancelar');
  assert.equal(await estado(page, i), 'pendente');
  await page.clock.runFor(150);
  assert.deepEqual(await estado(page, i), { recusa: { erro: 'cancelado' } });
  assert.deepEqual(await page.evaluate(() => window.vistos), [0, 200, 400]);

  // A cancel with no search running does not reach the next search.
  await depois(page, 0, 'cancelar');
  const inteira = await iniciar(page, 'buscar_provas', [[], termos]);
  await page.clock.runFor(1850);
  await depois(page, 0, 'cancelar');
  await page.clock.runFor(100);
  assert.equal((await estado(page, inteira)).ok.total, 4);
});

test('a search listener ends only its own subscription', async () => {
  const { page } = await abrir_demonstracao();
  await page.evaluate(async () => {
    window.vistos = { a: 0, b: 0 };
    const fim_a = await window.comandos.ouvir_busca(() => window.vistos.a++);
    window.fim_b = await window.comandos.ouvir_busca(() => window.vistos.b++);
    fim_a();
  });
  await depois(page, 2000, 'buscar_provas', [[], ['ana.prado@example.com']]);
  assert.deepEqual(await page.evaluate(() => window.vistos), { a: 0, b: 13 });
  await page.evaluate(() => window.fim_b());
  await depois(page, 2000, 'buscar_provas', [[], ['ana.prado@example.com']]);
  assert.deepEqual(await page.evaluate(() => window.vistos), { a: 0, b: 13 });
});

test('sheets answer their would-be path and write nothing; the sample places and dialogs', async () => {
  const { page, contexto, url, falhas } = await abrir_demonstracao('en');
  const { ok: sobre } = await depois(page, 0, 'sobre');
  const perfil = /^(C:\\Users\\[^\\]+)\\Documents$/.exec(sobre.documentos)[1];
  assert.deepEqual(sobre, {
    versao: '0.1.1',
    catalogo_versao: '2026-10-29',
    cofre_padrao: `${perfil}\\AppData\\Roaming\\Tavrel System\\Tavrel Account Recovery\\cofre.tcofre`,
    cofre_existe: true,
    documentos: `${perfil}\\Documents`,
  });
  const docs = sobre.documentos;
  assert.deepEqual(await depois(page, 0, 'escolher_pastas', ['t']), {
    ok: [docs, `${perfil}\\Downloads\\takeout-20261020`],
  });
  assert.deepEqual(await depois(page, 0, 'escolher_pasta', ['t']), { ok: docs });
  assert.deepEqual(await depois(page, 0, 'escolher_cofre', ['t']), { ok: 'E:\\cofre.tcofre' });
  assert.deepEqual(await depois(page, 0, 'onde_criar_cofre', ['t']), { ok: 'E:\\cofre.tcofre' });

  await depois(page, 500, 'cofre_abrir', [SENHA]);
  assert.deepEqual(await depois(page, 0, 'ficha_gravar', ['a1', true, docs, []]), {
    ok: `${docs}\\Recovery sheet - \u2068Personal Gmail\u2069.html`,
  });
  assert.deepEqual(await depois(page, 0, 'ficha_gravar', ['nenhuma', false, docs, []]), {
    ok: `${docs}\\Recovery sheet - \u2068\u2069.html`,
  });
  assert.deepEqual(await depois(page, 0, 'folha_gravar', [docs]), { ok: `${docs}\\Emergency sheet.html` });
  assert.deepEqual(await depois(page, 0, 'abrir', [docs]), { ok: null });
  assert.deepEqual(await depois(page, 0, 'controle_janela', ['fechar']), { ok: undefined });

  // A link opens in a new tab that has no handle on this page.
  const nova = contexto.waitForEvent('page');
  const alvo = `${url}/tests/paginas/comandos.html?link`;
  assert.deepEqual(await depois(page, 0, 'abrir_link', [alvo]), { ok: null });
  const aba = await nova;
  await aba.waitForLoadState();
  assert.equal(aba.url(), alvo);
  assert.equal(await aba.evaluate(() => window.opener), null);
  assert.deepEqual(falhas, []);
});
