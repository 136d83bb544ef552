// A local HTTP server for a built page folder that answers the way the window
// does: the same path rules (query and fragment dropped, one trailing "/"
// dropped, percent escapes decoded, then the path, the path + ".html", the
// path + "/index.html" and finally "/index.html"), the same content types,
// and on every HTML page the content security policy header the program would
// send for that folder.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { join, normalize } from 'node:path';
import { politicas } from './paginas.mjs';

const TIPOS = { html: 'text/html', js: 'text/javascript', mjs: 'text/javascript', css: 'text/css' };
const ASSINATURAS = [
  [Buffer.from('\x89PNG\r\n\x1a\n', 'latin1'), 'image/png'],
  [Buffer.from('wOFF'), 'application/font-woff'],
  [Buffer.from('wOF2'), 'application/font-woff'],
];

function caminho_do_pedido(url) {
  let c = url.split(/[?#]/)[0];
  if (c.endsWith('/')) c = c.slice(0, -1);
  try {
    c = decodeURIComponent(c);
  } catch {
    // an escape that does not decode stays as written
  }
  if (c === '' || c === '/') return '/index.html';
  return c.startsWith('/') ? c : `/${c}`;
}

const por_extensao = (c) => {
  const nome = c.slice(c.lastIndexOf('/') + 1);
  return nome.includes('.') ? TIPOS[nome.slice(nome.lastIndexOf('.') + 1)] : undefined;
};

function tipo(bytes, pedido, chave) {
  for (const [assinatura, t] of ASSINATURAS) {
    if (bytes.subarray(0, assinatura.length).equals(assinatura)) return t;
  }
  return por_extensao(pedido) ?? por_extensao(chave) ?? 'application/octet-stream';
}

// Serves `pasta` on 127.0.0.1 at a free port. Resolves to { url, fechar }.
export async function servir(pasta) {
  const cabecalhos = await politicas(pasta);
  const ler = async (chave) => {
    const dentro = normalize(chave);
    if (dentro.startsWith('..') || dentro.includes('\0')) return null;
    try {
      return await readFile(join(pasta, dentro));
    } catch {
      return null;
    }
  };
  const servidor = createServer(async (pedido, resposta) => {
    const c = caminho_do_pedido(pedido.url);
    for (const chave of [c, `${c}.html`, `${c}/index.html`, '/index.html']) {
      const bytes = await ler(chave);
      if (!bytes) continue;
      const h = { 'Content-Type': tipo(bytes, c, chave), 'Cache-Control': 'no-store' };
      if (chave.endsWith('.html')) h['Content-Security-Policy'] = cabecalhos[chave];
      resposta.writeHead(200, h);
      resposta.end(bytes);
      return;
    }
    // Only a folder of test pages lacks a start page; the browser's own
    // request for an icon is no failure of the page.
    if (c === '/favicon.ico') {
      resposta.writeHead(204);
      resposta.end();
      return;
    }
    resposta.writeHead(404, { 'Content-Type': 'text/plain' });
    resposta.end('not found');
  });
  await new Promise((ok, falha) => {
    servidor.once('error', falha);
    servidor.listen(0, '127.0.0.1', ok);
  });
  const { port } = servidor.address();
  return {
    url: `http://127.0.0.1:${port}`,
    fechar: () => new Promise((ok) => {
      servidor.closeAllConnections();
      servidor.close(() => ok());
    }),
  };
}
