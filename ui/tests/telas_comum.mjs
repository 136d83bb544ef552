// What the browser tests of the guide, the hacked-account checklist and the
// proof search share: the expected texts, read from the same Fluent resources
// the page carries; a catalogue reply built from the embedded catalogue; and
// the way to a screen through the side menu.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { FluentBundle, FluentResource } from '@fluent/bundle';
import { RAIZ } from './apoio/paginas.mjs';
import { SOBRE } from './dados/sobre.mjs';

const LOCALES = { 'pt-BR': 'pt-BR', en: 'en-US', ar: 'ar-u-nu-latn' };
const pacotes = new Map();

function pacote(codigo) {
  if (!pacotes.has(codigo)) {
    const b = new FluentBundle(LOCALES[codigo] ?? codigo);
    for (const arquivo of [
      join(RAIZ, 'ui', 'locales', codigo, 'contas-telas.ftl'),
      join(RAIZ, 'contas', 'locales', codigo, 'contas.ftl'),
    ]) {
      b.addResource(new FluentResource(readFileSync(arquivo, 'utf8')));
    }
    pacotes.set(codigo, b);
  }
  return pacotes.get(codigo);
}

// A message as the screens show it (isolation marks around placeables).
export function frase(codigo, id, args) {
  const b = pacote(codigo);
  const m = b.getMessage(id);
  if (!m?.value) throw new Error(`no message ${id} in ${codigo}`);
  return b.formatPattern(m.value, args);
}

// A count phrase: $n picks the variant, $qtd is the number as written.
export const contagem = (codigo, id, n, qtd = String(n)) => frase(codigo, id, { n, qtd });

export const CATALOGO = JSON.parse(readFileSync(join(RAIZ, 'contas', 'provedores.json'), 'utf8'));

// Sheet fields as the back end lists them; two of them secret.
export const CAMPOS = [
  'identificador', 'senha_antiga', 'telefone_recuperacao', 'email_recuperacao', 'data_criacao',
  'dispositivo_habitual', 'local_habitual', 'codigos_backup', 'chave_recuperacao',
  'contato_recuperacao', 'nome_cadastro', 'assuntos_emails', 'contatos_frequentes', 'compras',
  'email_cadastro_original', 'numero_chip', 'selfie_video', 'documento', 'protocolo',
].map((id) => ({
  id,
  titulo: `Campo ${id}`,
  ajuda: `Ajuda de ${id}`,
  secreto: ['senha_antiga', 'codigos_backup', 'chave_recuperacao'].includes(id),
  so_lembrete: ['selfie_video', 'documento'].includes(id),
}));

// The `dados` reply over the embedded catalogue, with texts that name where
// they come from: steps "<id> <situation> <n>", tips "<id> dica <n>". The
// number of steps differs per situation so that a mix-up shows.
export function dados_falsos({ provedores = CATALOGO.provedores, mudar } = {}) {
  const lista = provedores.map((p) => {
    const passos = {};
    ['senha', 'dois_fatores', 'invadida'].forEach((s, i) => {
      passos[s] = Array.from({ length: 2 + i }, (_, n) => `${p.id} ${s} ${n + 1}`);
    });
    const r = {
      ...p,
      inclui: `Inclui ${p.nome}`,
      passos,
      dicas: p.id === 'steam' ? [] : [`${p.id} dica 1`, `${p.id} dica 2`],
      prazo: `prazo de ${p.id}`,
    };
    return mudar ? mudar(r) : r;
  });
  return { provedores: lista, campos: CAMPOS, itens: [] };
}

// The answers a fake back end needs for the frame to start.
export function respostas_base(extra = {}) {
  return {
    sobre: SOBRE,
    dados: dados_falsos(),
    definir_idioma: (args) => args.codigo,
    ...extra,
  };
}

const ORDEM_MENU = { guia: 0, contas: 1, provas: 2, invadida: 3 };

// Opens a screen through the side menu and waits for it.
export async function ir_para(page, tela) {
  await page.locator('.rail .nav-b').nth(ORDEM_MENU[tela]).click();
  await page.locator('.stage .screen .h1').first().waitFor();
}

// In demonstration mode: the proof search for the sample address in the
// sample folders, until its findings are listed.
export async function buscar_exemplo(page) {
  await ir_para(page, 'provas');
  await page.fill('#termos', 'ana.prado@gmail.com');
  await page.click('.card .acoes .btn-outline');
  await page.locator('.lista .linha .mono').nth(1).waitFor();
  await page.click('.foot .end .btn-primary');
  await page.locator('.itens .item').nth(3).waitFor({ timeout: 10000 });
}

// The visible text of a locator with the isolation marks left in.
export const texto = (locator) => locator.evaluate((e) => e.textContent);

// Whether an icon's class list names this glyph.
export const glifo = (classes, nome) => (classes ?? '').split(/\s+/).includes(`lucide-${nome}`);

// Screenshots of the page as it stands, in the light and the dark theme,
// switched by the title bar's theme button as a person does.
export async function fotos(nav, page, nome) {
  for (const [tema, escuro] of [['claro', false], ['escuro', true]]) {
    const agora = await page.evaluate(() => document.documentElement.classList.contains('dark'));
    if (agora !== escuro) {
      await page.locator('.tb-actions .tb-btn').last().click();
      await page.waitForFunction((e) => document.documentElement.classList.contains('dark') === e, escuro);
    }
    await nav.foto(page, `${nome}-${tema}`);
  }
}
