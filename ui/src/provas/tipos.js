// Each kind of finding: the key of its text and the glyph of the list.
export const TIPOS_ACHADO = {
  boas_vindas: { chave: 'tipo-boas-vindas', icone: 'mail' },
  recibo: { chave: 'tipo-recibo', icone: 'badge-check' },
  seguranca: { chave: 'tipo-seguranca', icone: 'mail' },
  mensagem: { chave: 'tipo-mensagem', icone: 'mail' },
  arquivo: { chave: 'tipo-arquivo', icone: 'file-text' },
};

// What the search reports at most; the cut note names the same number.
export const LIMITE_ACHADOS = 500;

export function icone_do_tipo(tipo) {
  return Object.hasOwn(TIPOS_ACHADO, tipo) ? TIPOS_ACHADO[tipo].icone : 'mail';
}
