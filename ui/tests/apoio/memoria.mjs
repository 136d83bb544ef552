// What of a list of texts the page still holds: in its document (text,
// attributes and the values of its fields) and anywhere reachable from the
// rendering library's tree, walked from the root element: every component's
// state and properties, the spare copy of each kept for the next render, and
// whatever these hold in turn.
//
// `achar_segredos` runs inside the page (Playwright's page.evaluate or
// WebDriver's executeScript, which send its source): it may use nothing from
// this module. It answers one line per find: where, and which text.
export function achar_segredos(segredos) {
  const achados = [];
  const olhar = (texto, onde) => {
    for (const s of segredos) if (texto.includes(s)) achados.push(`${onde}: ${s}`);
  };

  olhar(document.documentElement.outerHTML, 'document');
  for (const campo of document.querySelectorAll('input, textarea, select')) {
    olhar(campo.value, `field #${campo.id}`);
  }

  const raiz = document.getElementById('root');
  const chave = Object.keys(raiz).find((k) => k.startsWith('__reactContainer$'));
  if (!chave) return ['no rendering root on #root'];
  const vistos = new Set();
  const pilha = [[raiz[chave], 'root']];
  let passos = 0;
  while (pilha.length > 0) {
    const [valor, onde] = pilha.pop();
    if (typeof valor === 'string') {
      olhar(valor, onde);
      continue;
    }
    if (valor === null || typeof valor !== 'object' || vistos.has(valor)) continue;
    vistos.add(valor);
    passos += 1;
    // The document itself was read above; its nodes lead everywhere else.
    if (valor instanceof Node || valor === window) continue;
    const curto = onde.length > 300 ? `…${onde.slice(-300)}` : onde;
    if (valor instanceof Map) {
      for (const [k, v] of valor) pilha.push([k, `${curto}<key>`], [v, `${curto}<value>`]);
      continue;
    }
    if (valor instanceof Set) {
      for (const v of valor) pilha.push([v, `${curto}<item>`]);
      continue;
    }
    for (const k of Object.getOwnPropertyNames(valor)) {
      let v;
      try {
        v = valor[k];
      } catch {
        continue;
      }
      pilha.push([v, `${curto}.${k}`]);
    }
  }
  if (passos < 100) achados.push(`only ${passos} objects reached: the walk lost its way`);
  return achados;
}
