import { formatar_numero, traduzir } from '../idioma/idioma.js';
import { icone_categoria } from '../guia/tabelas.js';
import { useTituloComFoco } from '../comum/foco.js';
import { Icone } from '../comum/Icone.jsx';
import { adicionada, removida } from '../moldura/sessao.js';
import { BotaoFolha } from './BotaoFolha.jsx';
import { DetalheConta } from './DetalheConta.jsx';
import { FormularioCofre } from './FormularioCofre.jsx';
import { NovaConta } from './NovaConta.jsx';
import { TrocarSenha } from './TrocarSenha.jsx';
import { feitos_checkup, revisao_vencida } from './regras.js';

function Linha({ conta, servico, on, onAbrir }) {
  const titulo = conta.apelido || servico?.nome || conta.nome_servico;
  const sub = servico?.nome ?? conta.nome_servico ?? traduzir('ficha-outro-servico');
  const identificador = conta.ficha?.identificador;
  const linha = identificador ? `${sub} · ${identificador}` : sub;
  const itens = servico?.prevencao ?? [];
  let chip = null;
  if (itens.length > 0) {
    const feitos = feitos_checkup(itens, conta.checkup);
    const tom = feitos === itens.length ? 'ok' : revisao_vencida(conta) ? 'warn' : 'neutral';
    chip = <span className={`chip ${tom}`}>{`${feitos}/${itens.length}`}</span>;
  }
  return (
    <button type="button" className={on ? 'linha on' : 'linha'} onClick={() => onAbrir(conta.id)}>
      <span className="linha-ic">
        <Icone i={icone_categoria(servico?.categoria)} s={18} />
      </span>
      <span className="linha-t">
        <b dir="auto" title={titulo}>
          {titulo}
        </b>
        <small className="corta-fim" title={linha}>
          <span dir="auto">{sub}</span>
          {identificador ? (
            <>
              <span className="sep">{' · '}</span>
              <span dir="ltr">{identificador}</span>
            </>
          ) : null}
        </small>
      </span>
      {chip}
    </button>
  );
}

// With no account chosen: where the vault is. It takes the focus when it
// replaces what had it (a removed account's pane, the vault form).
function Dica({ caminho }) {
  const foco = useTituloComFoco();
  return (
    <div className="wrap lendo dica">
      <Icone i="lock" s={32} />
      <p tabIndex={-1} data-titulo="" ref={foco}>
        {traduzir('contas-escolha')}
      </p>
      <p className="small">
        {traduzir('contas-onde')}
        <br />
        <span className="mono" dir="ltr">
          {caminho}
        </span>
      </p>
    </div>
  );
}

// "My accounts": the vault form while no vault is open; then the accounts in
// the vault beside the chosen account's pane or the new-account form.
export function TelaContas({
  dados,
  sobre,
  cofre,
  onVistaCofre,
  aberta,
  onAbrir,
  novaDe,
  onNovaDe,
  onConta,
  provedor,
  provas,
  onSobre,
}) {
  if (!cofre) return <FormularioCofre sobre={sobre} onVistaCofre={onVistaCofre} onSobre={onSobre} />;

  // Each reply applies to the vault as the frame holds it when it arrives.
  const criada = (conta) => onVistaCofre(adicionada(conta));

  const escolhida = cofre.contas.find((c) => c.id === aberta);
  let direita;
  if (novaDe) {
    direita = (
      <NovaConta dados={dados} de={novaDe} onCancelar={() => onNovaDe(null)} onCriada={criada} />
    );
  } else if (escolhida) {
    direita = (
      <DetalheConta
        key={escolhida.id}
        dados={dados}
        conta={escolhida}
        provedor={provedor(escolhida.provedor)}
        provas={provas}
        onSalva={onConta}
        onRemovida={() => onVistaCofre(removida(escolhida.id))}
      />
    );
  } else {
    direita = <Dica caminho={cofre.caminho} />;
  }

  return (
    <section className="screen active">
      <div className="contas-grid">
        <div className="contas-lista">
          <div className="cl-cab">
            <b>{traduzir('contas-titulo')}</b>
            <span className="muted small">{formatar_numero(cofre.contas.length)}</span>
          </div>
          <div className="lista">
            {cofre.contas.length === 0 ? (
              <p className="muted small">
                {traduzir('contas-vazio')}
              </p>
            ) : (
              cofre.contas.map((conta) => (
                <Linha
                  key={conta.id}
                  conta={conta}
                  servico={provedor(conta.provedor)}
                  on={conta.id === aberta}
                  onAbrir={onAbrir}
                />
              ))
            )}
          </div>
          <div className="cl-pe">
            <button
              type="button"
              className="btn btn-primary"
              onClick={() => onNovaDe(novaDe ?? 'google')}
            >
              <Icone i="plus" s={16} />
              {traduzir('contas-adicionar')}
            </button>
            <BotaoFolha vazio={cofre.contas.length === 0} />
            <TrocarSenha />
          </div>
        </div>
        <div className="contas-det">{direita}</div>
      </div>
    </section>
  );
}
