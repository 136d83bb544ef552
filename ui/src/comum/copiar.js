// Copies a text to the clipboard and says whether it got there. The page's
// clipboard interface is tried first; where it is missing or refuses (a web
// view that turns down permission requests), the copy command of the editing
// interface, run on the element's selected text, still works during the click.
export async function copiar_texto(texto, elemento) {
  try {
    if (navigator.clipboard?.writeText) {
      await navigator.clipboard.writeText(texto);
      return true;
    }
  } catch {
    // fall through to the copy command
  }
  return copiar_selecao(texto, elemento);
}

// Selects the element's text, so that whatever happens the person can copy
// it by hand, and asks for a copy of exactly `texto`.
export function copiar_selecao(texto, elemento) {
  selecionar(elemento);
  let escrito = false;
  const ao_copiar = (evento) => {
    if (!evento.clipboardData) return;
    evento.clipboardData.setData('text/plain', texto);
    evento.preventDefault();
    escrito = true;
  };
  document.addEventListener('copy', ao_copiar);
  let aceito = false;
  try {
    aceito = document.execCommand('copy');
  } catch {
    aceito = false;
  } finally {
    document.removeEventListener('copy', ao_copiar);
  }
  return aceito && escrito;
}

export function selecionar(elemento) {
  const selecao = window.getSelection();
  if (!elemento || !selecao) return;
  const faixa = document.createRange();
  faixa.selectNodeContents(elemento);
  selecao.removeAllRanges();
  selecao.addRange(faixa);
}
