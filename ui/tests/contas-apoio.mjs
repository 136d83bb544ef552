// What the accounts screen's tests share: the `dados` reply in English built
// from the engine's own texts and catalogue, sample accounts, and the path
// from the start page to an open vault through the fake back end.
import { readFileSync } from 'node:fs';
import { FluentBundle, FluentResource } from '@fluent/bundle';
import { CAMPOS as CAMPOS_FICHA, CATALOGO, frase } from './telas_comum.mjs';
import { SOBRE_COM_COFRE } from './dados/sobre.mjs';

const ler = (caminho) => readFileSync(new URL(`../../${caminho}`, import.meta.url), 'utf8');

// The catalogue's own English texts: service descriptions, field and item titles.
const bundle = new FluentBundle('en-US', { useIsolating: false });
bundle.addResource(new FluentResource(ler('contas/locales/en/catalogo.ftl')));
const texto = (id) => bundle.formatPattern(bundle.getMessage(id).value);

export const CAMPOS = CAMPOS_FICHA.map((c) => c.id);
const ITENS = [
  'dois_fatores', 'telefone', 'email_recuperacao', 'codigos', 'chave_acesso',
  'chave_recuperacao', 'contato_recuperacao', 'revisar_dispositivos', 'senha_unica',
  'email_seguro', 'contato_heranca', 'pin_whatsapp', 'pin_chip', 'backup_conversas',
];
const chave = (prefixo, id) => `${prefixo}-${id.replaceAll('_', '-')}`;

export const DADOS = {
  provedores: CATALOGO.provedores.map((p) => ({
    ...p,
    inclui: texto(`prov-${p.id}-inclui`),
    passos: { senha: [], dois_fatores: [], invadida: [] },
    dicas: [],
    prazo: texto(`prov-${p.id}-prazo`),
  })),
  campos: CAMPOS_FICHA.map((c) => ({
    ...c,
    titulo: texto(chave('campo', c.id)),
    ajuda: texto(`${chave('campo', c.id)}-ajuda`),
  })),
  itens: ITENS.map((id) => ({
    id,
    titulo: texto(chave('item', id)),
    por_que: texto(`${chave('item', id)}-por-que`),
  })),
};
export const titulo_campo = (id) => DADOS.campos.find((c) => c.id === id).titulo;
export const titulo_item = (id) => DADOS.itens.find((c) => c.id === id).titulo;
export const provedor = (id) => DADOS.provedores.find((p) => p.id === id);

export function conta(campos) {
  return {
    id: '00000000000000a1',
    provedor: 'google',
    nome_servico: null,
    apelido: 'Personal Gmail',
    ficha: { identificador: 'ana.prado@gmail.com' },
    checkup: {},
    revisado_em: null,
    notas: '',
    criada_em: '2026-01-10T10:00:00',
    atualizada_em: '2026-01-10T10:00:00',
    ...campos,
  };
}

export const vista = (contas = []) => ({
  caminho: SOBRE_COM_COFRE.cofre_padrao,
  contas,
  declaracao_em: '2026-01-10T10:00:00',
});

// The fake back end's table for a screen in English with a vault at the
// default place; `mais` adds or replaces answers.
export function respostas(mais = {}) {
  return { sobre: SOBRE_COM_COFRE, dados: DADOS, definir_idioma: 'en', cofre_fechar: null, ...mais };
}

// From the start page to the accounts screen (the vault form).
export async function ir_para_contas(page) {
  await page.getByRole('button', { name: /My accounts/ }).click();
}

// From the start page to an open vault; `cofre_abrir` must be answered.
export async function abrir_cofre(page, senha = 'lima verde calma') {
  await ir_para_contas(page);
  await page.locator('#senha').fill(senha);
  await page.getByRole('button', { name: 'Open', exact: true }).click();
  await page.locator('.contas-grid').waitFor();
}

// The account pane's controls by their visible names.
export const pane = (page) => page.locator('.contas-det');

// The screens' texts isolate their placeables (U+2066 to U+2069); the tests
// compare the words.
export const sem_isolar = (t) => (t ?? '').replace(/[\u2066-\u2069]/g, '');

// Waits until the element's text (without isolation marks) is `esperado`, or
// matches it when it is a regular expression; fails after `tempo` ms with
// what it found.
export async function esperar_texto(locator, esperado, tempo = 5000) {
  const fim = Date.now() + tempo;
  let visto;
  for (;;) {
    visto = sem_isolar(await locator.first().textContent({ timeout: 1000 }).catch(() => null));
    const ok = esperado instanceof RegExp ? esperado.test(visto) : visto === esperado;
    if (ok) return visto;
    if (Date.now() > fim) throw new Error(`expected ${JSON.stringify(String(esperado))}, found ${JSON.stringify(visto)}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// The English text of the screens, without isolation marks.
export const en = (id, args) => sem_isolar(frase('en', id, args));
