// The vault session of the frame, without a browser: what each action does,
// that a reply answered after a lock changes nothing, even once a vault is
// open again, and that a reply sent without its generation is refused.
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

// A vault answer that lost its generation on the way, or got one that is no
// count of locks: each must stop as a fault of the caller, never pass for a
// late answer and vanish. '0' would equal the open vault's generation if
// compared loosely.
const SEM_GERACAO = [
  ['no generation', ({ geracao, ...acao }) => acao],
  ['an undefined generation', (acao) => ({ ...acao, geracao: undefined })],
  ['a null generation', (acao) => ({ ...acao, geracao: null })],
  ["the string '0'", (acao) => ({ ...acao, geracao: '0' })],
  ['NaN', (acao) => ({ ...acao, geracao: NaN })],
];

for (const acao of [aberto(OUTRA), adicionada(conta('c')), salva(conta('a', 'Sem geração')), removida('a')]) {
  test(`${acao.tipo} sent without a generation throws, naming the action`, () => {
    const aberta = rodar(em(0, aberto(VISTA)));
    for (const [como, estragar] of SEM_GERACAO) {
      assert.throws(
        () => reduzir_sessao(aberta, estragar(em(0, acao))),
        (e) => e instanceof Error && e.message.includes(acao.tipo),
        `${acao.tipo} with ${como}`,
      );
    }
  });
}
