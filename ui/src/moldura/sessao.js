// The open vault as the screens hold it: the view, the account chosen in the
// list and the service a new account is being started for, changed only by
// the actions below.
//
// `geracao` counts the locks. Every change to the vault's contents carries
// the generation it was sent in, so a command answered after a lock (and
// perhaps a new vault opened since) changes nothing.

export const SESSAO_INICIAL = { cofre: null, aberta: null, novaDe: null, geracao: 0 };

// A vault created or opened: its view.
export const aberto = (vista) => ({ tipo: 'aberto', vista });
// The lock: every value of the vault leaves the state.
export const trancado = () => ({ tipo: 'trancado' });
// The back end stored a new account: it joins the list and its pane opens.
export const adicionada = (conta) => ({ tipo: 'adicionada', conta });
// The back end saved an account: it replaces the one with the same id.
export const salva = (conta) => ({ tipo: 'salva', conta });
// The back end removed an account.
export const removida = (id) => ({ tipo: 'removida', id });
// The account chosen in the list, or null.
export const escolhida = (id) => ({ tipo: 'escolhida', id });
// The service a new account is started for, "outro", or null to close the form.
export const nova_de = (de) => ({ tipo: 'nova_de', de });

// The actions that answer a command sent to an open vault.
const DO_COFRE = new Set(['aberto', 'adicionada', 'salva', 'removida']);

function com_contas(estado, contas) {
  return { ...estado, cofre: { ...estado.cofre, contas } };
}

export function reduzir_sessao(estado, acao) {
  if (DO_COFRE.has(acao.tipo)) {
    // An answer sent without its generation cannot be told from a late one:
    // dropping it would lose the change without a trace, so it is a fault of
    // the caller and stops here.
    if (!Number.isInteger(acao.geracao)) {
      throw new Error(`vault action ${acao.tipo} sent without its generation (na_geracao)`);
    }
    if (acao.geracao !== estado.geracao) return estado;
  }
  switch (acao.tipo) {
    case 'aberto':
      return { ...estado, cofre: acao.vista };
    case 'trancado':
      return { ...estado, cofre: null, aberta: null, geracao: estado.geracao + 1 };
    case 'adicionada':
      if (estado.cofre === null) return estado;
      return {
        ...com_contas(estado, [...estado.cofre.contas, acao.conta]),
        novaDe: null,
        aberta: acao.conta.id,
      };
    case 'salva': {
      const { conta } = acao;
      if (estado.cofre === null || !estado.cofre.contas.some((c) => c.id === conta.id)) return estado;
      return com_contas(
        estado,
        estado.cofre.contas.map((c) => (c.id === conta.id ? conta : c)),
      );
    }
    case 'removida': {
      if (estado.cofre === null) return estado;
      const depois = com_contas(
        estado,
        estado.cofre.contas.filter((c) => c.id !== acao.id),
      );
      return estado.aberta === acao.id ? { ...depois, aberta: null } : depois;
    }
    case 'escolhida':
      return estado.aberta === acao.id ? estado : { ...estado, aberta: acao.id };
    case 'nova_de':
      return estado.novaDe === acao.de ? estado : { ...estado, novaDe: acao.de };
    default:
      throw new Error(`unknown action ${acao.tipo}`);
  }
}

// The action as sent in generation `geracao`.
export const na_geracao = (acao, geracao) => ({ ...acao, geracao });
