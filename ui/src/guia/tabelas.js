// The guide's fixed tables: the icon of each catalogue category, the three
// situations, and which official links each situation offers, in button order.

export const ICONES_CATEGORIA = {
  email: 'mail',
  aparelho: 'smartphone',
  mensagens: 'message-circle',
  rede: 'users',
  jogos: 'gamepad-2',
  governo: 'landmark',
};

export function icone_categoria(categoria) {
  return Object.hasOwn(ICONES_CATEGORIA, categoria) ? ICONES_CATEGORIA[categoria] : 'key-round';
}

// The id is the key of the service's steps.
export const SITUACOES = [
  { id: 'senha', titulo: 'sit-senha', sub: 'sit-senha-sub' },
  { id: 'dois_fatores', titulo: 'sit-dois-fatores', sub: 'sit-dois-fatores-sub' },
  { id: 'invadida', titulo: 'sit-invadida', sub: 'sit-invadida-sub' },
];

// The same link kind may read differently per situation.
export const LINKS_SITUACAO = {
  senha: [
    ['recuperar', 'papel-abrir-recuperacao'],
    ['formulario', 'papel-formulario'],
    ['ajuda_recuperar', 'papel-ajuda'],
    ['espera', 'papel-espera'],
    ['dicas', 'papel-dicas'],
  ],
  dois_fatores: [
    ['dois_fatores', 'papel-ajuda-dois-fatores'],
    ['codigos', 'papel-codigos'],
    ['chave_recuperacao', 'papel-chave'],
    ['recuperar', 'papel-recuperacao'],
  ],
  invadida: [
    ['invadida', 'papel-abrir-invadida'],
    ['ajuda_invadida', 'papel-ajuda'],
    ['recuperar', 'papel-recuperacao'],
    ['formulario', 'papel-formulario'],
    ['seguranca', 'papel-seguranca'],
    ['contato', 'papel-contato'],
  ],
};

// The buttons of a service in a situation: the entries whose link the
// service has, each with its kind, text key and address.
export function links_da_situacao(provedor, situacao) {
  const links = provedor.links ?? {};
  return (LINKS_SITUACAO[situacao] ?? [])
    .filter(([tipo]) => typeof links[tipo] === 'string' && links[tipo] !== '')
    .map(([tipo, chave]) => ({ tipo, chave, url: links[tipo] }));
}
