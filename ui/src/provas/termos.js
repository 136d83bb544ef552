// Pure helpers of the proof search screen: the terms box and the folder list.

// Line feeds, commas and semicolons separate terms; a run of them counts once.
const SEPARADORES = /[\n,;]+/;

// The terms as the search receives them: trimmed, empty pieces dropped, order
// and repeats kept. Lengths are the search's business (it answers "sem_termos").
export function separar_termos(texto) {
  return texto
    .split(SEPARADORES)
    .map((termo) => termo.trim())
    .filter((termo) => termo !== '');
}

// The identifiers of the open vault's accounts, one per line, in vault order.
export function termos_iniciais(cofre) {
  if (!cofre || !Array.isArray(cofre.contas)) return '';
  return cofre.contas
    .map((conta) => conta?.ficha?.identificador)
    .filter((id) => typeof id === 'string' && id !== '')
    .join('\n');
}

// The folder list a screen starts with: the documents folder, when known.
export function pastas_iniciais(sobre) {
  const documentos = sobre?.documentos;
  return typeof documentos === 'string' && documentos !== '' ? [documentos] : [];
}

// Appends the chosen folders in their order, each only once.
export function acrescentar_pastas(lista, escolhidas) {
  const nova = [...lista];
  for (const pasta of escolhidas) {
    if (typeof pasta === 'string' && pasta !== '' && !nova.includes(pasta)) nova.push(pasta);
  }
  return nova;
}
