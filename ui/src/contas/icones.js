// The icon of each catalogue category; any other category draws "key-round".
export const ICONES_CATEGORIA = {
  email: 'mail',
  aparelho: 'smartphone',
  mensagens: 'message-circle',
  rede: 'users',
  jogos: 'gamepad-2',
  governo: 'landmark',
};
