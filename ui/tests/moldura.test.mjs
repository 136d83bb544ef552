// The application frame: the start sequence, languages, theme, side menu,
// window buttons and the vault lock.
import { beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { usar_navegador, adiado, recusar } from './apoio/navegador.mjs';
import { SOBRE, SOBRE_COM_COFRE } from './dados/sobre.mjs';

const nav = usar_navegador();

// The catalogue replies, per language, taken from the demonstration (which
// answers as the back end does); fetched by the first test that needs them.
let DADOS;
async function carregar_dados() {
  if (DADOS) return;
  const { page } = await nav.abrir({ pagina_teste: 'comandos' });
  DADOS = await page.evaluate(async () => {
    const r = {};
    for (const c of ['pt-BR', 'en', 'ar']) {
      window.idioma.aplicar_idioma(c, false);
      r[c] = await window.comandos.dados();
    }
    return r;
  });
}
beforeEach(carregar_dados);

// A back end that speaks the language last set.
function back_end(extra = {}) {
  let idioma = 'pt-BR';
  return {
    definir_idioma: ({ codigo }) => {
      idioma = codigo;
      return codigo;
    },
    dados: () => DADOS[idioma] ?? DADOS.en,
    sobre: SOBRE_COM_COFRE,
    cofre_fechar: null,
    ...extra,
  };
}

const raiz = (page) =>
  page.evaluate(() => ({
    lang: document.documentElement.lang,
    dir: document.documentElement.dir,
    classes: [...document.documentElement.classList].sort(),
    idioma: localStorage.getItem('idioma'),
    tema: localStorage.getItem('tema'),
  }));
const lista_idiomas = (page) => page.locator('.tb-lang select');
const carregando = (page) => page.locator('main.stage .wrap.lendo svg').count();
const entrada = (page, n) => page.locator('nav.nav .nav-b').nth(n);
const sub_contas = (page) => entrada(page, 1).locator('small').textContent();

test('start: the language first, `sobre` without waiting, `dados` once the language has answered', async () => {
  const definir = adiado();
  const { page, ponte, falhas } = await nav.abrir({
    local: 'en-GB',
    ponte: { respostas: back_end({ definir_idioma: definir }) },
  });
  await ponte.esperar('sobre');
  assert.deepEqual(ponte.chamadas, [
    { comando: 'definir_idioma', args: { codigo: 'en' } },
    { comando: 'sobre', args: {} },
  ]);
  // The frame is drawn in the start language, the stage spins meanwhile.
  assert.deepEqual(await raiz(page), { lang: 'en', dir: 'ltr', classes: ['light'], idioma: null, tema: null });
  assert.equal(await carregando(page), 1);
  await nav.foto(page, 'moldura-carregando-en');
  assert.equal(await entrada(page, 0).locator('b').textContent(), 'Recover an account');
  assert.equal(await page.locator('.about b').textContent(), 'Version \u20680.1.1\u2069');
  // The menu works while loading; the screen comes with the catalogue.
  await entrada(page, 2).click();
  assert.equal(await entrada(page, 2).getAttribute('aria-current'), 'page');
  assert.equal(await carregando(page), 1);

  definir.soltar('en');
  await ponte.esperar('dados');
  await page.locator('main.stage .wrap.lendo').waitFor({ state: 'detached' });
  assert.deepEqual(ponte.chamadas.map((c) => c.comando), ['definir_idioma', 'sobre', 'dados']);
  assert.equal(await page.locator('main.stage > section.screen').count(), 1);
  assert.equal((await raiz(page)).idioma, null);
  assert.deepEqual(falhas, []);
});

test('a failed language switch still asks for the catalogue; a failed catalogue spins until another language is chosen', async () => {
  const { page, ponte, falhas } = await nav.abrir({
    ponte: { respostas: back_end({ definir_idioma: recusar('Command definir_idioma not found'), dados: recusar('x') }) },
  });
  await ponte.esperar('dados');
  assert.equal(await carregando(page), 1);
  ponte.respostas.definir_idioma = ({ codigo }) => codigo;
  ponte.respostas.dados = DADOS.en;
  await lista_idiomas(page).selectOption('en');
  await page.locator('main.stage .wrap.lendo').waitFor({ state: 'detached' });
  assert.deepEqual(ponte.chamadas.map((c) => [c.comando, c.args.codigo]), [
    ['definir_idioma', 'pt-BR'], ['sobre', undefined], ['dados', undefined],
    ['definir_idioma', 'en'], ['dados', undefined],
  ]);
  assert.deepEqual(falhas, []);
});

test('the start language: a stored choice wins over the browser, and the start never stores one', async () => {
  for (const [armazenamento, local, esperado] of [
    [undefined, 'en-GB', { lang: 'en', dir: 'ltr', idioma: null }],
    [undefined, 'pt-PT', { lang: 'pt-PT', dir: 'ltr', idioma: null }],
    [{ idioma: '' }, 'de-AT', { lang: 'de', dir: 'ltr', idioma: '' }],
    [{ idioma: 'ar' }, 'en-GB', { lang: 'ar', dir: 'rtl', idioma: 'ar' }],
  ]) {
    const { page, ponte } = await nav.abrir({ local, armazenamento, ponte: { respostas: back_end() } });
    const { lang, dir, idioma } = await raiz(page);
    assert.deepEqual({ lang, dir, idioma }, esperado, local);
    assert.deepEqual((await ponte.esperar('definir_idioma')).args, { codigo: esperado.lang });
    assert.equal(await lista_idiomas(page).inputValue(), esperado.lang);
  }
});

test('choosing a language redraws the frame at once, stores it, and reloads the catalogue in it', async () => {
  const dados = adiado();
  const { page, ponte, falhas } = await nav.abrir({ ponte: { respostas: back_end() } });
  await page.locator('main.stage .wrap.lendo').waitFor({ state: 'detached' });
  ponte.respostas.dados = dados;
  await lista_idiomas(page).selectOption('en');
  await ponte.esperar('dados', { vezes: 2 });
  // The menu is English before the new catalogue arrives; the old one stays.
  assert.deepEqual(await raiz(page), { lang: 'en', dir: 'ltr', classes: ['light'], idioma: 'en', tema: null });
  assert.equal(await entrada(page, 0).locator('b').textContent(), 'Recover an account');
  assert.equal(await carregando(page), 0);
  assert.deepEqual(ponte.chamadas.slice(3).map((c) => [c.comando, c.args]), [
    ['definir_idioma', { codigo: 'en' }], ['dados', {}],
  ]);
  dados.soltar(DADOS.en);
  ponte.respostas.dados = DADOS.ar;
  await lista_idiomas(page).selectOption('ar');
  assert.deepEqual(await raiz(page), { lang: 'ar', dir: 'rtl', classes: ['light'], idioma: 'ar', tema: null });
  await lista_idiomas(page).selectOption('pt-PT');
  assert.deepEqual(await raiz(page), { lang: 'pt-PT', dir: 'ltr', classes: ['light'], idioma: 'pt-PT', tema: null });
  await ponte.esperar('dados', { vezes: 4 });
  assert.deepEqual(ponte.de('definir_idioma').map((c) => c.args.codigo), ['pt-BR', 'en', 'ar', 'pt-PT']);
  assert.deepEqual(falhas, []);
});

test('the theme follows the system until the first click, which is stored and kept after a reload', async () => {
  const { page, falhas } = await nav.abrir({ tema: 'dark' });
  assert.deepEqual((await raiz(page)).classes, ['dark']);
  const botao = page.locator('.tb-actions button.tb-btn[aria-label]');
  assert.equal(await botao.locator('svg.lucide-sun').count(), 1);
  // No listener: a change of the system shows at the next render.
  await page.emulateMedia({ colorScheme: 'light' });
  await entrada(page, 3).click();
  assert.deepEqual((await raiz(page)).classes, ['light']);
  assert.equal((await raiz(page)).tema, null);
  await botao.click();
  assert.deepEqual(await raiz(page), { lang: 'pt-BR', dir: 'ltr', classes: ['dark'], idioma: null, tema: 'escuro' });
  await botao.click();
  assert.deepEqual((await raiz(page)).classes, ['light']);
  assert.equal((await raiz(page)).tema, 'claro');
  await page.emulateMedia({ colorScheme: 'dark' });
  await page.reload();
  await page.locator('.tb-actions').waitFor();
  assert.deepEqual((await raiz(page)).classes, ['light']);
  assert.equal(await botao.locator('svg.lucide-moon').count(), 1);
  assert.deepEqual(falhas, []);
});

test('the side menu marks the screen shown; the window buttons act through the window', async () => {
  const { page, ponte, falhas } = await nav.abrir({ ponte: { respostas: back_end() } });
  await ponte.esperar('dados');
  for (const n of [1, 2, 3, 0]) {
    await entrada(page, n).click();
    const marcas = await page.locator('nav.nav .nav-b').evaluateAll((bs) =>
      bs.map((b) => [b.classList.contains('on'), b.getAttribute('aria-current')]));
    assert.deepEqual(marcas, [0, 1, 2, 3].map((k) => (k === n ? [true, 'page'] : [false, null])));
  }
  // Glyphs at their sizes, with the icon set's own stroke.
  const glifos = await page.evaluate(() =>
    ['.nav-ic svg', '.src-chip svg', '.help-ic svg', '.tb-lang svg'].map((s) => {
      const e = document.querySelector(s);
      return [e.style.width, e.style.height, e.style.flex, e.getAttribute('stroke-width')];
    }));
  assert.deepEqual(glifos, [
    ['17px', '17px', '0 0 auto', '2'], ['13px', '13px', '0 0 auto', '2'],
    ['16px', '16px', '0 0 auto', '2'], ['15px', '15px', '0 0 auto', '2'],
  ]);
  const botoes = page.locator('.winctl button');
  assert.deepEqual(await botoes.evaluateAll((bs) => bs.map((b) => [b.getAttribute('aria-label'), b.className])), [
    ['Minimizar', ''], ['Maximizar', ''], ['Fechar', 'close'],
  ]);
  const desenho = () => botoes.nth(1).innerHTML();
  const antes = await desenho();
  for (const n of [0, 1, 2]) await botoes.nth(n).click();
  await ponte.esperar('window|close', { operacao: true });
  assert.deepEqual(
    ponte.operacoes.filter((o) => o.modulo === 'window').map((o) => o.nome),
    ['minimize', 'toggle_maximize', 'close'],
  );
  assert.equal(await desenho(), antes);
  assert.deepEqual(falhas, []);
});

test('the check box turns over on a click and on Space, and on no other key', async () => {
  const { page, falhas } = await nav.abrir({
    ponte: { respostas: back_end({ sobre: SOBRE }) },
  });
  await entrada(page, 1).click();
  const caixa = page.getByRole('checkbox');
  const marcada = () => caixa.getAttribute('aria-checked');
  assert.equal(await marcada(), 'false');
  await caixa.click();
  assert.equal(await marcada(), 'true');
  await caixa.press(' ');
  assert.equal(await marcada(), 'false');
  for (const tecla of ['Enter', 'x', 'Tab']) {
    await caixa.focus();
    await caixa.press(tecla);
    assert.equal(await marcada(), 'false', tecla);
  }
  // Space does not scroll the page; other keys keep their own action.
  const impedido = (tecla) =>
    caixa.evaluate((e, key) => {
      const ev = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
      e.dispatchEvent(ev);
      return ev.defaultPrevented;
    }, tecla);
  assert.equal(await impedido(' '), true);
  assert.equal(await impedido('Enter'), false);
  assert.equal(await caixa.locator('.cbox svg path').getAttribute('d'), 'M5 12l5 5L20 7');
  assert.deepEqual(falhas, []);
});

// The vault lock, on a fixed clock. The vault reaches the frame as it does in
// the program: the accounts screen's form opens it through the back end.
const VISTA = {
  caminho: 'C:\\Users\\ana\\AppData\\Roaming\\Tavrel System\\Tavrel Account Recovery\\cofre.tcofre',
  contas: [
    {
      id: '0123456789abcdef', provedor: 'google', nome_servico: null, apelido: 'Pessoal',
      ficha: { identificador: 'ana@example.com' }, checkup: {}, revisado_em: null, notas: '',
      criada_em: '2026-01-02T10:00:00', atualizada_em: '2026-01-02T10:00:00',
    },
  ],
  declaracao_em: '2026-01-02T10:00:00',
};
const MINUTO = 60_000;
const botao_trancar = (page) => page.locator('.tb-actions button.tb-btn:not([aria-label])');

async function com_cofre_aberto(extra = {}) {
  const aberta = await nav.abrir({
    relogio: '2026-03-10T09:00:00',
    ponte: { respostas: back_end({ cofre_abrir: VISTA, ...extra }) },
  });
  const { page, ponte } = aberta;
  await ponte.esperar('dados');
  await page.clock.pauseAt(new Date('2026-03-10T09:01:00'));
  await entrada(page, 1).click();
  await abrir_cofre(page);
  await page.mouse.move(5, 400);
  return aberta;
}

async function abrir_cofre(page) {
  await page.locator('#senha').fill('uma frase longa');
  await page.locator('#senha').press('Enter');
  await botao_trancar(page).waitFor();
}

// Still open after `ms` of page time with no use?
async function aberto_depois(page, ms) {
  await page.clock.runFor(ms);
  return (await botao_trancar(page).count()) === 1;
}

test('an open vault shows the lock button and the count; locking removes both and keeps the screen', async () => {
  const { page, ponte, falhas } = await com_cofre_aberto();
  assert.equal(await sub_contas(page), '\u20681\u2069 conta · cofre aberto');
  assert.equal(await botao_trancar(page).textContent(), 'Trancar o cofre');
  await botao_trancar(page).click();
  await ponte.esperar('cofre_fechar');
  assert.equal(await botao_trancar(page).count(), 0);
  assert.equal(await sub_contas(page), 'Cofre, ficha e check-up');
  assert.equal(await entrada(page, 1).getAttribute('aria-current'), 'page');
  assert.equal(await page.locator('#senha').count(), 1);
  assert.deepEqual(ponte.de('cofre_fechar'), [{ comando: 'cofre_fechar', args: {} }]);
  assert.deepEqual(falhas, []);
});

test('ten minutes without a pointer move or a key lock the vault; 9:59 does not', async () => {
  const { page, ponte, falhas } = await com_cofre_aberto();
  assert.equal(await aberto_depois(page, 10 * MINUTO - 1000), true);
  assert.equal(ponte.de('cofre_fechar').length, 0);
  assert.equal(await aberto_depois(page, 1000), false);
  assert.equal(ponte.de('cofre_fechar').length, 1);
  // Closed: no timer runs any more.
  assert.equal(await aberto_depois(page, 30 * MINUTO), false);
  assert.equal(ponte.de('cofre_fechar').length, 1);
  assert.deepEqual(falhas, []);
});

test('a pointer move or a key re-arms the ten minutes; the wheel does not', async () => {
  const { page, ponte } = await com_cofre_aberto();
  assert.equal(await aberto_depois(page, 10 * MINUTO - 1000), true);
  await page.mouse.move(200, 300);
  assert.equal(await aberto_depois(page, 10 * MINUTO - 1000), true);
  await page.keyboard.press('Shift');
  assert.equal(await aberto_depois(page, 10 * MINUTO - 1000), true);
  await page.mouse.wheel(0, 300);
  assert.equal(await aberto_depois(page, 1000), false);
  assert.equal(ponte.de('cofre_fechar').length, 1);
});

test('a reply that arrives after the lock does not bring the vault back', async () => {
  const adicionar = adiado();
  const { page, ponte, falhas } = await com_cofre_aberto({ conta_adicionar: adicionar });
  await page.getByRole('button', { name: 'Adicionar conta' }).click();
  await page.locator('#id').fill('ana.loja@example.com');
  await page.getByRole('button', { name: 'Guardar no cofre' }).click();
  await ponte.esperar('conta_adicionar');
  await botao_trancar(page).click();
  // Opened again before the late reply comes: the reply must not change it.
  await abrir_cofre(page);
  adicionar.soltar({ ...VISTA.contas[0], id: 'fedcba9876543210', apelido: 'Loja' });
  // The late reply was released before the language change was even sent;
  // by the time the new catalogue is asked for, it has had its turn.
  await lista_idiomas(page).selectOption('en');
  await ponte.esperar('dados', { vezes: 2 });
  await page.waitForTimeout(500);
  assert.equal(await sub_contas(page), '\u20681\u2069 account · vault open');
  assert.equal(await page.getByText('Loja', { exact: true }).count(), 0);
  assert.deepEqual(falhas, []);
});

// Horizontal middles of the title bar's parts.
const meios = (page) =>
  page.evaluate(() =>
    Object.fromEntries(
      ['.lockup', '.src-chip', '.tb-actions', '.winctl'].map((s) => {
        const r = document.querySelector(s).getBoundingClientRect();
        return [s, r.left + r.width / 2];
      }),
    ),
  );

test('in Arabic the page reads right to left and the title bar is mirrored', async () => {
  const ordem = (m) => Object.entries(m).sort((a, b) => a[1] - b[1]).map(([s]) => s);
  const { page: pt } = await nav.abrir();
  assert.deepEqual(ordem(await meios(pt)), ['.lockup', '.src-chip', '.tb-actions', '.winctl']);
  const { page, falhas } = await nav.abrir({ armazenamento: { idioma: 'ar' } });
  assert.deepEqual((await raiz(page)).dir, 'rtl');
  assert.deepEqual(ordem(await meios(page)), ['.winctl', '.tb-actions', '.src-chip', '.lockup']);
  // The rail stands at the start side: on the right.
  const rail = await page.locator('aside.rail').boundingBox();
  const palco = await page.locator('main.stage').boundingBox();
  assert.ok(rail.x > palco.x);
  assert.deepEqual(falhas, []);
});

test('walking the frame in demonstration mode: no policy violation, no console error', async () => {
  for (const [idioma, tema, contagem] of [
    ['pt-BR', 'light', '\u20682\u2069 contas · cofre aberto'],
    ['pt-BR', 'dark', '\u20682\u2069 contas · cofre aberto'],
    ['ar', 'dark', 'حسابان · الخزنة مفتوحة'],
    ['ar', 'light', 'حسابان · الخزنة مفتوحة'],
  ]) {
    const { page, falhas } = await nav.abrir({ armazenamento: { idioma }, tema });
    await page.locator('main.stage .wrap.lendo').waitFor({ state: 'detached' });
    await nav.foto(page, `moldura-guia-${idioma}-${tema}`);
    for (const n of [1, 2, 3, 0]) {
      await entrada(page, n).click();
      await page.locator('main.stage > section.screen').first().waitFor();
    }
    // The sample vault opens with its two sample accounts.
    await entrada(page, 1).click();
    await page.locator('#senha').fill('lima verde calma');
    await page.locator('#senha').press('Enter');
    await botao_trancar(page).waitFor();
    assert.equal(await sub_contas(page), contagem);
    await nav.foto(page, `moldura-contas-${idioma}-${tema}`);
    await page.locator('.tb-actions button[aria-label]').click();
    await lista_idiomas(page).selectOption(idioma === 'ar' ? 'ja' : 'en');
    await botao_trancar(page).click();
    assert.equal(await botao_trancar(page).count(), 0);
    assert.deepEqual(falhas, [], `${idioma} ${tema}`);
  }
});
