// The accounts screen's rules that need no page: when a review is due, the
// field list of the sheet tab, the findings that go into an account's sheet,
// and how a save's reply meets what was typed while it ran.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import {
  lista_campos,
  mesclar_resposta,
  mesmo_json,
  normalizar_termo,
  provas_da_conta,
  revisao_vencida,
} from '../src/contas/regras.js';

const catalogo = JSON.parse(
  readFileSync(new URL('../../contas/provedores.json', import.meta.url), 'utf8'),
);
const provedor = (id) => catalogo.provedores.find((p) => p.id === id);

const CAMPOS = [
  'identificador', 'senha_antiga', 'telefone_recuperacao', 'email_recuperacao', 'data_criacao',
  'dispositivo_habitual', 'local_habitual', 'codigos_backup', 'chave_recuperacao',
  'contato_recuperacao', 'nome_cadastro', 'assuntos_emails', 'contatos_frequentes', 'compras',
  'email_cadastro_original', 'numero_chip', 'selfie_video', 'documento', 'protocolo',
].map((id) => ({ id, titulo: id, ajuda: '', secreto: false, so_lembrete: false }));

const ids = (campos) => campos.map((c) => c.id);

test('a review is due from 182 days after noon of its day, never for a text that is no day', () => {
  const meioDia = new Date(2026, 0, 10, 12).getTime();
  const dias = (n) => meioDia + n * 86400000;
  const casos = [
    [null, dias(0), true],
    ['', dias(0), true],
    ['2026-01-10', dias(181), false],
    ['2026-01-10', dias(182) - 1, false],
    ['2026-01-10', dias(182), true],
    ['2026-01-10T23:59:59', dias(182), true],
    ['2026-02-31', dias(400), false],
    ['ontem', dias(400), false],
  ];
  for (const [revisado_em, agora, vencida] of casos) {
    assert.equal(revisao_vencida({ revisado_em }, agora), vencida, `${revisado_em} at ${agora}`);
  }
});

test('the sheet tab lists what the service asks, then protocol, then the filled others', () => {
  const google = provedor('google');
  const cabeca = [...google.pede, 'protocolo'];
  assert.deepEqual(ids(lista_campos(google, CAMPOS, {}, false)), cabeca);
  assert.deepEqual(ids(lista_campos(google, CAMPOS, {}, true)), [
    ...cabeca,
    'chave_recuperacao', 'contato_recuperacao', 'nome_cadastro', 'assuntos_emails',
    'contatos_frequentes', 'compras', 'email_cadastro_original', 'numero_chip', 'selfie_video',
    'documento',
  ]);
  // Filled fields outside the head follow it in table order; spaces count as empty.
  const ficha = { numero_chip: '1234', compras: 'x', nome_cadastro: '  \u3000', protocolo: '9' };
  assert.deepEqual(ids(lista_campos(google, CAMPOS, ficha, false)), [...cabeca, 'compras', 'numero_chip']);
  // Outside the catalogue: the fixed nine, protocol once.
  assert.deepEqual(ids(lista_campos(undefined, CAMPOS, {}, false)), [
    'identificador', 'senha_antiga', 'telefone_recuperacao', 'email_recuperacao', 'data_criacao',
    'dispositivo_habitual', 'local_habitual', 'compras', 'protocolo',
  ]);
  // An id the field table lacks is skipped.
  const semProtocolo = CAMPOS.filter((c) => c.id !== 'protocolo');
  assert.deepEqual(ids(lista_campos(provedor('linkedin'), semProtocolo, {}, false)), provedor('linkedin').pede);
});

test('findings for a sheet: same service or none, and the identifier compared as the search compares terms', () => {
  const achado = (termo, provedor = null) => ({ termo, provedor, caminho: termo });
  const casos = [
    // identifier, account service, finding term, finding service, chosen
    ['  Maria.Silva@Gmail.com ', 'google', 'maria.silva@gmail.com', 'google', true],
    ['maria.silva@gmail.com', 'google', 'maria.silva@gmail.com', 'apple', false],
    ['maria.silva@gmail.com', 'google', 'maria.silva@gmail.com', null, true],
    ['+55 (11) 98765-4321', 'whatsapp', '5511987654321', null, true],
    ['+55 (11) 98765-4321', 'whatsapp', '+55 11 98765.4321', null, true],
    // Digits alone do not make a phone number: an e-mail address or a user
    // name with digits compares as written.
    ['joao2010', 'google', 'maria.2010@gmail.com', null, false],
    ['maria.2010@gmail.com', 'google', 'joao2010', null, false],
    ['user12345678', 'x', '12345678', null, false],
    ['555-1234', 'x', '5551234', null, false],
    ['ana', 'x', 'bia', null, false],
    ['', 'google', 'anything', null, true],
    [undefined, 'google', 'anything', 'google', true],
    [undefined, 'google', 'anything', 'apple', false],
  ];
  for (const [identificador, prov, termo, provAchado, escolhido] of casos) {
    const conta = { provedor: prov, ficha: identificador === undefined ? {} : { identificador } };
    const escolhidas = provas_da_conta([achado(termo, provAchado)], conta);
    assert.equal(escolhidas.length === 1, escolhido, `${identificador} / ${termo}`);
  }
  const provas = [achado('ana@x.com', 'google'), achado('ana@x.com'), achado('bia@x.com'), achado('ana@x.com', 'apple')];
  assert.deepEqual(
    provas_da_conta(provas, { provedor: 'google', ficha: { identificador: 'ANA@x.com' } }),
    [provas[0], provas[1]],
  );
});

test('the phone-number rule is the search\'s', () => {
  const casos = [
    ['+55 (11) 98765-4321', '5511987654321'],
    ['1234-567', '1234-567'],
    ['12345678', '12345678'],
    ['12.345.678', '12345678'],
    ['1234 5678/9', '1234 5678/9'],
    ['a12345678', 'a12345678'],
    ['12345678@x', '12345678@x'],
    ['\t ABC ', 'abc'],
    ['١٢٣٤٥٦٧٨٩', '١٢٣٤٥٦٧٨٩'],
  ];
  for (const [entrada, saida] of casos) assert.equal(normalizar_termo(entrada), saida, entrada);
});

test('a save\'s reply keeps what was typed while it ran', () => {
  const enviada = {
    id: 'a1', apelido: 'Gmail', ficha: { identificador: 'a@b.c', senha_antiga: '   ', protocolo: '1' },
    checkup: { dois_fatores: true }, revisado_em: null, notas: 'n', atualizada_em: '',
  };
  const guardada = {
    ...structuredClone(enviada),
    ficha: { identificador: 'a@b.c', protocolo: '1' },
    checkup: { dois_fatores: true },
    revisado_em: '2026-03-01',
    atualizada_em: '2026-03-01T10:00:00',
  };
  // Nothing typed meanwhile: the working copy becomes the stored account.
  assert.ok(mesmo_json(mesclar_resposta(structuredClone(enviada), enviada, guardada), guardada));

  const atual = structuredClone(enviada);
  atual.notas = 'n e mais';
  atual.ficha.protocolo = '12';
  atual.ficha.compras = 'livro';
  atual.checkup.telefone = true;
  const mesclada = mesclar_resposta(atual, enviada, guardada);
  assert.deepEqual(mesclada, {
    ...guardada,
    notas: 'n e mais',
    ficha: { identificador: 'a@b.c', protocolo: '12', compras: 'livro' },
    checkup: { dois_fatores: true, telefone: true },
  });
  assert.ok(!mesmo_json(mesclada, guardada));
});
