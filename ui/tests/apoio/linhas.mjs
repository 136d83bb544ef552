// Where lines break in Japanese, read in the page (Chromium or the real
// window) and judged here against BudouX's phrases of the same text.
import { Parser, jaModel } from 'budoux';

const frases = new Parser(jaModel);

// For each element: its text and the places in it where a new line starts
// (in characters from its start), read from where the characters are drawn.
export function inicios_de_linha(seletor) {
  return [...document.querySelectorAll(seletor)].map((e) => {
    const inicios = [];
    let pos = 0;
    let topo = null;
    const andar = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
    for (let no = andar.nextNode(); no; no = andar.nextNode()) {
      for (let i = 0; i < no.data.length; i++, pos++) {
        if (/\s/.test(no.data[i])) continue;
        const r = document.createRange();
        r.setStart(no, i);
        r.setEnd(no, i + 1);
        const caixa = r.getBoundingClientRect();
        if (topo !== null && caixa.top > topo + 4) inicios.push(pos);
        topo = caixa.top;
      }
    }
    return { texto: e.textContent, inicios };
  });
}

// The line starts that fall inside a phrase, shown as "before|after".
export function quebras_dentro_de_palavra(lidos) {
  const erradas = [];
  for (const { texto, inicios } of lidos) {
    const limites = new Set([0]);
    let n = 0;
    for (const f of frases.parse(texto)) limites.add((n += f.length));
    for (const i of inicios) {
      if (!limites.has(i) && !/\s/.test(texto[i - 1])) erradas.push(`${texto.slice(0, i)}|${texto.slice(i)}`);
    }
  }
  return erradas;
}
