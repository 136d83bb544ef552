// The demonstration's catalogue reply against the back end's own, in every
// language: the real commands run in `ponte_teste` (TAVREL_PONTE_TESTE names
// it; CTest passes the one of its build), the demonstration in the browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { usar_navegador } from './apoio/navegador.mjs';
import { RAIZ } from './apoio/paginas.mjs';

const IDIOMAS = ['pt-BR', 'pt-PT', 'en', 'es', 'fr', 'de', 'it', 'ja', 'ar'];

const nav = usar_navegador();

function ponte_teste() {
  const caminho = process.env.TAVREL_PONTE_TESTE ?? join(RAIZ, 'build', 'tools', 'ponte_teste', 'ponte_teste');
  if (!existsSync(caminho)) {
    throw new Error(`${caminho} is not built: build the C++ tree or set TAVREL_PONTE_TESTE`);
  }
  return caminho;
}

// { code: the back end's `dados` reply after `definir_idioma` with that code }.
async function dados_do_back_end() {
  const entrada = IDIOMAS.flatMap((codigo, k) => [
    JSON.stringify({ id: 2 * k, comando: 'definir_idioma', args: { codigo } }),
    JSON.stringify({ id: 2 * k + 1, comando: 'dados', args: {} }),
  ]).join('\n');
  const filho = promisify(execFile)(ponte_teste(), [], { maxBuffer: 64 << 20 });
  filho.child.stdin.end(`${entrada}\n`);
  const { stdout } = await filho;
  const respostas = new Map(stdout.trim().split('\n').map((l) => JSON.parse(l)).map((r) => [r.id, r]));
  return Object.fromEntries(
    IDIOMAS.map((codigo, k) => {
      assert.deepEqual(respostas.get(2 * k), { id: 2 * k, ok: codigo });
      return [codigo, respostas.get(2 * k + 1).ok];
    }),
  );
}

test('the demonstration answers `dados` as the back end does, in all nine languages', async () => {
  const [back_end, { page, falhas }] = await Promise.all([
    dados_do_back_end(),
    nav.abrir({ pagina_teste: 'comandos' }),
  ]);
  const demonstracao = await page.evaluate(
    async (codigos) => {
      const r = {};
      for (const c of codigos) {
        window.idioma.aplicar_idioma(c, false);
        r[c] = await window.comandos.dados();
      }
      return r;
    },
    IDIOMAS,
  );
  for (const codigo of IDIOMAS) {
    // Compared as JSON values: the back end writes the link kinds in key
    // order, the demonstration in the catalogue's.
    assert.deepEqual(demonstracao[codigo], back_end[codigo], codigo);
  }
  // The comparison is no comparison of two empty lists.
  assert.equal(back_end.ar.provedores.length, 12);
  assert.equal(back_end.ar.campos.length, 19);
  assert.equal(back_end.ar.itens.length, 14);
  assert.notDeepEqual(demonstracao.ja.itens, demonstracao.en.itens);
  assert.deepEqual(falhas, []);
});
