// Rules of the accounts screen and the account pane that read no component
// state: when a check-up review is due, which sheet fields and check-up items
// a service shows, which findings go into an account's sheet, and how a save's
// reply meets the edits typed while it was under way.

// A review is due this many days after noon of the day it was made.
export const DIAS_REVISAO = 182;
const DIA_MS = 86400000;

// Fields asked of a service outside the catalogue, in this order.
export const CAMPOS_FORA_CATALOGO = [
  'identificador',
  'senha_antiga',
  'telefone_recuperacao',
  'email_recuperacao',
  'data_criacao',
  'dispositivo_habitual',
  'local_habitual',
  'compras',
  'protocolo',
];

// Outside the catalogue the check-up shows the first items of the table.
export const ITENS_FORA_CATALOGO = 9;

// Fields that hold several lines (old passwords, codes, lists).
export const CAMPOS_MULTILINHA = new Set([
  'senha_antiga',
  'codigos_backup',
  'assuntos_emails',
  'contatos_frequentes',
  'compras',
  'protocolo',
]);

// The phone-number rule of the search: these are the only characters besides
// digits that a number may hold, and it needs at least this many digits.
const SEPARADORES_TELEFONE = ' +-().';
const MINIMO_DIGITOS = 8;

const BRANCO_NAS_PONTAS = /^\p{White_Space}+|\p{White_Space}+$/gu;

export function aparar(texto) {
  return String(texto ?? '').replace(BRANCO_NAS_PONTAS, '');
}

export function vazio(texto) {
  return aparar(texto) === '';
}

// The day of a "YYYY-MM-DD..." text at 12:00 local time, or null when the
// text names no real day (a 31st of February does not roll into March).
function meio_dia(texto) {
  const m = /^(\d{4})-(\d{2})-(\d{2})/.exec(texto);
  if (!m) return null;
  const [ano, mes, dia] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const data = new Date(ano, mes - 1, dia, 12, 0, 0, 0);
  if (data.getFullYear() !== ano || data.getMonth() !== mes - 1 || data.getDate() !== dia) {
    return null;
  }
  return data.getTime();
}

export function revisao_vencida(conta, agora = Date.now()) {
  const revisado = conta.revisado_em;
  if (revisado == null || revisado === '') return true;
  const desde = meio_dia(revisado);
  if (desde == null) return false;
  return (agora - desde) / DIA_MS >= DIAS_REVISAO;
}

// The check-up items of a service, in order (ids; some may lack an entry in
// the item table and still count in the total).
export function itens_checkup(provedor, itens) {
  if (provedor) return provedor.prevencao ?? [];
  return itens.slice(0, ITENS_FORA_CATALOGO).map((item) => item.id);
}

export function feitos_checkup(ids, checkup) {
  return ids.filter((id) => checkup?.[id] === true).length;
}

// The fields the sheet tab shows: what the service asks (and "protocolo"),
// then the others that hold something, or all of them once asked for.
export function lista_campos(provedor, campos, ficha, todos) {
  const pedidos = provedor ? provedor.pede ?? [] : CAMPOS_FORA_CATALOGO;
  const cabeca = pedidos.includes('protocolo') ? [...pedidos] : [...pedidos, 'protocolo'];
  const outros = campos
    .map((campo) => campo.id)
    .filter((id) => !pedidos.includes(id) && id !== 'protocolo')
    .filter((id) => todos || !vazio(ficha?.[id]));
  const porId = new Map(campos.map((campo) => [campo.id, campo]));
  return [...cabeca, ...outros].filter((id) => porId.has(id)).map((id) => porId.get(id));
}

// A search term in the form the search compares it: trimmed, lower-cased, and
// a phone number (no "@", at least eight ASCII digits, nothing but digits and
// phone separators) reduced to its digits.
export function normalizar_termo(texto) {
  const termo = aparar(texto).toLowerCase();
  if (termo.includes('@')) return termo;
  let digitos = '';
  for (const c of termo) {
    if (c >= '0' && c <= '9') digitos += c;
    else if (!SEPARADORES_TELEFONE.includes(c)) return termo;
  }
  return digitos.length >= MINIMO_DIGITOS ? digitos : termo;
}

// The findings that go into an account's sheet, in the search's order: those
// of its service or of none, that mention its identifier (all of them while
// the identifier is empty).
export function provas_da_conta(provas, conta) {
  const identificador = conta.ficha?.identificador;
  const alvo = vazio(identificador) ? null : normalizar_termo(identificador);
  return provas.filter(
    (achado) =>
      (!achado.provedor || achado.provedor === conta.provedor) &&
      (alvo == null || normalizar_termo(achado.termo) === alvo),
  );
}

function mesclar_mapa(atual, enviado, guardado) {
  const a = atual ?? {};
  const e = enviado ?? {};
  const g = guardado ?? {};
  const resultado = {};
  for (const k of Object.keys(g)) {
    if (!Object.hasOwn(a, k) && !Object.hasOwn(e, k)) resultado[k] = g[k];
    else if (a[k] === e[k]) {
      if (Object.hasOwn(a, k)) resultado[k] = g[k];
    } else if (Object.hasOwn(a, k)) resultado[k] = a[k];
  }
  for (const k of Object.keys(a)) {
    if (!Object.hasOwn(g, k) && a[k] !== e[k]) resultado[k] = a[k];
  }
  return resultado;
}

// What the working copy becomes when a save answers: the stored account,
// except where the person changed something after the save was sent, which
// stays as typed. With nothing typed meanwhile it equals the stored account.
export function mesclar_resposta(atual, enviado, guardado) {
  const resultado = {};
  for (const k of Object.keys(guardado)) {
    if (k === 'ficha' || k === 'checkup') {
      resultado[k] = mesclar_mapa(atual[k], enviado[k], guardado[k]);
    } else {
      resultado[k] = atual[k] === enviado[k] ? guardado[k] : atual[k];
    }
  }
  return resultado;
}

export function mesmo_json(a, b) {
  return JSON.stringify(a) === JSON.stringify(b);
}
