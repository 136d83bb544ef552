// The guide: the grid of services, one service's official path per situation,
// and the general path for any other service.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { adiado, usar_navegador } from './apoio/navegador.mjs';
import { CAMPOS, CATALOGO, dados_falsos, frase, ir_para, respostas_base, texto, glifo, fotos } from './telas_comum.mjs';

const nav = usar_navegador();

// The buttons by service and situation with the built-in catalogue: link
// kinds in button order, the first one the primary button.
const BOTOES = {
  google: { senha: 'recuperar ajuda_recuperar dicas', dois_fatores: 'dois_fatores codigos recuperar', invadida: 'invadida recuperar seguranca' },
  microsoft: { senha: 'recuperar formulario', dois_fatores: 'dois_fatores recuperar', invadida: 'invadida recuperar formulario seguranca' },
  apple: { senha: 'recuperar ajuda_recuperar espera', dois_fatores: 'dois_fatores chave_recuperacao recuperar', invadida: 'recuperar' },
  whatsapp: { senha: '', dois_fatores: 'dois_fatores', invadida: 'invadida seguranca contato' },
  instagram: { senha: '', dois_fatores: '', invadida: 'invadida seguranca' },
  facebook: { senha: 'recuperar ajuda_recuperar', dois_fatores: 'recuperar', invadida: 'invadida ajuda_invadida recuperar' },
  tiktok: { senha: '', dois_fatores: '', invadida: 'invadida' },
  ...Object.fromEntries(
    ['x', 'yahoo', 'linkedin', 'steam', 'govbr'].map((id) => [
      id,
      { senha: 'recuperar', dois_fatores: 'recuperar', invadida: 'recuperar' },
    ]),
  ),
};

// The text of each link kind's button, per situation.
const TEXTO_BOTAO = {
  senha: { recuperar: 'papel-abrir-recuperacao', formulario: 'papel-formulario', ajuda_recuperar: 'papel-ajuda', espera: 'papel-espera', dicas: 'papel-dicas' },
  dois_fatores: { dois_fatores: 'papel-ajuda-dois-fatores', codigos: 'papel-codigos', chave_recuperacao: 'papel-chave', recuperar: 'papel-recuperacao' },
  invadida: { invadida: 'papel-abrir-invadida', ajuda_invadida: 'papel-ajuda', recuperar: 'papel-recuperacao', formulario: 'papel-formulario', seguranca: 'papel-seguranca', contato: 'papel-contato' },
};

const SITUACOES = ['senha', 'dois_fatores', 'invadida'];
const ICONES = { email: 'mail', aparelho: 'smartphone', mensagens: 'message-circle', rede: 'users', jogos: 'gamepad-2', governo: 'landmark' };

const cartoes = (page) => page.locator('.servicos .serv');
const voltar = (page) => page.locator('.foot > .btn-ghost');
const montar = (page) => page.locator('.foot .end .btn-primary');

async function abrir_guia(respostas = {}, opcoes = {}) {
  const aberto = await nav.abrir({ ponte: { respostas: respostas_base(respostas) }, ...opcoes });
  await cartoes(aberto.page).first().waitFor();
  return aberto;
}

test('every service and situation offers the official links of the table, each opened only by abrir_link', async () => {
  const { page, ponte, falhas, contexto } = await abrir_guia({ abrir_link: null });
  const janelas = [];
  contexto.on('page', (p) => janelas.push(p.url()));
  const endereco = page.url();
  assert.deepEqual(Object.keys(BOTOES), CATALOGO.provedores.map((p) => p.id));

  for (const [i, provedor] of CATALOGO.provedores.entries()) {
    await cartoes(page).nth(i).click();
    for (const situacao of SITUACOES) {
      await page.locator('.sits .sit').nth(SITUACOES.indexOf(situacao)).click();
      const abas = await page.locator('.sits .sit').evaluateAll((a) => a.map((e) => [e.className, e.getAttribute('aria-selected')]));
      assert.deepEqual(abas, SITUACOES.map((s) => (s === situacao ? ['sit on', 'true'] : ['sit', 'false'])));

      const tipos = BOTOES[provedor.id][situacao].split(' ').filter(Boolean);
      const esperado = tipos.map((tipo, n) => ({
        texto: frase('pt-BR', TEXTO_BOTAO[situacao][tipo]),
        title: provedor.links[tipo],
        classe: n === 0 ? 'btn btn-primary' : 'btn btn-outline',
        flip: true,
      }));
      const botoes = page.locator('.card.bloco .acoes button');
      const visto = await botoes.evaluateAll((bs) =>
        bs.map((b) => ({
          texto: b.textContent.trim(),
          title: b.getAttribute('title'),
          classe: b.className,
          flip: b.querySelector('svg')?.classList.contains('flip') ?? false,
        })),
      );
      assert.deepEqual(visto, esperado, `${provedor.id} ${situacao}`);
      for (let n = 0; n < tipos.length; n++) {
        const vezes = ponte.de('abrir_link').length + 1;
        await botoes.nth(n).click();
        const chamada = await ponte.esperar('abrir_link', { vezes });
        assert.deepEqual(chamada.args, { url: provedor.links[tipos[n]] });
      }
      // The steps as the catalogue reply gives them, in its order.
      assert.deepEqual(
        await page.locator('ol.passos-ol li').allTextContents(),
        dados_falsos().provedores[i].passos[situacao],
      );
      assert.equal(await page.locator('ol.passos-ol').getAttribute('start'), null);
      assert.equal(
        await texto(page.locator('.card.bloco .muted.small').first()),
        frase('pt-BR', 'ficha-prazo', { prazo: `prazo de ${provedor.id}` }),
      );
    }
    await voltar(page).click();
  }
  await page.waitForTimeout(200);
  assert.deepEqual(janelas, []);
  assert.equal(page.url(), endereco);
  assert.deepEqual(falhas, []);
});

test('the page of a service: what its form asks, its tips, the footer; the situation survives going back', async () => {
  const { page, falhas } = await abrir_guia();
  const google = CATALOGO.provedores[0];
  await cartoes(page).nth(0).click();
  assert.equal(await texto(page.locator('.eyebrow')), `${frase('pt-BR', 'nav-guia')} · Google`);
  assert.equal(await texto(page.locator('.h1')), 'Google');
  assert.equal(await texto(page.locator('.lead')), 'Inclui Google');
  assert.equal(await texto(page.locator('h2.h3').first()), frase('pt-BR', 'guia-pergunta', { servico: 'Google' }));
  const perguntas = await page.locator('.card.bloco').nth(1).locator('.item').evaluateAll((itens) =>
    itens.map((i) => [i.querySelector('b').textContent, i.querySelector('small').textContent, i.querySelector('svg').getAttribute('class')]),
  );
  assert.deepEqual(
    perguntas.map(([t, a]) => [t, a]),
    google.pede.map((id) => [`Campo ${id}`, `Ajuda de ${id}`]),
  );
  perguntas.forEach(([t, , icone]) => {
    const secreto = CAMPOS.find((c) => `Campo ${c.id}` === t).secreto;
    assert.ok(glifo(icone, secreto ? 'key-round' : 'file-text'), t);
  });
  assert.equal(await texto(page.locator('h2.h3').nth(1)), frase('pt-BR', 'ficha-dicas'));
  assert.deepEqual(await page.locator('.card.bloco').nth(2).locator('.item small').allTextContents(), ['google dica 1', 'google dica 2']);
  assert.equal(await texto(page.locator('.foot-note')), frase('pt-BR', 'guia-so-oficial', { servico: 'Google' }));
  assert.equal(await page.locator('.foot svg.flip').count(), 2);

  // Back to the grid and into another service: the situation chosen stays.
  await page.locator('.sits .sit').nth(2).click();
  await voltar(page).click();
  await cartoes(page).nth(10).click(); // steam: no tips
  assert.equal(await page.locator('.sits .sit.on').count(), 1);
  assert.equal(await page.locator('.sits .sit').nth(2).getAttribute('aria-selected'), 'true');
  assert.equal(await page.locator('h2.h3').count(), 1);

  // "Build this account's sheet" hands the service to the accounts screen.
  await montar(page).click();
  await page.locator('.rail .nav-b').nth(1).and(page.locator('.on')).waitFor();
  assert.deepEqual(falhas, []);
});

test('a field the catalogue reply lacks is left out; an unknown category gets the key icon', async () => {
  const dados = dados_falsos({
    mudar: (p) => (p.id === 'x' ? { ...p, categoria: 'loja', pede: ['identificador', 'campo_novo', 'senha_antiga'] } : p),
  });
  const { page, falhas } = await abrir_guia({ dados });
  const icones = await cartoes(page).evaluateAll((cs) => cs.map((c) => c.querySelector('.serv-ic svg').getAttribute('class')));
  const esperado = [...dados.provedores.map((p) => ICONES[p.categoria] ?? 'key-round'), 'plus'];
  icones.forEach((c, i) => assert.ok(glifo(c, esperado[i]), `${i}: ${c}`));
  await cartoes(page).nth(7).click();
  assert.deepEqual(await page.locator('.card.bloco').nth(1).locator('.item b').allTextContents(), [
    'Campo identificador',
    'Campo senha_antiga',
  ]);
  assert.deepEqual(falhas, []);
});

test('the grid: every service in catalogue order, the other-service card, the date of the links', async () => {
  const { page, falhas } = await abrir_guia();
  const nomes = await cartoes(page).evaluateAll((cs) => cs.map((c) => [c.querySelector('b').textContent, c.querySelector('small').textContent]));
  assert.deepEqual(nomes, [
    ...CATALOGO.provedores.map((p) => [p.nome, `Inclui ${p.nome}`]),
    [frase('pt-BR', 'ficha-outro-servico'), frase('pt-BR', 'guia-outro-sub')],
  ]);
  const [a, m, d] = CATALOGO.versao.split('-');
  assert.equal(await texto(page.locator('.foot-note')), frase('pt-BR', 'guia-rodape', { data: `${d}/${m}/${a}` }));
  assert.deepEqual(falhas, []);
});

test('before the facts arrive the footer has an empty date', async () => {
  const sobre = adiado();
  const { page, falhas } = await abrir_guia({ sobre });
  assert.equal(await texto(page.locator('.foot-note')), frase('pt-BR', 'guia-rodape', { data: '' }));
  sobre.recusar('sem resposta');
  assert.deepEqual(falhas, []);
});

test('another service: five general steps, the scam note, back to the grid, and a sheet for "other"', async () => {
  const { page, falhas } = await abrir_guia();
  await cartoes(page).last().click();
  assert.equal(await texto(page.locator('.eyebrow')), frase('pt-BR', 'guia-outro-eyebrow'));
  assert.equal(await texto(page.locator('.h1')), frase('pt-BR', 'guia-outro-titulo'));
  assert.deepEqual(
    await page.locator('ol.passos-ol li').allTextContents(),
    [1, 2, 3, 4, 5].map((n) => frase('pt-BR', `guia-outro-${n}`)),
  );
  assert.equal(await texto(page.locator('.caixa-nota')), frase('pt-BR', 'guia-outro-golpe'));
  await voltar(page).click();
  await cartoes(page).last().click();
  await montar(page).click();
  await page.locator('.rail .nav-b.on').waitFor();
  assert.equal(await page.locator('.rail .nav-b').nth(1).getAttribute('aria-current'), 'page');
  assert.deepEqual(falhas, []);
});

test('a change of language keeps the service and the situation chosen', async () => {
  const { page, falhas } = await abrir_guia();
  await cartoes(page).nth(0).click();
  await page.locator('.sits .sit').nth(2).click();
  await page.locator('.tb-lang select').selectOption('en');
  const botao = page.locator('.card.bloco .acoes button').first();
  await page.waitForFunction(
    (t) => document.querySelector('.card.bloco .acoes button').textContent.trim() === t,
    frase('en', 'papel-abrir-invadida'),
  );
  assert.equal(await texto(page.locator('.h1')), 'Google');
  assert.equal(await page.locator('.sits .sit').nth(2).getAttribute('aria-selected'), 'true');
  assert.equal(await botao.getAttribute('class'), 'btn btn-primary');
  assert.deepEqual(falhas, []);
});

test('the sheet button hands over the service id, or "outro" for another service', async () => {
  const { page, falhas } = await nav.abrir({ pagina_teste: 'telas_sozinhas' });
  await page.evaluate((d) => window.montar('guia', { dados: d, versao: '2026-10-29' }), dados_falsos());
  await cartoes(page).last().click();
  await montar(page).click();
  await voltar(page).click();
  await cartoes(page).nth(3).click();
  await montar(page).click();
  assert.deepEqual(await page.evaluate(() => window.__chamadas__), [
    ['onFicha', 'outro'],
    ['onFicha', 'whatsapp'],
  ]);
  assert.deepEqual(falhas, []);
});

test('demonstration mode: the grid, a service and the general page, in Portuguese and Arabic, light and dark', async () => {
  for (const idioma of ['pt-BR', 'ar']) {
    const { page, falhas } = await nav.abrir({ local: idioma, armazenamento: { idioma } });
    await cartoes(page).first().waitFor();
    assert.equal(await cartoes(page).count(), CATALOGO.provedores.length + 1);
    await fotos(nav, page, `guia-grade-${idioma}`);
    await cartoes(page).nth(0).click();
    await page.locator('.sits .sit').nth(2).click();
    assert.equal(
      await texto(page.locator('.card.bloco .acoes button').first()),
      `${frase(idioma, 'papel-abrir-invadida')} `,
    );
    await fotos(nav, page, `guia-servico-${idioma}`);
    await page.locator('.scroll').evaluate((e) => e.scrollTo(0, e.scrollHeight));
    await fotos(nav, page, `guia-servico-fim-${idioma}`);
    await voltar(page).click();
    await cartoes(page).last().click();
    await fotos(nav, page, `guia-outro-${idioma}`);
    assert.deepEqual(falhas, []);
  }
});
