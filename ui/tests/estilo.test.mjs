// The stylesheet, read back through computed styles on a page that holds its
// classes (tests/paginas/estilo.html, built from the same stylesheet as the
// program): the themes' tokens, the fonts per language, right to left, the
// smaller windows, the buttons' states and the font faces.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { usar_navegador } from './apoio/navegador.mjs';

const nav = usar_navegador();

const CLARO = {
  '--bg': '248 248 250',
  '--surface': '255 255 255',
  '--surface-2': '243 243 246',
  '--surface-3': '235 235 240',
  '--titlebar': '243 243 246',
  '--border': '229 229 235',
  '--border-strong': '134 136 152',
  '--fg': '17 17 24',
  '--fg-2': '64 66 80',
  '--muted': '100 102 118',
  '--brand': '115 89 173',
  '--brand-soft': '241 236 250',
  '--brand-fg': '99 70 163',
  '--accent': '242 183 5',
  '--accent-hover': '230 172 0',
  '--accent-ink': '28 22 0',
  '--ok-fg': '20 120 56',
  '--ok-soft': '232 246 237',
  '--warn-fg': '166 84 7',
  '--warn-soft': '254 243 226',
  '--danger-fg': '196 30 30',
  '--danger-soft': '254 236 236',
};

const ESCURO = {
  '--bg': '10 10 15',
  '--surface': '19 19 27',
  '--surface-2': '28 28 38',
  '--surface-3': '36 36 48',
  '--titlebar': '14 14 20',
  '--border': '40 40 54',
  '--border-strong': '104 104 126',
  '--fg': '236 236 242',
  '--fg-2': '196 196 210',
  '--muted': '150 150 170',
  '--brand': '150 124 214',
  '--brand-soft': '37 30 56',
  '--brand-fg': '176 156 232',
  '--accent': '245 190 30',
  '--accent-hover': '255 202 50',
  '--accent-ink': '28 22 0',
  '--ok-fg': '74 222 128',
  '--ok-soft': '16 44 28',
  '--warn-fg': '251 191 36',
  '--warn-soft': '52 36 10',
  '--danger-fg': '251 113 133',
  '--danger-soft': '58 20 30',
};

const rgb = (canais) => `rgb(${canais.split(' ').join(', ')})`;

// Opens the test page; `raiz` sets attributes and classes on the root element
// before anything is measured.
async function abrir({ raiz = {}, classes = [], ...opcoes } = {}) {
  const aberta = await nav.abrir({ pagina_teste: 'estilo', ...opcoes });
  await aberta.page.evaluate(
    ({ raiz, classes }) => {
      const r = document.documentElement;
      for (const [nome, valor] of Object.entries(raiz)) r.setAttribute(nome, valor);
      r.classList.add(...classes);
      return document.fonts.ready.then(() => undefined);
    },
    { raiz, classes },
  );
  return aberta;
}

// Computed style properties of the first element matching each selector.
function estilos(page, pedidos) {
  return page.evaluate((pedidos) => {
    const saida = {};
    for (const [seletor, propriedades] of Object.entries(pedidos)) {
      const el = document.querySelector(seletor);
      if (!el) throw new Error(`no element ${seletor}`);
      const cs = getComputedStyle(el);
      saida[seletor] = Object.fromEntries(propriedades.map((p) => [p, cs.getPropertyValue(p).trim()]));
    }
    return saida;
  }, pedidos);
}

const tokens = (page) =>
  page.evaluate((nomes) => {
    const cs = getComputedStyle(document.documentElement);
    return Object.fromEntries(nomes.map((n) => [n, cs.getPropertyValue(n).trim()]));
  }, Object.keys(CLARO));

test('the theme: tokens, colour scheme and background follow the classes, data-theme and the system', async (t) => {
  const casos = [
    { nome: 'nothing set, system light', sistema: 'light', esperado: CLARO },
    { nome: 'nothing set, system dark', sistema: 'dark', esperado: ESCURO },
    { nome: 'class dark, system light', sistema: 'light', classes: ['dark'], esperado: ESCURO },
    { nome: 'class light, system dark', sistema: 'dark', classes: ['light'], esperado: CLARO },
    { nome: 'data-theme dark, system light', sistema: 'light', raiz: { 'data-theme': 'dark' }, esperado: ESCURO },
    { nome: 'data-theme light, system dark', sistema: 'dark', raiz: { 'data-theme': 'light' }, esperado: CLARO },
    { nome: 'class dark wins over data-theme light', sistema: 'light', classes: ['dark'], raiz: { 'data-theme': 'light' }, esperado: ESCURO },
  ];
  for (const caso of casos) {
    await t.test(caso.nome, async () => {
      const { page, falhas } = await abrir({ tema: caso.sistema, classes: caso.classes, raiz: caso.raiz });
      assert.deepEqual(await tokens(page), caso.esperado);
      const escuro = caso.esperado === ESCURO;
      const v = await estilos(page, {
        html: ['color-scheme'],
        body: ['background-color', 'color'],
        '#marcado .cbox': ['color', 'background-color'],
      });
      assert.equal(v.html['color-scheme'], escuro ? 'dark' : 'light');
      assert.equal(v.body['background-color'], rgb(caso.esperado['--bg']));
      assert.equal(v.body.color, rgb(caso.esperado['--fg']));
      // A ticked box: the brand fill, and a white tick in light, the page's
      // background colour in dark.
      assert.equal(v['#marcado .cbox']['background-color'], rgb(caso.esperado['--brand']));
      assert.equal(v['#marcado .cbox'].color, escuro ? rgb(ESCURO['--bg']) : 'rgb(255, 255, 255)');
      assert.deepEqual(falhas, []);
    });
  }
});

test('a ticked box shows its mark, an unticked one hides it', async () => {
  const { page } = await abrir();
  const v = await estilos(page, { '#marcado .cbox svg': ['visibility'], '#desmarcado .cbox svg': ['visibility'] });
  assert.equal(v['#marcado .cbox svg'].visibility, 'visible');
  assert.equal(v['#desmarcado .cbox svg'].visibility, 'hidden');
});

// The font the browser really drew a node's text with, as the rendering
// engine reports it.
async function fontes_desenhadas(page, seletor) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument');
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: seletor });
  const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
  await cdp.detach();
  return fonts;
}

const arquivos_buscados = (page) =>
  page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname));

test('Arabic: IBM Plex Sans Arabic draws the text, no letter spacing but in the wordmark', async () => {
  const { page, falhas } = await abrir({ raiz: { lang: 'ar', dir: 'rtl' } });
  const v = await estilos(page, {
    body: ['font-family', 'font-feature-settings'],
    '#eyebrow': ['letter-spacing'],
    '#rail-label': ['letter-spacing'],
    '#c-identificador': ['letter-spacing'],
    '#selo': ['letter-spacing'],
    '#wordmark': ['letter-spacing', 'font-family'],
    '#wordmark b': ['letter-spacing'],
  });
  assert.match(v.body['font-family'], /^"?IBM Plex Sans Arabic"?, Inter,/);
  assert.equal(v.body['font-feature-settings'], 'normal');
  for (const s of ['#eyebrow', '#rail-label', '#c-identificador', '#selo']) {
    assert.match(v[s]['letter-spacing'], /^(0px|normal)$/, s);
  }
  // 0.2em of 11.5px
  assert.equal(v['#wordmark']['letter-spacing'], '2.3px');
  assert.equal(v['#wordmark b']['letter-spacing'], '2.3px');
  assert.match(v['#wordmark']['font-family'], /^Montserrat, Inter, sans-serif$/);

  const desenhadas = await fontes_desenhadas(page, '#amostra-ar');
  const arabe = desenhadas.find((f) => f.familyName === 'IBM Plex Sans Arabic');
  assert.ok(arabe && arabe.isCustomFont && arabe.glyphCount > 10, JSON.stringify(desenhadas));
  assert.ok((await arquivos_buscados(page)).some((c) => /ibm-plex-sans-arabic-arabic-400-normal-[^/]*\.woff2$/.test(c)));
  assert.deepEqual(falhas, []);
});

test('a Portuguese page fetches no Arabic font, though it holds Arabic text', async () => {
  const { page, falhas } = await abrir();
  const buscados = await arquivos_buscados(page);
  assert.ok(buscados.some((c) => /inter-latin-400-normal-[^/]*\.woff2$/.test(c)), buscados.join('\n'));
  assert.deepEqual(buscados.filter((c) => c.includes('ibm-plex')), []);
  const desenhadas = await fontes_desenhadas(page, '#amostra-ar');
  assert.ok(!desenhadas.some((f) => f.familyName === 'IBM Plex Sans Arabic'), JSON.stringify(desenhadas));
  assert.deepEqual(falhas, []);
});

test('Japanese: strict line breaking, and kana and kanji drawn as real glyphs by a system font', async () => {
  const { page } = await abrir({ raiz: { lang: 'ja' } });
  const v = await estilos(page, { body: ['font-family', 'line-break'] });
  assert.match(v.body['font-family'], /^Inter, "Noto Sans JP", "Yu Gothic UI", "Yu Gothic", "Meiryo UI", Meiryo, system-ui, sans-serif$/);
  assert.equal(v.body['line-break'], 'strict');

  // Without a Japanese font every character would be the same empty box:
  // drawn glyphs differ from one another. Each is drawn alone in a cell at a
  // whole-pixel place, so that equal glyphs give equal pictures; two
  // private-use characters, which no font draws, show what a missing glyph
  // looks like.
  const caracteres = ['\uE000', '\uE001', ...(await page.$$eval('#amostra-ja span', (ss) => ss.map((s) => s.textContent)))];
  await page.evaluate((caracteres) => {
    const faixa = document.createElement('div');
    faixa.style.cssText = 'position: fixed; top: 0; left: 0; width: 100%; height: 24px; z-index: 9; background: #fff; color: #000';
    caracteres.forEach((c, i) => {
      const celula = document.createElement('span');
      celula.textContent = c;
      celula.style.cssText = `position: absolute; top: 0; left: ${24 * i}px; width: 24px; height: 24px; line-height: 24px`;
      faixa.append(celula);
    });
    document.body.append(faixa);
  }, caracteres);
  const imagens = await Promise.all(
    caracteres.map((_, i) => page.screenshot({ clip: { x: 24 * i, y: 0, width: 24, height: 24 } })),
  );
  const [caixa, outra_caixa, ...glifos] = imagens;
  assert.ok(caixa.equals(outra_caixa), 'two missing glyphs look alike');
  assert.equal(glifos.length, 6);
  for (let i = 0; i < glifos.length; i++) {
    assert.ok(!glifos[i].equals(caixa), `${caracteres[i + 2]} is drawn as a missing glyph`);
    for (let j = i + 1; j < glifos.length; j++) {
      assert.ok(!glifos[i].equals(glifos[j]), `${caracteres[i + 2]} and ${caracteres[j + 2]} look alike`);
    }
  }
  // Japanese glyphs are one em wide; a missing glyph's box is narrower.
  const larguras = await page.$$eval('#amostra-ja span', (ss) => ss.map((s) => s.getBoundingClientRect().width));
  for (const l of larguras) assert.ok(Math.abs(l - 13) < 0.5, `width ${l} is not one em of 13px`);
});

test('right to left: the arrows turn, the title bar and the side menu are mirrored', async (t) => {
  for (const [dir, virada] of [
    ['ltr', 'none'],
    ['rtl', 'matrix(-1, 0, 0, 1, 0, 0)'],
  ]) {
    await t.test(dir, async () => {
      const { page } = await abrir({ raiz: { lang: dir === 'rtl' ? 'ar' : 'pt-BR', dir } });
      const v = await estilos(page, { '#seta': ['transform'] });
      assert.equal(v['#seta'].transform, virada);
      const caixas = await page.evaluate(() =>
        Object.fromEntries(
          ['.lockup', '#winctl', '#winctl .close', '#rail'].map((s) => {
            const r = document.querySelector(s).getBoundingClientRect();
            return [s, { esquerda: r.left, direita: r.right }];
          }),
        ),
      );
      const largura = 1280;
      if (dir === 'rtl') {
        assert.equal(caixas['#winctl'].esquerda, 0);
        assert.equal(caixas['#winctl .close'].esquerda, 0);
        assert.equal(caixas['.lockup'].direita, largura - 14);
        assert.equal(caixas['#rail'].direita, largura);
        assert.equal(caixas['#rail'].esquerda, largura - 248);
      } else {
        assert.equal(caixas['#winctl'].direita, largura);
        assert.equal(caixas['#winctl .close'].direita, largura);
        assert.equal(caixas['.lockup'].esquerda, 14);
        assert.equal(caixas['#rail'].esquerda, 0);
      }
    });
  }
});

test('smaller windows: titles, leads and the foot bar shrink at 760 px and less, leads go at 660 px', async (t) => {
  const casos = [
    { altura: 800, h1: ['28px', '36px'], lead: ['block', '15px', '24px', '8px'], foot: '72px', wrap: ['32px', '24px'], eyebrow: '8px' },
    { altura: 700, h1: ['24px', '31px'], lead: ['block', '14px', '21px', '6px'], foot: '64px', wrap: ['24px', '18px'], eyebrow: '6px' },
    { altura: 600, h1: ['22px', '28px'], lead: ['none'], foot: '64px', wrap: ['24px', '18px'], eyebrow: '6px' },
  ];
  for (const c of casos) {
    await t.test(`${c.altura} px`, async () => {
      const { page } = await abrir({ tamanho: { width: 1280, height: c.altura } });
      const v = await estilos(page, {
        '#titulo': ['font-size', 'line-height'],
        '#lead': ['display', 'font-size', 'line-height', 'margin-top'],
        '#rodape': ['height'],
        '#wrap': ['padding-top', 'padding-bottom'],
        '#eyebrow': ['margin-bottom'],
      });
      assert.deepEqual(Object.values(v['#titulo']), c.h1);
      assert.deepEqual(Object.values(v['#lead']).slice(0, c.lead.length), c.lead);
      assert.equal(v['#rodape'].height, c.foot);
      assert.deepEqual(Object.values(v['#wrap']), c.wrap);
      assert.equal(v['#eyebrow']['margin-bottom'], c.eyebrow);
    });
  }
});

test('a disabled primary button keeps its colour at 45 % opacity; disabled outline and ghost buttons keep their look', async () => {
  const { page } = await abrir();
  const props = ['opacity', 'cursor', 'box-shadow', 'background-color'];
  await page.hover('#primario-desligado', { force: true });
  const v = await estilos(page, {
    '#primario': props,
    '#primario-desligado': props,
    '#contorno': props,
    '#contorno-desligado': props,
  });
  assert.deepEqual(v['#primario'], {
    opacity: '1',
    cursor: 'pointer',
    'box-shadow': 'rgba(0, 0, 0, 0.06) 0px 1px 0px 0px, rgba(0, 0, 0, 0.08) 0px -1px 0px 0px inset',
    'background-color': rgb(CLARO['--accent']),
  });
  // under the pointer, too: no hover colour on a disabled button
  assert.deepEqual(v['#primario-desligado'], {
    opacity: '0.45',
    cursor: 'not-allowed',
    'box-shadow': 'none',
    'background-color': rgb(CLARO['--accent']),
  });
  await page.hover('#contorno-desligado', { force: true });
  const contorno = await estilos(page, { '#contorno-desligado': props, '#fantasma-desligado': ['opacity', 'color'] });
  assert.deepEqual(contorno['#contorno-desligado'], v['#contorno']);
  assert.deepEqual(contorno['#fantasma-desligado'], { opacity: '1', color: rgb(CLARO['--fg-2']) });
});

test('long names end in an ellipsis; a loose item wraps', async () => {
  const { page } = await abrir();
  const v = await page.evaluate(() =>
    ['#item-longo b', '#item-solto'].map((s) => {
      const el = document.querySelector(s);
      const cs = getComputedStyle(el);
      return { corta: el.scrollWidth > el.clientWidth, fim: cs.textOverflow, linhas: Math.round(el.getBoundingClientRect().height / parseFloat(cs.lineHeight)) };
    }),
  );
  assert.equal(v[0].corta, true);
  assert.equal(v[0].fim, 'ellipsis');
  assert.equal(v[0].linhas, 1);
  assert.ok(v[1].linhas >= 2, JSON.stringify(v[1]));
});

test('42 font faces, in order, each swapping and offering WOFF2 before WOFF', async () => {
  const { page } = await abrir();
  const faces = await page.evaluate(() =>
    [...document.styleSheets]
      .flatMap((s) => [...s.cssRules])
      .flatMap((r) => (r instanceof CSSImportRule ? [...r.styleSheet.cssRules] : [r]))
      .filter((r) => r instanceof CSSFontFaceRule)
      .map((r) => ({
        familia: r.style.getPropertyValue('font-family').replace(/["']/g, ''),
        peso: r.style.getPropertyValue('font-weight'),
        exibicao: r.style.getPropertyValue('font-display'),
        estilo: r.style.getPropertyValue('font-style'),
        fontes: r.style.getPropertyValue('src'),
        faixa: r.style.getPropertyValue('unicode-range'),
      })),
  );
  assert.equal(faces.length, 42);
  assert.equal(await page.evaluate(() => document.fonts.size), 42);
  const inter = ['cyrillic-ext', 'cyrillic', 'greek-ext', 'greek', 'vietnamese', 'latin-ext', 'latin'];
  const montserrat = ['cyrillic-ext', 'cyrillic', 'vietnamese', 'latin-ext', 'latin'];
  const esperadas = [
    ...['400', '500', '600', '700'].flatMap((p) => inter.map((s) => ['Inter', 'inter', s, p])),
    ...['300', '500'].flatMap((p) => montserrat.map((s) => ['Montserrat', 'montserrat', s, p])),
    ...['400', '500', '600', '700'].map((p) => ['IBM Plex Sans Arabic', 'ibm-plex-sans-arabic', 'arabic', p]),
  ];
  faces.forEach((f, i) => {
    const [familia, parte, subconjunto, peso] = esperadas[i];
    assert.equal(f.familia, familia, `face ${i}`);
    assert.equal(f.peso, peso, `face ${i}`);
    assert.equal(f.exibicao, 'swap', `face ${i}`);
    assert.equal(f.estilo, 'normal', `face ${i}`);
    const nome = `${parte}-${subconjunto}-${peso}-normal-[A-Za-z0-9_-]{8}`;
    assert.match(f.fontes, new RegExp(`^url\\("[^"]*/${nome}\\.woff2"\\) format\\("woff2"\\), url\\("[^"]*/${nome}\\.woff"\\) format\\("woff"\\)$`), `face ${i}`);
    // Only the Arabic faces cover everything: they are fetched whenever the
    // family is used, which only the Arabic page does.
    if (familia === 'IBM Plex Sans Arabic') assert.equal(f.faixa, '', `face ${i}`);
    else assert.notEqual(f.faixa, '', `face ${i}`);
  });
});

test('screenshots of the classes in light and dark, left to right and right to left', async () => {
  for (const tema of ['light', 'dark']) {
    for (const [lang, dir] of [
      ['pt-BR', 'ltr'],
      ['ar', 'rtl'],
    ]) {
      const { page, falhas } = await abrir({ raiz: { lang, dir }, classes: [tema], tamanho: { width: 1280, height: 1750 } });
      await nav.foto(page, `estilo-${tema}-${dir}`);
      await page.evaluate(() => {
        document.getElementById('tela-guia').style.display = 'none';
        document.getElementById('tela-contas').style.display = '';
      });
      await nav.foto(page, `estilo-contas-${tema}-${dir}`, { tamanho: { width: 1280, height: 700 } });
      assert.deepEqual(falhas, []);
    }
  }
});
