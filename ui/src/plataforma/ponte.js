// The window's script bridge. The program puts it on the page before any of
// the page's scripts run, and only on its own pages; in an ordinary browser it
// is absent.
const ponte = typeof window !== 'undefined' ? window.__TAVREL__ : undefined;

export const NA_JANELA = Boolean(ponte);

// Calls a command of the back end with one argument object. Settles with the
// reply; a refusal arrives unchanged (an object tagged by "erro", or a text).
export function invoke(comando, args = {}) {
  return ponte.invoke(comando, args);
}

// Subscribes to a named event; the handler receives { event, payload }.
// Settles with a function that ends the subscription.
export function listen(evento, handler) {
  return ponte.listen(evento, handler);
}

// One of the window's own operations (module and name), as the window's
// permissions allow them.
export function operacao(modulo, nome, args = {}) {
  return ponte.operacao(modulo, nome, args);
}

// The window and dialog interfaces are fetched the first time they are needed.
export const carregarJanela = () => import('./janela.js');
export const carregarDialogo = () => import('./dialogo.js');
