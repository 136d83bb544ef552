// The command layer inside the app window: what each function sends through
// the bridge, what it hands back, the dialogs, the window buttons, the guide
// links and the texts of vault errors.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { usar_navegador, recusar } from './apoio/navegador.mjs';
import { RAIZ } from './apoio/paginas.mjs';

const nav = usar_navegador();

const abrir_pagina = (ponte = {}) => nav.abrir({ pagina_teste: 'comandos', ponte });

// Runs comandos[nome](...args) in the page; resolves to { ok } or { recusa }.
const chamar = (page, nome, args = []) =>
  page.evaluate(
    ([n, a]) => window.comandos[n](...a).then((ok) => ({ ok }), (recusa) => ({ recusa })),
    [nome, args],
  );

const CONTA = {
  id: 'a1', provedor: 'google', nome_servico: null, apelido: 'Pessoal',
  ficha: { identificador: 'ana@example.com' }, checkup: { dois_fatores: true },
  revisado_em: null, notas: '', criada_em: '', atualizada_em: '',
};
const ACHADO = {
  caminho: 'C:\\m.eml', nome: 'm.eml', tipo: 'recibo', provedor: 'apple', assunto: 'Recibo',
  de: 'Apple', data: '2018-01-01', termo: 'ana@example.com', trecho: 'ana@example.com',
};

// function, its arguments, and the command and argument object it must send.
const TABELA = [
  ['sobre', [], 'sobre', {}],
  ['dados', [], 'dados', {}],
  ['definir_idioma', ['ar'], 'definir_idioma', { codigo: 'ar' }],
  ['cofre_criar', ['frase longa demais', true], 'cofre_criar',
    { senha: 'frase longa demais', declaracao: true, caminho: null }],
  ['cofre_criar', ['frase longa demais', true, 'E:\\cofre.tcofre'], 'cofre_criar',
    { senha: 'frase longa demais', declaracao: true, caminho: 'E:\\cofre.tcofre' }],
  ['cofre_abrir', ['segredo'], 'cofre_abrir', { senha: 'segredo', caminho: null }],
  ['cofre_abrir', ['segredo', 'E:\\c.tcofre'], 'cofre_abrir', { senha: 'segredo', caminho: 'E:\\c.tcofre' }],
  ['cofre_fechar', [], 'cofre_fechar', {}],
  ['conta_adicionar', [CONTA], 'conta_adicionar', { conta: CONTA }],
  ['conta_salvar', [CONTA], 'conta_salvar', { conta: CONTA }],
  ['conta_remover', ['a1'], 'conta_remover', { id: 'a1' }],
  ['cofre_trocar_senha', ['velha', 'nova frase longa'], 'cofre_trocar_senha',
    { atual: 'velha', nova: 'nova frase longa' }],
  ['buscar_provas', [['C:\\Docs', 'D:\\'], ['ana@example.com']], 'buscar_provas',
    { pastas: ['C:\\Docs', 'D:\\'], termos: ['ana@example.com'] }],
  ['cancelar', [], 'cancelar', {}],
  ['ficha_gravar', ['a1', true, 'C:\\Docs', [ACHADO]], 'ficha_gravar',
    { id: 'a1', comSegredos: true, destino: 'C:\\Docs', provas: [ACHADO] }],
  ['folha_gravar', ['C:\\Docs'], 'folha_gravar', { destino: 'C:\\Docs' }],
  ['abrir', ['C:\\Docs'], 'abrir', { caminho: 'C:\\Docs' }],
  ['abrir_link', ['https://accounts.google.com/signin/recovery'], 'abrir_link',
    { url: 'https://accounts.google.com/signin/recovery' }],
];

test('each command function sends its command with exactly its arguments and hands the reply back', async () => {
  const comandos = [...new Set(TABELA.map(([, , c]) => c))];
  // Each command answers a value of its own, so a mixed-up reply shows.
  const respostas = Object.fromEntries(comandos.map((c) => [c, { resposta_de: c }]));
  const { page, ponte, falhas } = await abrir_pagina({ respostas });
  for (const [funcao, args, comando, enviado] of TABELA) {
    const antes = ponte.chamadas.length;
    const r = await chamar(page, funcao, args);
    assert.deepEqual(r, { ok: { resposta_de: comando } }, funcao);
    assert.deepEqual(ponte.chamadas.slice(antes), [{ comando, args: enviado }], funcao);
  }
  assert.deepEqual(falhas, []);
});

test('a refusal reaches the caller unchanged, object or text', async () => {
  const casos = [
    ['cofre_abrir', ['x'], { erro: 'senha_errada' }],
    ['cofre_criar', ['x', true], { erro: 'senha_fraca', minimo: 10 }],
    ['conta_salvar', [CONTA], { erro: 'disco', mensagem: 'No space left on device (os error 28)' }],
    ['buscar_provas', [[], ['abc']], { erro: 'sem_termos', minimo: 5 }],
    ['ficha_gravar', ['a1', false, 'C:\\', []], 'O cofre está trancado.'],
    ['abrir_link', ['https://example.com'], 'Esse endereço não é um canal oficial do catálogo.'],
    ['sobre', [], 'Command sobre not found'],
  ];
  const respostas = Object.fromEntries(
    casos.map(([f, , recusa]) => [TABELA.find((t) => t[0] === f)[2], recusar(recusa)]),
  );
  const { page } = await abrir_pagina({ respostas });
  for (const [funcao, args, recusa] of casos) {
    assert.deepEqual(await chamar(page, funcao, args), { recusa }, funcao);
  }
});

// How many times the page has fetched a script whose name holds `parte`,
// from its load on.
const scripts_pedidos = (page, parte) =>
  page.evaluate(
    (p) => performance.getEntriesByType('resource').filter((e) => new URL(e.name).pathname.includes(p)).length,
    parte,
  );

test('the dialogs load their module on first use and shape their answers', async () => {
  const resposta_open = { valor: null };
  const { page, ponte, falhas } = await abrir_pagina({
    operacoes: {
      'dialog|open': () => resposta_open.valor,
      'dialog|save': () => resposta_open.valor,
    },
  });
  await page.evaluate(() => window.idioma.aplicar_idioma('en', false));
  assert.equal(await scripts_pedidos(page, '/dialogo'), 0);
  assert.equal(ponte.operacoes.length, 0);

  const FILTRO = [{ name: 'Tavrel Account Recovery vault', extensions: ['tcofre'] }];
  // function, dialog answer, what the function gives
  const casos = [
    ['escolher_pastas', ['C:\\a', 'C:\\b'], ['C:\\a', 'C:\\b']],
    ['escolher_pastas', 'C:\\a', ['C:\\a']],
    ['escolher_pastas', null, []],
    ['escolher_pasta', 'C:\\a', 'C:\\a'],
    ['escolher_pasta', null, null],
    ['escolher_cofre', 'E:\\cofre.tcofre', 'E:\\cofre.tcofre'],
    ['escolher_cofre', null, null],
    ['onde_criar_cofre', 'E:\\novo.tcofre', 'E:\\novo.tcofre'],
    ['onde_criar_cofre', null, null],
  ];
  for (const [funcao, valor, esperado] of casos) {
    resposta_open.valor = valor;
    assert.deepEqual(await chamar(page, funcao, ['Título']), { ok: esperado }, `${funcao} ${valor}`);
  }
  assert.equal(await scripts_pedidos(page, '/dialogo'), 1);

  const por_funcao = ponte.operacoes.map(({ modulo, nome, args }) => [`${modulo}|${nome}`, args]);
  assert.deepEqual(por_funcao[0], ['dialog|open', { options: { multiple: true, directory: true, title: 'Título' } }]);
  assert.deepEqual(por_funcao[3], ['dialog|open', { options: { multiple: false, directory: true, title: 'Título' } }]);
  assert.deepEqual(por_funcao[5], [
    'dialog|open',
    { options: { multiple: false, directory: false, title: 'Título', filters: FILTRO } },
  ]);
  assert.deepEqual(por_funcao[7], [
    'dialog|save',
    { options: { title: 'Título', defaultPath: 'cofre.tcofre', filters: FILTRO } },
  ]);

  // The filter's name follows the language at the moment the dialog opens.
  await page.evaluate(() => window.idioma.aplicar_idioma('pt-BR', false));
  await chamar(page, 'escolher_cofre', ['Abrir']);
  assert.deepEqual(ponte.operacoes.at(-1).args.options.filters, [
    { name: 'Cofre do Tavrel Account Recovery', extensions: ['tcofre'] },
  ]);
  assert.deepEqual(falhas, []);
});

test('the window buttons load the window module on first use; any other action closes', async () => {
  const { page, ponte, falhas } = await abrir_pagina();
  assert.equal(await scripts_pedidos(page, '/janela'), 0);
  for (const acao of ['minimizar', 'maximizar', 'maximizar', 'fechar', 'sair']) {
    assert.deepEqual(await chamar(page, 'controle_janela', [acao]), { ok: undefined });
  }
  assert.deepEqual(
    ponte.operacoes.map((o) => `${o.modulo}|${o.nome}`),
    ['window|minimize', 'window|toggle_maximize', 'window|toggle_maximize', 'window|close', 'window|close'],
  );
  assert.equal(await scripts_pedidos(page, '/janela'), 1);
  assert.deepEqual(falhas, []);
});

test('the search progress reaches the handler as the event payload, until the subscription ends', async () => {
  const { page, ponte, falhas } = await abrir_pagina();
  await page.evaluate(async () => {
    window.vistos = [];
    window.fim = await window.comandos.ouvir_busca((p) => window.vistos.push(p));
  });
  const progresso = { arquivos: 26, lidos: 25, atual: 'C:\\Docs\\a.eml' };
  assert.equal(await ponte.emitir('buscando', progresso), 1);
  assert.equal(await ponte.emitir('outro', { x: 1 }), 0);
  assert.deepEqual(await page.evaluate(() => window.vistos), [progresso]);
  await page.evaluate(() => window.fim());
  assert.equal(await ponte.emitir('buscando', progresso), 0);
  assert.deepEqual(await page.evaluate(() => window.vistos), [progresso]);
  assert.deepEqual(falhas, []);
});

// The base address the build was given: TAVREL_SITE, else CMake's default.
function site_da_construcao() {
  if (process.env.TAVREL_SITE) return process.env.TAVREL_SITE;
  const cmake = readFileSync(join(RAIZ, 'CMakeLists.txt'), 'utf8');
  return /set\(TAVREL_SITE\s+"([^"]*)"/.exec(cmake)[1];
}

test('guide links carry the build base address and the language path', async () => {
  const site = site_da_construcao();
  const caminhos = {
    'pt-BR': '', 'pt-PT': '/pt-pt', en: '/en', es: '/es', fr: '/fr',
    de: '/de', it: '/it', ja: '/ja', ar: '/ar',
  };
  for (const ponte of [{}, undefined]) {
    const { page } = await nav.abrir({ pagina_teste: 'comandos', ponte });
    const links = await page.evaluate((codigos) => codigos.map((c) => {
      window.idioma.aplicar_idioma(c, false);
      return window.comandos.link_guia('golpe-de-recuperacao-de-conta');
    }), Object.keys(caminhos));
    assert.deepEqual(
      links,
      Object.values(caminhos).map((c) => `${site}${c}/guias/golpe-de-recuperacao-de-conta`),
    );
  }
});

test('vault errors become their screen texts; any refusal becomes an error object', async () => {
  const { page } = await abrir_pagina();
  const r = await page.evaluate(() => {
    const { comandos: c, idioma: i } = window;
    i.aplicar_idioma('en', false);
    const casos = [
      [{ erro: 'senha_errada' }, 'cofre-senha-errada'],
      [{ erro: 'senha_fraca', minimo: 10 }, 'cofre-senha-fraca', { minimo: 10 }],
      [{ erro: 'nao_existe' }, 'erro-cofre-nao-existe'],
      [{ erro: 'ja_existe' }, 'cofre-ja-existe'],
      [{ erro: 'sem_declaracao' }, 'cofre-sem-declaracao'],
      [{ erro: 'corrompido' }, 'erro-cofre-corrompido'],
      [{ erro: 'conta_nao_encontrada' }, 'erro-cofre-conta-nao-encontrada'],
      [{ erro: 'disco', mensagem: 'Access is denied. (os error 5)' }, 'erro-cofre-disco',
        { erro: 'Access is denied. (os error 5)' }],
    ];
    const texto = casos.map(([e, chave, args]) => [c.texto_erro_cofre(e), i.traduzir(chave, args), chave]);
    const objeto = { erro: 'senha_errada' };
    return {
      texto,
      desconhecidos: [c.texto_erro_cofre({ erro: 'cancelado' }), c.texto_erro_cofre({ erro: 'toString' })],
      mesmo: c.como_erro(objeto) === objeto,
      de_texto: c.como_erro('Command x not found'),
      de_texto_frase: c.texto_erro_cofre(c.como_erro('Command x not found')),
    };
  });
  for (const [dado, esperado, chave] of r.texto) {
    assert.equal(dado, esperado, chave);
    assert.notEqual(dado, chave, `${chave} has a text`);
  }
  assert.match(r.texto[1][0], /\b10\b/);
  assert.match(r.texto[7][0], /Access is denied\. \(os error 5\)/);
  assert.deepEqual(r.desconhecidos, [undefined, undefined]);
  assert.equal(r.mesmo, true);
  assert.deepEqual(r.de_texto, { erro: 'disco', mensagem: 'Command x not found' });
  assert.match(r.de_texto_frase, /Command x not found/);
});
