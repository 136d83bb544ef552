// The proof search screen, walked as a person does: type the account, choose
// folders, search, follow the progress, read and open the findings, cancel.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { adiado, recusar, usar_navegador } from './apoio/navegador.mjs';
import { contagem, frase, ir_para, respostas_base, texto, glifo, fotos } from './telas_comum.mjs';
import { SOBRE } from './dados/sobre.mjs';

const nav = usar_navegador();

const sel = {
  termos: '#termos',
  procurar: '.foot .end .btn-primary',
  cancelar: '.foot .end .btn-outline',
  pastas: '.lista .linha .mono',
  tirar: '.lista .xbtn',
  adicionar: '.acoes .btn-outline',
  progresso: '.card .bar + div',
  erro: '.erro-box',
  cabecalho: '.previa-cab',
  itens: '.itens .item',
};

const resultado = (achados, extra = {}) => ({
  resultado: {
    achados,
    arquivos_vistos: 40,
    arquivos_lidos: 37,
    grandes_demais: 1,
    sem_permissao: 0,
    cortado: false,
    ...extra,
  },
  total: achados.length,
});

const achado = (extra) => ({
  caminho: '/home/ana/Documentos/a.eml',
  nome: 'a.eml',
  tipo: 'mensagem',
  provedor: null,
  assunto: null,
  de: null,
  data: null,
  termo: 'ana@exemplo.com',
  trecho: 'ana@exemplo.com',
  ...extra,
});

// How long after "Search" a click on "Cancel" still counts as part of it.
const TEMPO_CLIQUE_DUPLO = 500;
const RELOGIO = '2026-03-10T09:30:00-03:00';

// Stops the page's clock where it stands.
async function parar_relogio(page) {
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
}

// Lets the page finish what the last event started: one task after those
// queued so far (React draws in such tasks), so that what did not happen by
// then did not happen at all.
function assentar(page) {
  return page.evaluate(
    () =>
      new Promise((r) => {
        const canal = new MessageChannel();
        canal.port1.onmessage = () => r();
        canal.port2.postMessage(0);
      }),
  );
}

async function abrir_provas(respostas = {}, { operacoes, ...opcoes } = {}) {
  const aberto = await nav.abrir({ ponte: { respostas: respostas_base(respostas), operacoes }, ...opcoes });
  await ir_para(aberto.page, 'provas');
  return aberto;
}

// Searches with `termos` typed in the box and hands back the arguments sent.
async function procurar(page, ponte, termos) {
  if (termos !== undefined) await page.fill(sel.termos, termos);
  const antes = ponte.de('buscar_provas').length;
  await page.click(sel.procurar);
  return (await ponte.esperar('buscar_provas', { vezes: antes + 1 })).args;
}

test('the terms box is cut at line feeds, commas and semicolons, and only there', async () => {
  const { page, ponte, falhas } = await abrir_provas({ buscar_provas: resultado([]) });
  const casos = [
    ['ana@exemplo.com, ana.velha@exemplo.com; (11) 98765-4321', ['ana@exemplo.com', 'ana.velha@exemplo.com', '(11) 98765-4321']],
    ['ana@exemplo.com\nana.velha@exemplo.com\n(11) 98765-4321', ['ana@exemplo.com', 'ana.velha@exemplo.com', '(11) 98765-4321']],
    ['primeiro,,\n;segundo', ['primeiro', 'segundo']],
    ['  com espaço  \r\n\tfim\t', ['com espaço', 'fim']],
    ['repete\nrepete', ['repete', 'repete']],
    ['ana souza silva', ['ana souza silva']],
    [',;,\n', []],
  ];
  for (const [digitado, termos] of casos) {
    const args = await procurar(page, ponte, digitado);
    assert.deepEqual(args, { pastas: [SOBRE.documentos], termos }, JSON.stringify(digitado));
    await page.locator(sel.procurar).waitFor();
  }
  for (const vazio of ['', '   ', '\n \t\n']) {
    await page.fill(sel.termos, vazio);
    assert.equal(await page.locator(sel.procurar).isDisabled(), true, JSON.stringify(vazio));
  }
  assert.deepEqual(falhas, []);
});

test('folders: documents first, a dialog adds new ones in order, each once; without any the search cannot start', async () => {
  const { page, ponte, falhas } = await abrir_provas(
    { buscar_provas: resultado([]) },
    { operacoes: { 'dialog|open': ['/mnt/usb/takeout', SOBRE.documentos, '/home/ana/Mail', '/mnt/usb/takeout'] } },
  );
  const pastas = () => page.locator(sel.pastas).allTextContents();
  assert.deepEqual(await pastas(), [SOBRE.documentos]);
  assert.equal(await page.locator('.lista .linha .mono span').first().getAttribute('dir'), 'ltr');

  await page.click(sel.adicionar);
  await page.locator(sel.pastas).nth(2).waitFor();
  assert.deepEqual(await pastas(), [SOBRE.documentos, '/mnt/usb/takeout', '/home/ana/Mail']);
  const dialogo = ponte.operacoes.find((o) => o.modulo === 'dialog');
  assert.deepEqual(dialogo.args.options, {
    multiple: true,
    directory: true,
    title: frase('pt-BR', 'provas-escolher'),
  });

  // The same folders again, then a cancelled dialog: nothing new.
  await page.click(sel.adicionar);
  ponte.operacoes_respostas['dialog|open'] = null;
  await page.click(sel.adicionar);
  await page.waitForTimeout(200);
  assert.deepEqual(await pastas(), [SOBRE.documentos, '/mnt/usb/takeout', '/home/ana/Mail']);

  const tirar = frase('pt-BR', 'provas-tirar');
  assert.equal(await page.locator(sel.tirar).first().getAttribute('aria-label'), tirar);
  assert.equal(await page.locator(sel.tirar).first().getAttribute('title'), tirar);
  await page.locator(sel.tirar).nth(1).click();
  const args = await procurar(page, ponte, 'ana@exemplo.com');
  assert.deepEqual(args.pastas, [SOBRE.documentos, '/home/ana/Mail']);

  await page.locator(sel.procurar).waitFor();
  while ((await page.locator(sel.tirar).count()) > 0) await page.locator(sel.tirar).first().click();
  assert.equal(await page.locator(sel.procurar).isDisabled(), true);
  assert.deepEqual(falhas, []);
});

test('progress: "starting" until the first event, then the file count and the current file; cancel waits for the search to end', async () => {
  const busca = adiado();
  const { page, ponte, falhas } = await abrir_provas({ buscar_provas: busca, cancelar: null }, { relogio: RELOGIO });
  await parar_relogio(page);
  await procurar(page, ponte, 'ana@exemplo.com');
  const linha = page.locator(sel.progresso);
  assert.equal(await texto(linha), frase('pt-BR', 'provas-comecando'));
  assert.equal(await page.locator(sel.adicionar).isDisabled(), true);
  assert.equal(await page.locator(sel.procurar).count(), 0);

  assert.equal(await ponte.emitir('buscando', { arquivos: 1, lidos: 0, atual: '/home/ana/Documentos/a.eml' }), 1);
  await page.waitForFunction((s) => document.querySelector(s).textContent.includes('a.eml'), sel.progresso);
  await ponte.emitir('buscando', { arquivos: 1226, lidos: 1200, atual: '/home/ana/Documentos/Mail/Todos.mbox' });
  await page.waitForFunction((s) => document.querySelector(s).textContent.includes('Todos.mbox'), sel.progresso);
  assert.equal(
    await texto(linha),
    `${contagem('pt-BR', 'cli-arquivos', 1226, '1.226')} · /home/ana/Documentos/Mail/Todos.mbox`,
  );
  // The final report has no current file; the screen still waits for the reply.
  await ponte.emitir('buscando', { arquivos: 1300, lidos: 1290, atual: '' });
  await page.waitForFunction((s) => document.querySelector(s).textContent.endsWith(' · '), sel.progresso);

  // The terms stay editable while searching.
  assert.equal(await page.locator(sel.termos).isEditable(), true);
  await page.clock.runFor(TEMPO_CLIQUE_DUPLO);
  await page.click(sel.cancelar);
  await ponte.esperar('cancelar');
  await assentar(page);
  assert.equal(await page.locator(sel.cancelar).count(), 1, 'still searching until the reply');
  busca.recusar({ erro: 'cancelado' });
  await page.locator(sel.procurar).waitFor();
  assert.equal(await page.locator(sel.erro).count(), 0);
  assert.equal(await page.locator('.card .bar').count(), 0);
  assert.equal(ponte.de('cancelar').length, 1);
  assert.deepEqual(falhas, []);
});

test('a double click on "Search", or two quick clicks, send one search and no cancel', async () => {
  const cliques = {
    duplo: (page) => page.dblclick(sel.procurar),
    dois_rapidos: async (page) => {
      const [x, y] = await centro(page, sel.procurar);
      await page.mouse.click(x, y);
      await page.mouse.click(x, y);
    },
  };
  for (const [nome, clicar] of Object.entries(cliques)) {
    const busca = adiado();
    const { page, ponte, falhas } = await abrir_provas({ buscar_provas: busca, cancelar: null }, { relogio: RELOGIO });
    // The page's time stands still: every click below lands at a known moment
    // of the guard, however slow the machine.
    await parar_relogio(page);
    await page.fill(sel.termos, 'ana@exemplo.com');
    await clicar(page);
    await ponte.esperar('buscar_provas');
    await page.locator(sel.cancelar).waitFor();
    await assentar(page);
    assert.equal(ponte.de('buscar_provas').length, 1, nome);
    assert.equal(ponte.de('cancelar').length, 0, nome);
    // A single click just inside the guard is still taken for part of the
    // first; at its end, a deliberate click cancels.
    await page.clock.runFor(TEMPO_CLIQUE_DUPLO - 1);
    await page.click(sel.cancelar);
    await assentar(page);
    assert.equal(ponte.de('cancelar').length, 0, nome);
    await page.clock.runFor(1);
    await page.click(sel.cancelar);
    await ponte.esperar('cancelar');
    busca.recusar({ erro: 'cancelado' });
    await page.locator(sel.procurar).waitFor();
    assert.equal(ponte.de('buscar_provas').length, 1, nome);
    assert.equal(ponte.de('cancelar').length, 1, nome);
    assert.deepEqual(falhas, []);
  }
});

async function centro(page, seletor) {
  const c = await page.locator(seletor).boundingBox();
  return [c.x + c.width / 2, c.y + c.height / 2];
}

test('findings of every kind: title, date, kind and service, path, glyph, and the open button', async () => {
  const achados = [
    achado({ tipo: 'boas_vindas', provedor: 'google', assunto: 'Bem-vinda ao Gmail', data: '2009-03-03', caminho: '/m/Todos.mbox', nome: 'Todos.mbox › Bem-vinda ao Gmail' }),
    achado({ tipo: 'recibo', provedor: 'apple', assunto: 'Seu recibo', data: '2018-01-01T10:20:00', caminho: '/m/recibo.eml' }),
    achado({ tipo: 'seguranca', provedor: 'loja_x', assunto: '', data: null, caminho: '/m/alerta.eml', nome: 'alerta.eml' }),
    achado({ tipo: 'mensagem', provedor: null, assunto: null, data: '2020-05-06', caminho: '/m/outra.eml', nome: 'outra.eml' }),
    achado({ tipo: 'arquivo', provedor: null, assunto: null, data: null, caminho: '/m/notas.txt', nome: 'notas.txt' }),
  ];
  const { page, ponte, falhas } = await abrir_provas({ buscar_provas: resultado(achados, { sem_permissao: 3 }), abrir: null });
  await procurar(page, ponte, 'ana@exemplo.com');
  await page.locator(sel.itens).nth(4).waitFor();

  const tipo = (t) => frase('pt-BR', `tipo-${t}`);
  const esperado = [
    ['Bem-vinda ao Gmail', `03/03/2009 · ${tipo('boas-vindas')} · Google`, '/m/Todos.mbox', 'mail'],
    ['Seu recibo', `01/01/2018 · ${tipo('recibo')} · Apple`, '/m/recibo.eml', 'badge-check'],
    ['', `${tipo('seguranca')} · loja_x`, '/m/alerta.eml', 'mail'],
    ['outra.eml', `06/05/2020 · ${tipo('mensagem')}`, '/m/outra.eml', 'mail'],
    ['notas.txt', tipo('arquivo'), '/m/notas.txt', 'file-text'],
  ];
  const visto = await page.locator(sel.itens).evaluateAll((itens) =>
    itens.map((i) => {
      const [sub, caminho] = i.querySelectorAll('.item-t small');
      return {
        titulo: i.querySelector('.item-t b').textContent,
        dir: i.querySelector('.item-t b > span').getAttribute('dir'),
        sub: sub.textContent,
        caminho: caminho.textContent,
        dir_caminho: caminho.querySelector('span').getAttribute('dir'),
        icone: i.querySelector('.item-ic svg').getAttribute('class'),
      };
    }),
  );
  visto.forEach((v, n) => {
    const [titulo, sub, caminho, icone] = esperado[n];
    assert.equal(v.titulo, titulo, `title ${n}`);
    assert.equal(v.dir, 'auto');
    assert.equal(v.sub, sub, `sub line ${n}`);
    assert.equal(v.caminho, caminho);
    assert.equal(v.dir_caminho, 'ltr');
    assert.ok(glifo(v.icone, icone), `glyph ${n}: ${v.icone}`);
  });
  assert.equal(
    await texto(page.locator(sel.cabecalho)),
    contagem('pt-BR', 'provas-achadas', 5) + contagem('pt-BR', 'provas-lidos', 37) + ' · ' + contagem('pt-BR', 'provas-sem-permissao', 3),
  );

  await page.locator(sel.itens).nth(3).locator('.btn-ghost').click();
  assert.deepEqual((await ponte.esperar('abrir')).args, { caminho: '/m/outra.eml' });
  // A refused open shows nothing.
  ponte.respostas.abrir = recusar('Só abre pastas e arquivos deste computador.');
  await page.locator(sel.itens).nth(0).locator('.btn-ghost').click();
  await ponte.esperar('abrir', { vezes: 2 });
  await page.waitForTimeout(100);
  assert.equal(await page.locator(sel.erro).count(), 0);
  assert.deepEqual(falhas, []);
});

test('counts: none, one and many findings, the counters and the cut note', async () => {
  const { page, ponte, falhas } = await abrir_provas();
  const casos = [
    [resultado([]), 0, true, false],
    [resultado([achado({})], { arquivos_lidos: 1 }), 1, false, false],
    [resultado(Array.from({ length: 500 }, (_, i) => achado({ caminho: `/m/${i}.eml` })), { cortado: true }), 500, false, true],
  ];
  for (const [resposta, n, nada, cortado] of casos) {
    ponte.respostas.buscar_provas = resposta;
    await procurar(page, ponte, 'ana@exemplo.com');
    await page.locator(sel.cabecalho).waitFor();
    await page.locator(sel.procurar).waitFor();
    const cab = await texto(page.locator(`${sel.cabecalho} b`));
    assert.equal(cab, contagem('pt-BR', 'provas-achadas', n));
    assert.equal(
      await texto(page.locator(`${sel.cabecalho} .muted`)),
      contagem('pt-BR', 'provas-lidos', resposta.resultado.arquivos_lidos),
    );
    assert.equal(await page.locator(sel.itens).count(), n);
    const notas = await page.locator('.card.bloco:has(.previa-cab) > p.muted.small').allTextContents();
    assert.deepEqual(notas, [
      ...(nada ? [frase('pt-BR', 'provas-nada')] : []),
      ...(cortado ? [frase('pt-BR', 'provas-cortado', { limite: 500 })] : []),
    ]);
  }
  assert.notEqual(contagem('pt-BR', 'provas-achadas', 0), contagem('pt-BR', 'provas-achadas', 2));
  assert.deepEqual(falhas, []);
});

test('errors: too short terms, no folders, a refusal text; the previous result stays under the box', async () => {
  const { page, ponte, falhas } = await abrir_provas({
    buscar_provas: resultado([achado({ assunto: 'Anterior' })]),
  });
  await procurar(page, ponte, 'ana@exemplo.com');
  await page.locator(sel.itens).first().waitFor();
  const casos = [
    [recusar({ erro: 'sem_termos', minimo: 5 }), frase('pt-BR', 'erro-busca-sem-termos', { minimo: 5 })],
    [recusar({ erro: 'sem_pastas' }), frase('pt-BR', 'erro-busca-sem-pastas')],
    [recusar('invalid args `pastas` for command `buscar_provas`'), 'invalid args `pastas` for command `buscar_provas`'],
    [recusar({ erro: 'cancelado' }), null],
  ];
  for (const [resposta, esperado] of casos) {
    ponte.respostas.buscar_provas = resposta;
    await procurar(page, ponte);
    await page.locator(sel.procurar).waitFor();
    if (esperado === null) assert.equal(await page.locator(sel.erro).count(), 0);
    else assert.equal(await texto(page.locator(`${sel.erro} span`)), esperado);
    assert.equal(await texto(page.locator(`${sel.itens} b`)), 'Anterior');
  }
  assert.deepEqual(falhas, []);
});

test('a change of language redraws the counters, kinds and dates at once; an error already shown keeps its words', async () => {
  const { page, ponte, falhas } = await abrir_provas({
    buscar_provas: resultado([achado({ tipo: 'recibo', data: '2018-01-31', assunto: 'Recibo' })], { sem_permissao: 2 }),
  });
  await procurar(page, ponte, 'ana@exemplo.com');
  await page.locator(sel.itens).first().waitFor();
  ponte.respostas.buscar_provas = recusar({ erro: 'sem_pastas' });
  await procurar(page, ponte);
  await page.locator(sel.erro).waitFor();
  await page.locator('.tb-lang select').selectOption('en');
  const cab = contagem('en', 'provas-achadas', 1);
  await page.waitForFunction((t) => document.querySelector('.previa-cab b').textContent === t, cab);
  assert.equal(
    await texto(page.locator(`${sel.cabecalho} .muted`)),
    `${contagem('en', 'provas-lidos', 37)} · ${contagem('en', 'provas-sem-permissao', 2)}`,
  );
  assert.equal(await texto(page.locator(`${sel.itens} .item-t small`).first()), `01/31/2018 · ${frase('en', 'tipo-recibo')}`);
  assert.equal(await texto(page.locator(`${sel.erro} span`)), frase('pt-BR', 'erro-busca-sem-pastas'));
  assert.deepEqual(falhas, []);
});

test('outside text is text: a subject made of markup shows its characters and runs nothing', async () => {
  const malicioso = '<img src=x onerror=alert(1)>';
  const { page, ponte, falhas } = await abrir_provas({
    buscar_provas: resultado([
      achado({ assunto: malicioso, caminho: '/m/<b>x</b>.eml' }),
      achado({ assunto: null, nome: '<script>alert(2)</script>.eml', tipo: 'arquivo' }),
    ]),
  });
  let dialogos = 0;
  page.on('dialog', (d) => {
    dialogos += 1;
    d.dismiss();
  });
  await procurar(page, ponte, 'ana@exemplo.com');
  await page.locator(sel.itens).nth(1).waitFor();
  assert.deepEqual(await page.locator(`${sel.itens} .item-t b`).allTextContents(), [
    malicioso,
    '<script>alert(2)</script>.eml',
  ]);
  assert.equal(await page.locator('.itens img, .itens script, .itens .item-t small b').count(), 0);
  await page.waitForTimeout(200);
  assert.equal(dialogos, 0);
  assert.deepEqual(falhas, []);
});

test('the result outlives the screen; the screen comes back with fresh defaults and stops listening when left', async () => {
  const busca = adiado();
  const { page, ponte, falhas } = await abrir_provas({ buscar_provas: busca });
  await page.fill(sel.termos, 'outra@exemplo.com');
  await page.click(sel.tirar);
  await ir_para(page, 'guia');
  await page.waitForTimeout(100);
  assert.equal(await ponte.emitir('buscando', { arquivos: 1, lidos: 1, atual: 'x' }), 0);
  await ir_para(page, 'provas');
  assert.deepEqual(await page.locator(sel.pastas).allTextContents(), [SOBRE.documentos]);
  assert.equal(await page.inputValue(sel.termos), '');
  await procurar(page, ponte, 'ana@exemplo.com');
  await ir_para(page, 'invadida');
  busca.soltar(resultado([achado({ assunto: 'Achado depois' })]));
  await page.waitForTimeout(200);
  await ir_para(page, 'provas');
  assert.equal(await texto(page.locator(`${sel.itens} b`)), 'Achado depois');
  assert.equal(await page.inputValue(sel.termos), '');
  assert.deepEqual(falhas, []);
});

test('without a vault: an empty box and the way to the accounts screen', async () => {
  const { page, falhas } = await abrir_provas();
  assert.equal(await page.inputValue(sel.termos), '');
  assert.equal(await page.locator(sel.termos).getAttribute('dir'), 'ltr');
  assert.equal(await page.locator(sel.termos).getAttribute('rows'), '3');
  assert.equal(await page.locator(sel.termos).getAttribute('spellcheck'), 'false');
  assert.equal(await texto(page.locator('.card .link')), frase('pt-BR', 'provas-abrir-cofre'));
  await page.click('.card .link');
  await page.locator('.rail .nav-b.on').nth(0).waitFor();
  assert.equal(await page.locator('.rail .nav-b').nth(1).getAttribute('aria-current'), 'page');
  assert.deepEqual(falhas, []);
});

test('demonstration mode: a whole search with the sample findings, in Portuguese and Arabic, light and dark', async () => {
  for (const [idioma, local] of [['pt-BR', 'pt-BR'], ['ar', 'ar']]) {
    const { page, falhas } = await nav.abrir({ local, armazenamento: { idioma } });
    await ir_para(page, 'provas');
    await page.fill(sel.termos, 'ana@exemplo.com');
    await page.click(sel.adicionar);
    await page.locator(sel.pastas).nth(1).waitFor();
    await page.click(sel.procurar);
    await page.waitForFunction((s) => /\d/.test(document.querySelector(s)?.textContent ?? ''), sel.progresso);
    await fotos(nav, page, `provas-buscando-${idioma}`);
    await page.locator(sel.itens).nth(3).waitFor({ timeout: 10000 });
    assert.equal(await texto(page.locator(`${sel.cabecalho} b`)), contagem(idioma, 'provas-achadas', 4));
    assert.deepEqual(await page.locator(`${sel.itens} .item-t b`).allTextContents(), [
      frase(idioma, 'ex-assunto-boas-vindas'),
      frase(idioma, 'ex-assunto-recibo'),
      frase(idioma, 'ex-assunto-seguranca'),
      'anotacoes.txt',
    ]);
    await page.locator('.scroll').evaluate((e) => e.scrollTo(0, e.scrollHeight));
    await fotos(nav, page, `provas-resultado-${idioma}`);
    await page.fill(sel.termos, 'abc');
    await page.click(sel.procurar);
    await page.locator(sel.erro).waitFor();
    assert.equal(await texto(page.locator(`${sel.erro} span`)), frase(idioma, 'erro-busca-sem-termos', { minimo: 5 }));
    await fotos(nav, page, `provas-erro-${idioma}`);
    assert.deepEqual(falhas, []);
  }
});

test('with a vault open the box starts with its accounts\' identifiers; the documents folder returns when the facts arrive', async () => {
  const { page, falhas } = await nav.abrir({ pagina_teste: 'telas_sozinhas' });
  const conta = (id, identificador) => ({ id, provedor: 'google', ficha: identificador === undefined ? {} : { identificador } });
  const cofre = {
    caminho: '/home/ana/cofre.tcofre',
    contas: [conta('a1', 'conta.um'), conta('b2'), conta('c3', ''), conta('d4', 'conta.dois')],
    declaracao_em: '2026-02-10T10:00:00',
  };
  const montar = (props) => page.evaluate((p) => window.montar('provas', p), props);
  await montar({ sobre: null, cofre, dados: { provedores: [] }, busca: null });
  await page.locator(sel.termos).waitFor();
  assert.equal(await page.inputValue(sel.termos), 'conta.um\nconta.dois');
  assert.equal(await page.locator('.card .link').count(), 0);
  assert.deepEqual(await page.locator(sel.pastas).allTextContents(), []);
  assert.equal(await page.locator(sel.procurar).isDisabled(), true);

  // Later changes of the vault leave the text alone; the facts bring the folder.
  const atualizar = (mudancas) => page.evaluate((m) => window.atualizar(m), mudancas);
  await atualizar({ cofre: { ...cofre, contas: [...cofre.contas, conta('e5', 'conta.tres')] } });
  await page.waitForTimeout(100);
  assert.equal(await page.inputValue(sel.termos), 'conta.um\nconta.dois');
  await atualizar({ sobre: SOBRE });
  await page.locator(sel.pastas).first().waitFor();
  assert.equal(await page.inputValue(sel.termos), 'conta.um\nconta.dois');
  assert.deepEqual(await page.locator(sel.pastas).allTextContents(), [SOBRE.documentos]);

  // Emptied by hand, the list stays empty until the facts are replaced.
  await page.click(sel.tirar);
  await atualizar({ busca: resultado([]) });
  await page.waitForTimeout(100);
  assert.deepEqual(await page.locator(sel.pastas).allTextContents(), []);
  await atualizar({ sobre: { ...SOBRE, versao: '0.1.2' } });
  await page.locator(sel.pastas).first().waitFor();
  assert.deepEqual(await page.locator(sel.pastas).allTextContents(), [SOBRE.documentos]);
  assert.deepEqual(falhas, []);
});
