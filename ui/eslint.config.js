// The page's lint: the hooks rules, and no text of a person's language written
// into the markup, so that every text goes through the language layer.
// Separators made of punctuation or symbols alone (" · ", "/", parentheses)
// read the same in every language and may stand in the markup; a letter or a
// digit may not.
import js from '@eslint/js';
import globals from 'globals';
import react from 'eslint-plugin-react';
import hooks from 'eslint-plugin-react-hooks';

const LETRA_OU_ALGARISMO = '/[\\p{L}\\p{N}]/u';
// Attributes a person reads or hears.
const ATRIBUTOS_DE_TEXTO =
  '/^(alt|title|placeholder|label|aria-label|aria-description|aria-roledescription|aria-valuetext|aria-placeholder)$/';
const MENSAGEM = 'Text goes through the language layer (traduzir), never into the markup.';

// Where a string in the markup is shown as it stands: a child of an element,
// either branch of a condition there, and the attributes above.
const FILHO = ':matches(JSXElement, JSXFragment) > JSXExpressionContainer';
const ATRIBUTO = `JSXAttribute[name.name=${ATRIBUTOS_DE_TEXTO}] > JSXExpressionContainer`;

// A text glued together with `+` in those places is shown just the same,
// whichever side of the `+` it stands on and however the chain nests. A
// string inside a call is an argument (traduzir's message key), not a piece
// of the chain, so translated texts may be joined with separators. esquery
// cannot follow a chain to any depth, so chains are matched up to four
// operators deep ('a' + b + c + d + e).
const SOMA = "BinaryExpression[operator='+']";
const CADEIAS = [1, 2, 3, 4].map((n) => Array(n).fill(SOMA).join(' > '));
const PECAS = [`Literal[value=${LETRA_OU_ALGARISMO}]`, `TemplateLiteral > TemplateElement[value.raw=${LETRA_OU_ALGARISMO}]`];
const ONDE_SE_CONCATENA = [FILHO, `${FILHO} > :matches(ConditionalExpression, LogicalExpression)`, ATRIBUTO];
const TEXTO_CONCATENADO = ONDE_SE_CONCATENA.flatMap((lugar) =>
  CADEIAS.flatMap((cadeia) => PECAS.map((peca) => `${lugar} > ${cadeia} > ${peca}`)),
);

const TEXTO_NA_MARCACAO = [
  `JSXText[value=${LETRA_OU_ALGARISMO}]`,
  `${FILHO} > Literal[value=${LETRA_OU_ALGARISMO}]`,
  `${FILHO} > :matches(ConditionalExpression, LogicalExpression) > Literal[value=${LETRA_OU_ALGARISMO}]`,
  `${FILHO} > TemplateLiteral > TemplateElement[value.raw=${LETRA_OU_ALGARISMO}]`,
  `JSXAttribute[name.name=${ATRIBUTOS_DE_TEXTO}] > Literal[value=${LETRA_OU_ALGARISMO}]`,
  `${ATRIBUTO} > Literal[value=${LETRA_OU_ALGARISMO}]`,
  `${ATRIBUTO} > TemplateLiteral > TemplateElement[value.raw=${LETRA_OU_ALGARISMO}]`,
  ...TEXTO_CONCATENADO,
].map((selector) => ({ selector, message: MENSAGEM }));

export default [
  js.configs.recommended,
  {
    files: ['src/**/*.{js,jsx}'],
    languageOptions: {
      ecmaVersion: 'latest',
      sourceType: 'module',
      parserOptions: { ecmaFeatures: { jsx: true } },
      // The build writes these two in (vite.config.js, `define`).
      globals: { ...globals.browser, __TAVREL_SITE__: 'readonly', __TAVREL_VERSAO__: 'readonly' },
    },
    plugins: { react, 'react-hooks': hooks },
    rules: {
      ...hooks.configs['recommended-latest'].rules,
      'react-hooks/exhaustive-deps': 'error',
      'react/jsx-uses-vars': 'error',
      'no-restricted-syntax': ['error', ...TEXTO_NA_MARCACAO],
    },
  },
  {
    // Build-time code runs in Node.
    files: ['src/**/*.mjs'],
    languageOptions: { globals: globals.node },
  },
];
