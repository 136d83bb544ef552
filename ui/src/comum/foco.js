import { useEffect, useRef } from 'react';

// Until the person first moves the focus, a page that appears leaves it where
// the browser put it at start.
let movido = false;
document.addEventListener(
  'focusin',
  () => {
    movido = true;
  },
  { capture: true, once: true },
);

// The focus fell to the page's body: its control was removed, or disabled
// (the browser lets a disabled control go a moment later).
export function foco_perdido() {
  const ativo = document.activeElement;
  return movido && (!ativo || ativo === document.body || !ativo.isConnected || ativo.disabled === true);
}

const focavel = (e) => e != null && e.isConnected && e.disabled !== true;

// Hands the focus to the first of `elementos` that can take it, and else to
// the title of what the stage shows.
export function devolver_foco(...elementos) {
  const destino = [...elementos, document.querySelector('.stage [data-titulo]')].find(focavel);
  destino?.focus({ preventScroll: true });
}

// A title that takes the focus when its page appears in place of the control
// that had it. Give the element tabIndex -1 and data-titulo.
export function useTituloComFoco() {
  const titulo = useRef(null);
  useEffect(() => {
    if (foco_perdido()) titulo.current?.focus({ preventScroll: true });
  }, []);
  return titulo;
}
