export { ITENS_MENU, TEMPO_TRANCAR } from './constantes.js';

const CHAVE_TEMA = 'tema';

// The stored theme, or null (follow the system) for anything else, nothing
// stored, or a storage that fails.
export function ler_tema() {
  try {
    const tema = window.localStorage.getItem(CHAVE_TEMA);
    return tema === 'claro' || tema === 'escuro' ? tema : null;
  } catch {
    return null;
  }
}

export function guardar_tema(tema) {
  try {
    window.localStorage.setItem(CHAVE_TEMA, tema);
  } catch {
    // a storage that cannot be written keeps the choice for this page only
  }
}

export const escuro_do_sistema = () => window.matchMedia('(prefers-color-scheme: dark)').matches;

// The dark look, worked out anew at each render.
export const tema_escuro = (tema) => tema === 'escuro' || (tema === null && escuro_do_sistema());

export function aplicar_tema(escuro) {
  const raiz = document.documentElement.classList;
  raiz.toggle('dark', escuro);
  raiz.toggle('light', !escuro);
}
