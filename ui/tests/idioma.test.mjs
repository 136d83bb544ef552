// The screens' language layer in the browser: choosing the language at start,
// applying it to the document, lookups with fallback and isolation, plural
// variants, and dates and numbers per locale.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { usar_navegador } from './apoio/navegador.mjs';
import { RAIZ_UI } from './apoio/paginas.mjs';

const nav = usar_navegador();

const FSI = '\u2068';
const PDI = '\u2069';
const isolado = (t) => `${FSI}${t}${PDI}`;
const tem_textos_de_tela = (codigo) => existsSync(join(RAIZ_UI, 'locales', codigo, 'contas-telas.ftl'));

// A fresh page holding only the language layer, as window.idioma.
async function camada(opcoes = {}) {
  const aberta = await nav.abrir({ pagina_teste: 'idioma', ...opcoes });
  await aberta.page.waitForFunction(() => window.idioma);
  return aberta;
}

test('any language text becomes one of the nine codes', async () => {
  const { page, falhas } = await camada();
  const casos = [
    ['en-GB', 'en'],
    ['pt', 'pt-BR'],
    ['pt-br', 'pt-BR'],
    ['pt-AO', 'pt-PT'],
    ['pt_PT', 'pt-PT'],
    ['pt-MZ', 'pt-PT'],
    ['pt-US', 'pt-BR'],
    [' DE-at ', 'de'],
    ['ja_JP', 'ja'],
    ['AR-EG', 'ar'],
    ['zh-CN', 'en'],
    ['x', 'en'],
    ['', 'pt-BR'],
    ['  ', 'pt-BR'],
    ['-BR', 'pt-BR'],
  ];
  const obtidos = await page.evaluate(
    (entradas) => entradas.map((t) => window.idioma.normalizar_idioma(t)),
    casos.map(([t]) => t),
  );
  assert.deepEqual(
    casos.map(([t], i) => [t, obtidos[i]]),
    casos,
  );
  assert.deepEqual(falhas, []);
});

test('the start language: a stored choice, else the browser language', async () => {
  const { page, falhas } = await camada();
  const casos = [
    { guardado: 'ar', navegador: 'en-GB', esperado: 'ar' },
    { guardado: 'pt_PT', navegador: 'de', esperado: 'pt-PT' },
    { guardado: '', navegador: 'en-GB', esperado: 'en' },
    { guardado: null, navegador: 'pt-AO', esperado: 'pt-PT' },
    { guardado: null, navegador: 'zh-CN', esperado: 'en' },
    { guardado: null, navegador: '', esperado: 'pt-BR' },
    { guardado: null, navegador: undefined, esperado: 'pt-BR' },
    { guardado: 'QUEBRA', navegador: 'de-DE', esperado: 'de' },
  ];
  const obtidos = await page.evaluate((casos) => {
    const armazenamento = Object.getOwnPropertyDescriptor(window, 'localStorage');
    const idioma_navegador = Object.getOwnPropertyDescriptor(Navigator.prototype, 'language');
    return casos.map(({ guardado, navegador }) => {
      Object.defineProperty(Navigator.prototype, 'language', { configurable: true, get: () => navegador });
      if (guardado === 'QUEBRA') {
        Object.defineProperty(window, 'localStorage', {
          configurable: true,
          get() {
            throw new DOMException('denied', 'SecurityError');
          },
        });
      } else {
        Object.defineProperty(window, 'localStorage', armazenamento);
        localStorage.clear();
        if (guardado !== null) localStorage.setItem('idioma', guardado);
      }
      const r = window.idioma.idioma_inicial();
      Object.defineProperty(window, 'localStorage', armazenamento);
      Object.defineProperty(Navigator.prototype, 'language', idioma_navegador);
      return r;
    });
  }, casos);
  assert.deepEqual(
    casos.map((c, i) => ({ ...c, esperado: obtidos[i] })),
    casos,
  );
  assert.deepEqual(falhas, []);
});

test('the start language follows the real browser language and the stored choice', async () => {
  for (const [opcoes, esperado] of [
    [{ local: 'en-GB' }, 'en'],
    [{ local: 'pt-PT' }, 'pt-PT'],
    [{ local: 'en-GB', armazenamento: { idioma: 'ja' } }, 'ja'],
  ]) {
    const { page, falhas } = await camada(opcoes);
    assert.equal(await page.evaluate(() => window.idioma.idioma_inicial()), esperado, JSON.stringify(opcoes));
    assert.deepEqual(falhas, []);
  }
});

test('applying a language marks the document and stores it only when asked', async () => {
  const { page, falhas } = await camada();
  const r = await page.evaluate(() => {
    const I = window.idioma;
    const raiz = document.documentElement;
    const estado = () => ({
      atual: I.idioma_atual(),
      lang: raiz.getAttribute('lang'),
      dir: raiz.getAttribute('dir'),
      guardado: localStorage.getItem('idioma'),
    });
    const passos = [estado()];
    I.aplicar_idioma('ar', false);
    passos.push(estado());
    I.aplicar_idioma('de', true);
    passos.push(estado());
    I.aplicar_idioma('ar', true);
    passos.push(estado());
    const armazenamento = Object.getOwnPropertyDescriptor(window, 'localStorage');
    Object.defineProperty(window, 'localStorage', {
      configurable: true,
      get() {
        throw new DOMException('denied', 'SecurityError');
      },
    });
    I.aplicar_idioma('ja', true);
    Object.defineProperty(window, 'localStorage', armazenamento);
    passos.push(estado());
    return passos;
  });
  assert.deepEqual(r, [
    { atual: 'pt-BR', lang: 'pt-BR', dir: null, guardado: null },
    { atual: 'ar', lang: 'ar', dir: 'rtl', guardado: null },
    { atual: 'de', lang: 'de', dir: 'ltr', guardado: 'de' },
    { atual: 'ar', lang: 'ar', dir: 'rtl', guardado: 'ar' },
    { atual: 'ja', lang: 'ja', dir: 'ltr', guardado: 'ar' },
  ]);
  assert.deepEqual(falhas, []);
});

test('lookups: unknown ids, isolated placeables and the fallback to Portuguese', async () => {
  const { page, falhas } = await camada();
  const r = await page.evaluate(() => {
    const I = window.idioma;
    const ptbr = I.frases_do_idioma('pt-BR');
    const en = I.frases_do_idioma('en');
    ptbr.addResource(new window.FluentResource('so-pt = só em português\nsem-valor = valor em português\n'));
    en.addResource(new window.FluentResource('sem-valor =\n    .rotulo = só um atributo\n'));
    const r = { mesmo_bundle: I.frases_do_idioma('en') === en };
    I.aplicar_idioma('en', false);
    r.desconhecida = I.traduzir('nao-existe-em-lugar-nenhum');
    r.versao = I.traduzir('rail-versao', { versao: '0.1.1' });
    r.so_pt = I.traduzir('so-pt');
    r.sem_valor = I.traduzir('sem-valor');
    r.motor = I.traduzir('erro-cofre-disco', { erro: 'disco cheio' });
    r.sem_argumento = I.traduzir('cli-senha');
    r.tem = [I.tem_frase('erro-cofre-disco'), I.tem_frase('prov-google-senha-1'), I.tem_frase('nao-existe')];
    return r;
  });
  assert.deepEqual(r, {
    mesmo_bundle: true,
    desconhecida: 'nao-existe-em-lugar-nenhum',
    versao: `Version ${isolado('0.1.1')}`,
    so_pt: 'só em português',
    sem_valor: 'valor em português',
    motor: `Could not read or write the vault (${isolado('disco cheio')}).`,
    sem_argumento: 'Vault password',
    tem: [true, true, false],
  });
  assert.deepEqual(falhas, []);
});

test('every language builds its bundle without a reported error', async () => {
  const { page, falhas } = await camada();
  const r = await page.evaluate(() =>
    window.idioma.IDIOMAS.map(({ codigo }) => {
      const b = window.idioma.frases_do_idioma(codigo);
      return [codigo, b.locales[0], b.hasMessage('cli-arquivos'), b.hasMessage('prov-google-senha-1')];
    }),
  );
  assert.deepEqual(r, [
    ['pt-BR', 'pt-BR', true, true],
    ['pt-PT', 'pt-PT', true, true],
    ['en', 'en-US', true, true],
    ['es', 'es', true, true],
    ['fr', 'fr', true, true],
    ['de', 'de', true, true],
    ['it', 'it', true, true],
    ['ja', 'ja', true, true],
    ['ar', 'ar-u-nu-latn', true, true],
  ]);
  assert.deepEqual(falhas, []);
});

// What a count phrase must show for $n = 0, 1, 2, 3, 11 ($qtd formatted by
// the language): a text, or a check of the text.
const com_qtd = (antes, depois) => (n) => `${antes}${isolado(n)}${depois}`;
const CONTAGENS = [
  {
    codigo: 'pt-BR',
    id: 'cli-arquivos',
    esperado: (n) => (n === 1 ? `${isolado(1)} arquivo` : `${isolado(n)} arquivos`),
  },
  {
    codigo: 'en',
    id: 'cli-arquivos',
    esperado: (n) => (n === 1 ? `${isolado(1)} file` : `${isolado(n)} files`),
  },
  { codigo: 'ja', id: 'cli-arquivos', esperado: com_qtd('ファイル ', ' 件') },
  {
    codigo: 'ar',
    id: 'cli-arquivos',
    esperado: (n) => ({ 1: 'ملف واحد', 2: 'ملفان' })[n] ?? `الملفات: ${isolado(n)}`,
  },
  {
    codigo: 'en',
    id: 'provas-achadas',
    esperado: (n) =>
      n === 0 ? 'No proof found' : n === 1 ? `${isolado(1)} piece of proof found` : `${isolado(n)} pieces of proof found`,
  },
  {
    codigo: 'en',
    id: 'nav-contas-abertas',
    esperado: (n) => `${isolado(n)} ${n === 1 ? 'account' : 'accounts'} · vault open`,
  },
];

test('counts choose the variant of each language', async () => {
  const { page, falhas } = await camada();
  for (const { codigo, id, esperado } of CONTAGENS) {
    const obtidos = await page.evaluate(
      ([codigo, id]) => {
        const I = window.idioma;
        I.aplicar_idioma(codigo, false);
        return [0, 1, 2, 3, 11].map((n) => I.traduzir(id, { n, qtd: I.formatar_numero(n) }));
      },
      [codigo, id],
    );
    assert.deepEqual(obtidos, [0, 1, 2, 3, 11].map(esperado), `${codigo} ${id}`);
  }
  assert.deepEqual(falhas, []);
});

// The screens' own count phrases, in the languages whose texts exist: zero
// takes the [0] variant of provas-achadas everywhere, the plural elsewhere in
// Portuguese; Arabic spells one and two out and shows the count from three on.
for (const codigo of ['pt-BR', 'en', 'ar', 'ja']) {
  test(`screen counts in ${codigo}`, { skip: !tem_textos_de_tela(codigo) && `no screen texts in ${codigo} yet` }, async () => {
    const { page, falhas } = await camada();
    const r = await page.evaluate((codigo) => {
      const I = window.idioma;
      I.aplicar_idioma(codigo, false);
      const q = (id, n) => I.traduzir(id, { n, qtd: I.formatar_numero(n) });
      const ns = [0, 1, 2, 3, 11];
      return {
        achadas: ns.map((n) => q('provas-achadas', n)),
        abertas: ns.map((n) => q('nav-contas-abertas', n)),
        proprio: I.frases_do_idioma(codigo).hasMessage('provas-achadas'),
      };
    }, codigo);
    const mostra = (t, n) => t.includes(isolado(n));
    assert.ok(r.proprio, 'the language has its own provas-achadas');
    assert.ok(!/\d/.test(r.achadas[0]), `[0] variant: ${r.achadas[0]}`);
    assert.ok(r.achadas.slice(1).every((t) => !t.includes('{')), r.achadas.join(' | '));
    if (codigo === 'pt-BR') {
      // zero takes the plural: the same words as two
      assert.equal(r.abertas[0], r.abertas[2].replace(isolado(2), isolado(0)));
      assert.notEqual(r.abertas[1], r.abertas[2].replace(isolado(2), isolado(1)));
      assert.equal(r.abertas[4], r.abertas[3].replace(isolado(3), isolado(11)));
    }
    if (codigo === 'ar') {
      for (const lista of [r.achadas, r.abertas]) {
        assert.ok(!/\d/.test(lista[1]) && !/\d/.test(lista[2]), `one and two in words: ${lista.slice(1, 3)}`);
        assert.ok(mostra(lista[3], 3) && mostra(lista[4], 11), `3 and 11 fall to other: ${lista.slice(3)}`);
        assert.equal(lista[3].replace(isolado(3), ''), lista[4].replace(isolado(11), ''));
      }
    }
    if (codigo === 'ja') {
      for (const lista of [r.achadas.slice(1), r.abertas]) {
        const modelo = lista[0].replace(/\u2068\d+\u2069/, '');
        assert.ok(lista.every((t) => t.replace(/\u2068\d+\u2069/, '') === modelo), lista.join(' | '));
      }
    }
    assert.deepEqual(falhas, []);
  });
}

test('dates: the day in the locale of the language; anything else unchanged', async () => {
  // Far west of Greenwich, where a day read as UTC midnight would be the day before.
  const { page, falhas } = await camada({ fuso: 'Pacific/Pago_Pago' });
  const entradas = ['', '2026-03-05T14:30:00', '2026-03-05', 'ontem', '2026-02-31', '2026-02-31T10:00:00', '2024-02-29', '2025-02-29', '2026-13-01', '2026-3-5'];
  const r = await page.evaluate((entradas) => {
    const I = window.idioma;
    const saida = { nada: I.formatar_data(undefined) };
    for (const codigo of ['pt-BR', 'en', 'de', 'ja', 'ar']) {
      I.aplicar_idioma(codigo, false);
      saida[codigo] = entradas.map((t) => I.formatar_data(t));
    }
    return saida;
  }, entradas);
  const sem_data = ['ontem', '2026-02-31', '2026-02-31T10:00:00'];
  const fim = ['2025-02-29', '2026-13-01', '2026-3-5'];
  const RLM = '\u200f';
  assert.deepEqual(r, {
    nada: '',
    'pt-BR': ['', '05/03/2026', '05/03/2026', ...sem_data, '29/02/2024', ...fim],
    en: ['', '03/05/2026', '03/05/2026', ...sem_data, '02/29/2024', ...fim],
    de: ['', '05.03.2026', '05.03.2026', ...sem_data, '29.02.2024', ...fim],
    ja: ['', '2026/03/05', '2026/03/05', ...sem_data, '2024/02/29', ...fim],
    ar: ['', `05${RLM}/03${RLM}/2026`, `05${RLM}/03${RLM}/2026`, ...sem_data, `29${RLM}/02${RLM}/2024`, ...fim],
  });
  assert.deepEqual(falhas, []);
});

test('numbers: the grouping of each locale, Latin digits in Arabic', async () => {
  const { page, falhas } = await camada();
  const r = await page.evaluate(() =>
    Object.fromEntries(
      window.idioma.IDIOMAS.map(({ codigo }) => {
        window.idioma.aplicar_idioma(codigo, false);
        return [codigo, [window.idioma.formatar_numero(1234), window.idioma.formatar_numero(1234567)]];
      }),
    ),
  );
  assert.deepEqual(r['pt-BR'], ['1.234', '1.234.567']);
  assert.deepEqual(r.en, ['1,234', '1,234,567']);
  assert.deepEqual(r.de, ['1.234', '1.234.567']);
  assert.deepEqual(r.fr, ['1\u202f234', '1\u202f234\u202f567']);
  assert.deepEqual(r.ja, ['1,234', '1,234,567']);
  assert.deepEqual(r.ar, ['1,234', '1,234,567']);
  assert.deepEqual(falhas, []);
});

test("a title closes as a sentence of the language, unless it already ends one", async () => {
  const { page, falhas } = await camada();
  const r = await page.evaluate(() => {
    const I = window.idioma;
    const fechar = (codigo, titulo) => {
      I.aplicar_idioma(codigo, false);
      return I.com_ponto(titulo);
    };
    return [
      fechar('en', 'Start with your email'),
      fechar('ja', 'まずメールから'),
      fechar('ar', 'ابدأ ببريدك الإلكتروني'),
      fechar('en', 'Did you lose money?'),
      fechar('ja', 'お金を失いましたか？'),
      fechar('ar', 'هل فقدت المال؟'),
      fechar('ja', '終わり。'),
      fechar('pt-BR', 'Espere…'),
    ];
  });
  assert.deepEqual(r, [
    'Start with your email.',
    'まずメールから。',
    'ابدأ ببريدك الإلكتروني.',
    'Did you lose money?',
    'お金を失いましたか？',
    'هل فقدت المال؟',
    '終わり。',
    'Espere…',
  ]);
  assert.deepEqual(falhas, []);
});
