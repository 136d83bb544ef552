import { Parser, jaModel } from 'budoux';
import { idioma_atual } from './idioma.js';

// Japanese writes no spaces, and a browser may break a line inside any word,
// leaving one character of it alone on the next line. In Japanese a text
// shown by `Frase` breaks only between its phrases (found by BudouX's model),
// each <wbr> a place to break; the stylesheet keeps the rest together. A
// phrase longer than its line still breaks where it must.
let parser = null;
const cache = new Map();

export function frases_ja(texto) {
  if (!cache.has(texto)) {
    parser ??= new Parser(jaModel);
    cache.set(texto, parser.parse(texto));
  }
  return cache.get(texto);
}

export function Frase({ children }) {
  if (typeof children !== 'string' || idioma_atual() !== 'ja') return children;
  const partes = frases_ja(children);
  return (
    <span className="frase">
      {partes.flatMap((parte, i) => (i === 0 ? [parte] : [<wbr key={i} />, parte]))}
    </span>
  );
}
