import { readFileSync } from 'node:fs';
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { catalogo_exemplo_plugin } from './catalogo_exemplo.mjs';

// The product site's base address comes from the build (CMake's TAVREL_SITE,
// which the shell's link check uses too); a build by hand takes CMake's
// default, so the two never disagree.
function endereco_site() {
  if (process.env.TAVREL_SITE) return process.env.TAVREL_SITE;
  const cmake = readFileSync(new URL('../CMakeLists.txt', import.meta.url), 'utf8');
  const m = /set\(TAVREL_SITE\s+"([^"]*)"\s+CACHE/.exec(cmake);
  if (!m) throw new Error('CMakeLists.txt sets no TAVREL_SITE');
  return m[1];
}

// The product's version is CMake's project version, written once there; the
// build passes it, a build by hand reads it from the same line.
function versao_produto() {
  if (process.env.TAVREL_VERSAO) return process.env.TAVREL_VERSAO;
  const cmake = readFileSync(new URL('../CMakeLists.txt', import.meta.url), 'utf8');
  const m = /project\(\S+\s+VERSION\s+([0-9.]+)/.exec(cmake);
  if (!m) throw new Error('CMakeLists.txt sets no project version');
  return m[1];
}

// Relative addresses, so that the pages work both under the window's own
// scheme and from a plain folder; nothing is inlined as a data URL, so every
// font and image is an asset of its own that the program serves.
export default defineConfig({
  base: './',
  plugins: [react(), catalogo_exemplo_plugin()],
  define: {
    __TAVREL_SITE__: JSON.stringify(endereco_site()),
    __TAVREL_VERSAO__: JSON.stringify(versao_produto()),
  },
  build: {
    assetsInlineLimit: 0,
    target: 'es2022',
    reportCompressedSize: false,
  },
  // The engine's texts and catalogue live beside ui/, in contas/.
  server: { fs: { allow: ['..'] } },
});
