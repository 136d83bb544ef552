// The demonstration's copy of the embedded service catalogue, served to the
// page as the module "virtual:catalogo-exemplo": read from the catalogue file
// itself when the page is built, so that the two never differ.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

export const ARQUIVO_CATALOGO = fileURLToPath(new URL('../contas/provedores.json', import.meta.url));

const MODULO = 'virtual:catalogo-exemplo';
const CAMPOS_PROVEDOR = ['id', 'nome', 'categoria', 'dominios', 'links', 'pede', 'prevencao'];

// Only the fields the screens read, in the catalogue's own order (services
// and link kinds alike).
export function catalogo_exemplo() {
  const catalogo = JSON.parse(readFileSync(ARQUIVO_CATALOGO, 'utf8'));
  const provedores = catalogo.provedores.map((p) =>
    Object.fromEntries(
      CAMPOS_PROVEDOR.map((campo) => {
        if (!(campo in p)) throw new Error(`${ARQUIVO_CATALOGO}: ${p.id} has no "${campo}"`);
        return [campo, p[campo]];
      }),
    ),
  );
  return { versao: catalogo.versao, provedores };
}

export function catalogo_exemplo_plugin() {
  return {
    name: 'tavrel-catalogo-exemplo',
    resolveId(id) {
      return id === MODULO ? `\0${MODULO}` : null;
    },
    load(id) {
      if (id !== `\0${MODULO}`) return null;
      this.addWatchFile(ARQUIVO_CATALOGO);
      return `export const CATALOGO_EXEMPLO = ${JSON.stringify(catalogo_exemplo())};\n`;
    },
  };
}
