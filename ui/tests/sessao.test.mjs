// The vault session of the frame, without a browser: what each action does,
// and that a reply answered after a lock changes nothing, even once a vault
// is open again.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  SESSAO_INICIAL,
  aberto,
  adicionada,
  escolhida,
  na_geracao,
  nova_de,
  reduzir_sessao,
  removida,
  salva,
  trancado,
} from '../src/moldura/sessao.js';

const conta = (id, apelido = `Conta ${id}`) => ({ id, provedor: 'google', apelido, ficha: { identificador: `${id}@x.com` } });
const VISTA = { caminho: '/c/cofre.tcofre', contas: [conta('a'), conta('b')], declaracao_em: '2026-01-01T10:00:00' };
const OUTRA = { caminho: '/usb/cofre.tcofre', contas: [conta('a', 'Outra a')], declaracao_em: null };

// Runs actions in order; a function receives the state so far and gives the
// action, so that it can be stamped with a generation of an earlier state.
function rodar(...acoes) {
  return acoes.reduce((estado, a) => reduzir_sessao(estado, a), SESSAO_INICIAL);
}
const em = (geracao, acao) => na_geracao(acao, geracao);

test('opening, choosing, starting a new account and locking', () => {
  let s = rodar(em(0, aberto(VISTA)));
  assert.equal(s.cofre, VISTA);
  s = reduzir_sessao(s, escolhida('b'));
  s = reduzir_sessao(s, nova_de('steam'));
  assert.deepEqual({ aberta: s.aberta, novaDe: s.novaDe }, { aberta: 'b', novaDe: 'steam' });
  s = reduzir_sessao(s, trancado());
  // The form for the new account comes back once a vault is open again.
  assert.deepEqual(s, { cofre: null, aberta: null, novaDe: 'steam', geracao: 1 });
});

test('an account added, saved or removed in the open vault', () => {
  const base = rodar(em(0, aberto(VISTA)), nova_de('outro'), escolhida('a'));
  const nova = conta('c');
  const depois = reduzir_sessao(base, em(0, adicionada(nova)));
  assert.deepEqual(depois.cofre.contas.map((c) => c.id), ['a', 'b', 'c']);
  assert.deepEqual({ aberta: depois.aberta, novaDe: depois.novaDe }, { aberta: 'c', novaDe: null });
  assert.equal(depois.cofre.caminho, VISTA.caminho);

  const mudada = conta('b', 'Nome novo');
  const salvo = reduzir_sessao(base, em(0, salva(mudada)));
  assert.deepEqual(salvo.cofre.contas, [VISTA.contas[0], mudada]);
  assert.equal(salvo.aberta, 'a');
  // An id the view does not hold changes nothing.
  assert.equal(reduzir_sessao(base, em(0, salva(conta('z')))), base);

  // Removing the chosen account closes its pane; removing another keeps it.
  const sem_a = reduzir_sessao(base, em(0, removida('a')));
  assert.deepEqual([sem_a.cofre.contas.map((c) => c.id), sem_a.aberta], [['b'], null]);
  const sem_b = reduzir_sessao(base, em(0, removida('b')));
  assert.deepEqual([sem_b.cofre.contas.map((c) => c.id), sem_b.aberta], [['a'], 'a']);
});

// Each command is sent while the first vault is open (generation 0) and
// answered later.
const TARDIAS = [
  ['save', salva(conta('a', 'Salva tarde'))],
  ['add', adicionada(conta('c', 'Nova tarde'))],
  ['remove', removida('a')],
  ['open', aberto(VISTA)],
];

for (const [nome, resposta] of TARDIAS) {
  test(`a ${nome} answered after a lock changes nothing`, () => {
    const trancada = rodar(em(0, aberto(VISTA)), escolhida('a'), nova_de('google'), trancado());
    assert.equal(reduzir_sessao(trancada, em(0, resposta)), trancada);
  });

  test(`a ${nome} answered after a lock and a reopen changes nothing`, () => {
    const reaberta = rodar(em(0, aberto(VISTA)), escolhida('a'), trancado(), em(1, aberto(OUTRA)), escolhida('a'), nova_de('steam'));
    assert.equal(reduzir_sessao(reaberta, em(0, resposta)), reaberta);
    // The same answer in the reopened vault's generation does apply.
    assert.notEqual(reduzir_sessao(reaberta, em(1, resposta)), reaberta);
  });
}

test('an answer that carries no generation is not taken for a current one', () => {
  const s = rodar(em(0, aberto(VISTA)));
  assert.equal(reduzir_sessao(s, salva(conta('a', 'sem geração'))), s);
});
