// The screens' languages: which one is current, its texts and how dates and
// numbers are written in it. Separate from the back end's language, which the
// frame keeps in step with `definir_idioma`.
import { FluentBundle, FluentResource } from '@fluent/bundle';

// The languages of the language list, in its order, with their native names.
export const IDIOMAS = Object.freeze(
  [
    ['pt-BR', 'Português (Brasil)'],
    ['pt-PT', 'Português (Portugal)'],
    ['en', 'English'],
    ['es', 'Español'],
    ['fr', 'Français'],
    ['de', 'Deutsch'],
    ['it', 'Italiano'],
    ['ja', '日本語'],
    ['ar', 'العربية'],
  ].map(([codigo, nome]) => Object.freeze({ codigo, nome })),
);

// The locale of each language: plural rules, numbers and dates.
export const LOCALE_FORMATO = Object.freeze({
  'pt-BR': 'pt-BR',
  'pt-PT': 'pt-PT',
  en: 'en-US',
  es: 'es',
  fr: 'fr',
  de: 'de',
  it: 'it',
  ja: 'ja',
  ar: 'ar-u-nu-latn',
});

const PADRAO = 'pt-BR';
const CHAVE_ARMAZENADA = 'idioma';
const PRIMARIOS = new Set(['en', 'es', 'fr', 'de', 'it', 'ja', 'ar']);
const REGIOES_PT_PT = new Set(['pt', 'ao', 'mz', 'cv', 'gw', 'st', 'tl']);

// Each language's three resources, in the order they enter its bundle: the
// screens' texts, then the engine's and the catalogue's, the same files the
// back end compiles in. A language whose screens' file is not written yet
// simply has none, and its lookups fall back to Portuguese.
const RECURSOS = [
  import.meta.glob('../../locales/*/contas-telas.ftl', { eager: true, query: '?raw', import: 'default' }),
  import.meta.glob('../../../contas/locales/*/contas.ftl', { eager: true, query: '?raw', import: 'default' }),
  import.meta.glob('../../../contas/locales/*/catalogo.ftl', { eager: true, query: '?raw', import: 'default' }),
];

function textos_de(codigo) {
  const pasta = `/${codigo}/`;
  return RECURSOS.flatMap((arquivos) =>
    Object.entries(arquivos)
      .filter(([caminho]) => caminho.includes(pasta))
      .map(([, texto]) => texto),
  );
}

let atual = PADRAO;
const bundles = new Map();

// Any language text to one of the nine codes, by the back end's rules.
export function normalizar_idioma(texto) {
  const partes = String(texto ?? '').trim().replaceAll('_', '-').toLowerCase().split('-');
  const [primario, regiao = ''] = partes;
  if (primario === 'pt') return REGIOES_PT_PT.has(regiao) ? 'pt-PT' : 'pt-BR';
  if (PRIMARIOS.has(primario)) return primario;
  return primario ? 'en' : PADRAO;
}

// The stored choice when there is one, else the browser's language.
export function idioma_inicial() {
  let guardado = null;
  try {
    guardado = window.localStorage.getItem(CHAVE_ARMAZENADA);
  } catch {
    // no local storage: the browser's language decides
  }
  if (guardado) return normalizar_idioma(guardado);
  return normalizar_idioma(navigator.language ?? '');
}

export function idioma_atual() {
  return atual;
}

// A title closed as a sentence of the current language: Japanese closes with
// its own full stop, the others with "."; a title that already ends a
// sentence ("Did you lose money?") stays as it is.
const FIM_DE_FRASE = /[.!?…。！？؟]$/u;
const PONTO_FINAL = Object.freeze({ ja: '。' });

export function com_ponto(titulo) {
  if (FIM_DE_FRASE.test(titulo)) return titulo;
  return `${titulo}${PONTO_FINAL[atual] ?? '.'}`;
}

// What stands between two sentences of the current language: Japanese writes
// no space after its full stop.
const ENTRE_FRASES = Object.freeze({ ja: '' });

export function entre_frases() {
  return ENTRE_FRASES[atual] ?? ' ';
}

// Makes `codigo` current and marks the document with it; stores it only when
// the person chose it (guardar).
export function aplicar_idioma(codigo, guardar) {
  atual = codigo;
  const raiz = document.documentElement;
  raiz.setAttribute('lang', codigo);
  raiz.setAttribute('dir', codigo === 'ar' ? 'rtl' : 'ltr');
  if (guardar) {
    try {
      window.localStorage.setItem(CHAVE_ARMAZENADA, codigo);
    } catch {
      // not stored; the language still applies
    }
  }
}

// The language's bundle, built on first use and kept while the page lives.
export function frases_do_idioma(codigo) {
  let bundle = bundles.get(codigo);
  if (bundle) return bundle;
  bundle = new FluentBundle(LOCALE_FORMATO[codigo], { useIsolating: true });
  const erros = textos_de(codigo).flatMap((texto) => bundle.addResource(new FluentResource(texto)));
  if (erros.length > 0) console.error(`locales/${codigo}`, erros);
  bundles.set(codigo, bundle);
  return bundle;
}

// The text of a message in the current language, else in Portuguese, else
// the id itself.
export function traduzir(id, args) {
  for (const codigo of [atual, PADRAO]) {
    const bundle = frases_do_idioma(codigo);
    const mensagem = bundle.getMessage(id);
    if (mensagem?.value) return bundle.formatPattern(mensagem.value, args ?? null, []);
  }
  return id;
}

// Whether the Portuguese texts have the message (numbered steps are counted
// with it, so every language shows as many).
export function tem_frase(id) {
  return frases_do_idioma(PADRAO).hasMessage(id);
}

// The day of a "YYYY-MM-DD..." text, at noon local time; null when those ten
// characters name no day of the calendar (a 31 February is not 3 March).
function dia_de(texto) {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(texto.slice(0, 10));
  if (!m) return null;
  const [ano, mes, dia] = m.slice(1).map(Number);
  const data = new Date(2000, 0, 1, 12);
  data.setFullYear(ano, mes - 1, dia);
  const existe = data.getFullYear() === ano && data.getMonth() === mes - 1 && data.getDate() === dia;
  return existe ? data : null;
}

// A date or date-time text as the day in the current language; a text that
// is no date comes back unchanged.
export function formatar_data(texto) {
  if (!texto) return '';
  const data = dia_de(String(texto));
  if (!data) return texto;
  return new Intl.DateTimeFormat(LOCALE_FORMATO[atual], {
    day: '2-digit',
    month: '2-digit',
    year: 'numeric',
  }).format(data);
}

export function formatar_numero(n) {
  return new Intl.NumberFormat(LOCALE_FORMATO[atual]).format(n);
}
