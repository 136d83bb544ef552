// The automatic lock's delay: ten minutes without a pointer move or a key.
export const TEMPO_TRANCAR = 600_000;

// The side menu's entries, in order.
export const ITENS_MENU = [
  { id: 'guia', titulo: 'nav-guia', sub: 'nav-guia-sub', icone: 'life-buoy' },
  { id: 'contas', titulo: 'nav-contas', sub: 'nav-contas-sub', icone: 'lock' },
  { id: 'provas', titulo: 'nav-provas', sub: 'nav-provas-sub', icone: 'file-search' },
  { id: 'invadida', titulo: 'nav-invadida', sub: 'nav-invadida-sub', icone: 'shield-alert' },
];
