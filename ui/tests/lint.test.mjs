// The page's lint as `npm run lint` runs it (the script and the configuration
// of ui/), over a copy of ui/ whose src/ holds small planted files: each fault
// fails the run with its rule at its place, and the markup a screen rightly
// writes passes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const RAIZ_UI = fileURLToPath(new URL('../', import.meta.url));
const TEXTO = 'no-restricted-syntax';

// [file, source, [[line, rule], ...] the run must report].
const PLANTADOS = [
  [
    'TextoSolto.jsx',
    `export function A() {
  return <p>Save</p>;
}
`,
    [[2, TEXTO]],
  ],
  [
    'TextoEntreChaves.jsx',
    `export function A({ ok }) {
  return (
    <p>
      {'Saved'}
      {ok ? 'Yes' : null}
      {\`Done \${ok}\`}
    </p>
  );
}
`,
    [
      [4, TEXTO],
      [5, TEXTO],
      [6, TEXTO],
    ],
  ],
  [
    'TextoEmAtributo.jsx',
    `export function A() {
  return (
    <div>
      <button type="button" aria-label="Close" />
      <input placeholder={'Name'} />
      <img alt="Logo" src="x.png" />
    </div>
  );
}
`,
    [
      [4, TEXTO],
      [5, TEXTO],
      [6, TEXTO],
    ],
  ],
  [
    'TextoConcatenado.jsx',
    `export function A({ x, n, ok, a, b, c, d }) {
  return (
    <div>
      {'Save ' + x}
      {n + ' items'}
      {('Total ' + a) + b}
      {a + (b + ' of')}
      {\`Page \${a}\` + b}
      {ok ? 'Items: ' + n : null}
      {ok && n + \` left\`}
      {'Step ' + a + b + c + d}
      {a + ' · ' + b + ' 2'}
      <button type="button" title={'Save ' + x} />
      <span aria-label={x + ' items'} />
      <input placeholder={'Name: ' + a + b} />
    </div>
  );
}
`,
    [4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15].map((linha) => [linha, TEXTO]),
  ],
  [
    'GanchoCondicional.jsx',
    `import { useState } from 'react';
export function A({ mostrar }) {
  if (mostrar) {
    const [v] = useState(0);
    return v;
  }
  return null;
}
`,
    [[4, 'react-hooks/rules-of-hooks']],
  ],
  [
    'RefNaRenderizacao.jsx',
    `import { useRef } from 'react';
export function A({ valor }) {
  const ultimo = useRef(valor);
  ultimo.current = valor;
  return null;
}
`,
    [[4, 'react-hooks/refs']],
  ],
  [
    'DependenciaFaltando.jsx',
    `import { useEffect } from 'react';
export function A({ valor, aviso }) {
  useEffect(() => {
    aviso(valor);
  }, [aviso]);
  return null;
}
`,
    [[5, 'react-hooks/exhaustive-deps']],
  ],
];

// What the screens write: texts through the language layer, joined or not,
// classes and other attributes nobody reads, separators of punctuation alone,
// sums of numbers.
const LIMPO = `import { traduzir } from './idioma.js';
export function A({ n, atual, ok, a, b }) {
  return (
    <p className="linha tight" data-estado="aberta" aria-label={traduzir('fechar')}>
      {traduzir('salvo')} · <span dir="ltr">{atual}</span>
      {\`\${n}/\${n + 1}\`}
      {ok ? traduzir('sim') : null}
      {traduzir('a-b') + ' ' + traduzir('c')}
      {a + ' · ' + b}
      {ok ? a + ' (' + b + ')' : null}
      {n + 1}
      <span className={'linha ' + a} title={traduzir('fechar') + ' · ' + n} />
    </p>
  );
}
`;

function copia_de_ui(arquivos) {
  const pasta = mkdtempSync(join(tmpdir(), 'tavrel-lint-'));
  for (const nome of ['package.json', 'eslint.config.js']) {
    copyFileSync(join(RAIZ_UI, nome), join(pasta, nome));
  }
  symlinkSync(join(RAIZ_UI, 'node_modules'), join(pasta, 'node_modules'), 'dir');
  mkdirSync(join(pasta, 'src'));
  writeFileSync(join(pasta, 'src', 'idioma.js'), 'export const traduzir = (id) => id;\n');
  for (const [nome, fonte] of arquivos) writeFileSync(join(pasta, 'src', nome), fonte);
  return pasta;
}

// The exit code and { file: [[line, rule], ...] } of `npm run lint` there.
async function lint(pasta) {
  const { codigo, stdout, stderr } = await new Promise((resolver) => {
    execFile(
      'npm',
      ['run', '--silent', 'lint', '--', '--format', 'json'],
      { cwd: pasta, maxBuffer: 16 << 20 },
      (erro, stdout, stderr) => resolver({ codigo: erro ? erro.code : 0, stdout, stderr }),
    );
  });
  let relatorio;
  try {
    relatorio = JSON.parse(stdout);
  } catch {
    assert.fail(`the lint gave no report (exit ${codigo}):\n${stdout}\n${stderr}`);
  }
  const fontes = join(pasta, 'src');
  const achados = Object.fromEntries(
    relatorio.map((r) => [r.filePath.slice(fontes.length + 1), r.messages.map((m) => [m.line, m.ruleId])]),
  );
  return { codigo, achados };
}

test('the lint fails on each planted fault, at its line, with its rule', async () => {
  const pasta = copia_de_ui([...PLANTADOS.map(([nome, fonte]) => [nome, fonte]), ['Limpo.jsx', LIMPO]]);
  try {
    const { codigo, achados } = await lint(pasta);
    assert.equal(codigo, 1);
    for (const [nome, , esperados] of PLANTADOS) assert.deepEqual(achados[nome], esperados, nome);
    assert.deepEqual(achados['Limpo.jsx'], []);
  } finally {
    rmSync(pasta, { recursive: true, force: true });
  }
});

test('the lint passes markup that keeps its texts in the language layer', async () => {
  const pasta = copia_de_ui([['Limpo.jsx', LIMPO]]);
  try {
    const { codigo, achados } = await lint(pasta);
    assert.deepEqual(achados, { 'idioma.js': [], 'Limpo.jsx': [] });
    assert.equal(codigo, 0);
  } finally {
    rmSync(pasta, { recursive: true, force: true });
  }
});
