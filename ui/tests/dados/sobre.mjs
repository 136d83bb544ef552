// The back end's `sobre` reply the screens' tests start from: no vault yet at
// the default place, and the version of this tree's catalogue.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { RAIZ } from '../apoio/paginas.mjs';

const { versao } = JSON.parse(readFileSync(join(RAIZ, 'contas', 'provedores.json'), 'utf8'));

export const SOBRE = {
  versao: '0.1.1',
  catalogo_versao: versao,
  cofre_padrao: '/home/ana/.config/Tavrel System/Tavrel Account Recovery/cofre.tcofre',
  cofre_existe: false,
  documentos: '/home/ana/Documentos',
};

// The same with a vault at the default place.
export const SOBRE_COM_COFRE = { ...SOBRE, cofre_existe: true };
