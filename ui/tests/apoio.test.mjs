// The test harness itself: the policy header, the failure record, the fake
// bridge and the page's clock, time zone and locale.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { adiado, recusar, usar_navegador } from './apoio/navegador.mjs';
import { pasta_produto } from './apoio/paginas.mjs';

const nav = usar_navegador();

const POLITICA =
  "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src 'self' data:";

test('the program page comes with the policy and a hash of each of its scripts', async () => {
  const pasta = await pasta_produto();
  const scripts = readdirSync(join(pasta, 'assets'))
    .filter((n) => n.endsWith('.js'))
    .sort()
    .map((n) => createHash('sha256').update(readFileSync(join(pasta, 'assets', n))).digest('base64'));
  assert.ok(scripts.length > 0);
  const { page, url, falhas } = await nav.abrir();
  for (const caminho of ['/', '/index.html', '/um/caminho/inventado']) {
    const resposta = await page.request.get(url + caminho);
    assert.equal(resposta.headers()['content-type'], 'text/html', caminho);
    const cabecalho = resposta.headers()['content-security-policy'];
    assert.equal(cabecalho, `${POLITICA}; script-src 'self'${scripts.map((h) => ` 'sha256-${h}'`).join('')}`);
  }
  assert.deepEqual(falhas, []);
});

test('the program page opens without a console error or a policy violation', async () => {
  const { page, falhas } = await nav.abrir();
  await page.waitForSelector('#root > *');
  assert.equal(await page.evaluate(() => typeof window.__TAVREL__), 'undefined');
  assert.deepEqual(falhas, []);
});

test('what the policy blocks is recorded as a failure', async () => {
  const { page, esperar_falha } = await nav.abrir();
  await page.evaluate(() => {
    const s = document.createElement('script');
    s.textContent = 'window.entrou = true';
    document.head.append(s);
    const img = document.createElement('img');
    img.src = 'https://exemplo.invalid/x.png';
    document.body.append(img);
  });
  const politica = (trecho) => (f) => f.startsWith('policy: ') && f.includes(trecho);
  await esperar_falha(politica('script-src-elem'));
  await esperar_falha(politica('img-src blocked https://exemplo.invalid/x.png'));
  assert.equal(await page.evaluate(() => window.entrou), undefined);
});

test('the fake back end answers, refuses, holds and records through the real bridge', async () => {
  const segura = adiado();
  const { page, ponte, falhas } = await nav.abrir({
    pagina_teste: 'idioma',
    ponte: {
      respostas: {
        sobre: { versao: '0.1.1' },
        cofre_abrir: recusar({ erro: 'senha_errada' }),
        abrir: recusar('O cofre está trancado.'),
        dados: (args) => ({ idioma: args.idioma }),
        cofre_criar: segura,
      },
      operacoes: { 'dialog|open': '/home/ana/cofre.tcofre' },
    },
  });
  const r = await page.evaluate(async () => {
    const t = window.__TAVREL__;
    const resultado = (p) => p.then((v) => ['ok', v], (e) => ['recusa', e]);
    return {
      chaves: Object.keys(t).sort(),
      congelado: Object.isFrozen(t),
      sobre: await resultado(t.invoke('sobre')),
      dados: await resultado(t.invoke('dados', { idioma: 'ar' })),
      cofre_abrir: await resultado(t.invoke('cofre_abrir', { senha: 'x', caminho: null })),
      abrir: await resultado(t.invoke('abrir', { caminho: '/tmp' })),
      ausente: await resultado(t.invoke('inventado', {})),
      dialogo: await resultado(t.operacao('dialog', 'open', { options: { multiple: false } })),
    };
  });
  assert.deepEqual(r, {
    chaves: ['invoke', 'listen', 'operacao'],
    congelado: true,
    sobre: ['ok', { versao: '0.1.1' }],
    dados: ['ok', { idioma: 'ar' }],
    cofre_abrir: ['recusa', { erro: 'senha_errada' }],
    abrir: ['recusa', 'O cofre está trancado.'],
    ausente: ['recusa', 'Command inventado not found'],
    dialogo: ['ok', '/home/ana/cofre.tcofre'],
  });

  await page.evaluate(() => {
    window.criado = 'esperando';
    window.__TAVREL__.invoke('cofre_criar', { senha: 'uma frase longa' }).then((v) => {
      window.criado = v;
    });
  });
  await ponte.esperar('cofre_criar');
  assert.equal(await page.evaluate(() => window.criado), 'esperando');
  segura.soltar({ caminho: '/c', contas: [], declaracao_em: null });
  await page.waitForFunction(() => window.criado !== 'esperando');
  assert.deepEqual(await page.evaluate(() => window.criado), { caminho: '/c', contas: [], declaracao_em: null });

  assert.deepEqual(ponte.chamadas, [
    { comando: 'sobre', args: {} },
    { comando: 'dados', args: { idioma: 'ar' } },
    { comando: 'cofre_abrir', args: { senha: 'x', caminho: null } },
    { comando: 'abrir', args: { caminho: '/tmp' } },
    { comando: 'inventado', args: {} },
    { comando: 'cofre_criar', args: { senha: 'uma frase longa' } },
  ]);
  assert.deepEqual(ponte.operacoes, [{ modulo: 'dialog', nome: 'open', args: { options: { multiple: false } } }]);
  assert.deepEqual(falhas, []);
});

test('events reach the listeners until they stop listening', async () => {
  const { page, ponte, falhas } = await nav.abrir({ pagina_teste: 'idioma', ponte: true });
  await page.evaluate(async () => {
    window.recebidos = [];
    window.parar = await window.__TAVREL__.listen('buscando', (e) => window.recebidos.push(e.payload));
  });
  assert.equal(await ponte.emitir('buscando', { arquivos: 1, lidos: 0, atual: '/a.eml' }), 1);
  await page.evaluate(() => window.parar());
  assert.equal(await ponte.emitir('buscando', { arquivos: 2, lidos: 1, atual: '/b.eml' }), 0);
  assert.deepEqual(await page.evaluate(() => window.recebidos), [{ arquivos: 1, lidos: 0, atual: '/a.eml' }]);
  assert.deepEqual(ponte.operacoes, [
    { modulo: 'event', nome: 'listen', args: { event: 'buscando' } },
    { modulo: 'event', nome: 'unlisten', args: { event: 'buscando', id: 1 } },
  ]);
  assert.deepEqual(falhas, []);
});

test('clock, time zone, locale and stored values are set before the page runs', async () => {
  const { page, falhas } = await nav.abrir({
    pagina_teste: 'idioma',
    relogio: '2026-03-10T09:30:00-03:00',
    fuso: 'Asia/Tokyo',
    local: 'en-GB',
    armazenamento: { tema: 'dark' },
  });
  await page.clock.pauseAt(new Date('2026-03-10T12:31:00Z'));
  const r = await page.evaluate(() => ({
    agora: new Date().toISOString(),
    fuso: Intl.DateTimeFormat().resolvedOptions().timeZone,
    hora: new Date().getHours(),
    idioma: navigator.language,
    tema: localStorage.getItem('tema'),
  }));
  assert.deepEqual(r, { agora: '2026-03-10T12:31:00.000Z', fuso: 'Asia/Tokyo', hora: 21, idioma: 'en-GB', tema: 'dark' });
  assert.deepEqual(falhas, []);
});
