import { useState } from 'react';
import { conta_adicionar } from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { Esqueleto } from '../comum/Esqueleto.jsx';
import { BotaoComando } from '../comum/BotaoComando.jsx';
import { Mensagem } from '../comum/Mensagem.jsx';
import { Rotulada } from '../comum/Rotulada.jsx';
import { useComando } from '../comum/useComando.js';
import { aparar, vazio } from './regras.js';

export const OUTRO = 'outro';

// The record a new account is stored from; the back end gives it its id and
// dates.
export function conta_nova({ provedor, nomeServico, apelido, identificador }, servico) {
  const fora = provedor === OUTRO;
  const nome = aparar(nomeServico);
  const apelidoFinal =
    aparar(apelido) || (fora ? nome : servico?.nome ?? '') || traduzir('nova-conta-padrao');
  return {
    id: '',
    provedor,
    nome_servico: fora ? nome || traduzir('ficha-outro-servico') : null,
    apelido: apelidoFinal,
    ficha: { identificador: aparar(identificador) },
    checkup: {},
    revisado_em: null,
    notas: '',
    criada_em: '',
    atualizada_em: '',
  };
}

const rotulo_servico = (p) => `${p.nome} (${p.inclui})`;

export function NovaConta({ dados, de, onCancelar, onCriada }) {
  const [provedor, setProvedor] = useState(de);
  const [nomeServico, setNomeServico] = useState('');
  const [identificador, setIdentificador] = useState('');
  const [apelido, setApelido] = useState('');
  const { pendente, mensagem, executar, foco } = useComando();

  const servico = dados.provedores.find((p) => p.id === provedor);

  function salvar() {
    if (vazio(identificador)) return;
    executar(async () => {
      const conta = conta_nova({ provedor, nomeServico, apelido, identificador }, servico);
      onCriada(await conta_adicionar(conta));
    });
  }

  return (
    <Esqueleto
      painel
      sobretitulo={traduzir('nova-eyebrow')}
      titulo={traduzir('nova-titulo')}
      rodape={
        <>
          <button type="button" className="btn btn-ghost" onClick={onCancelar}>
            {traduzir('cancelar')}
          </button>
          <div className="end">
            <BotaoComando
              className="btn btn-primary"
              foco={foco}
              pendente={pendente}
              desativado={vazio(identificador)}
              i="save"
              onClick={salvar}
            >
              {traduzir('nova-guardar')}
            </BotaoComando>
          </div>
        </>
      }
    >
      <div className="card bloco">
        <label className="rotulo" htmlFor="prov">
          {traduzir('nova-servico')}
        </label>
        <div className="escolha">
          <select
            id="prov"
            className="entrada"
            value={provedor}
            onChange={(e) => setProvedor(e.target.value)}
          >
            {dados.provedores.map((p) => (
              <option key={p.id} value={p.id}>
                {rotulo_servico(p)}
              </option>
            ))}
            <option value={OUTRO}>{traduzir('ficha-outro-servico')}</option>
          </select>
          <span className="escolha-texto" aria-hidden="true">
            {servico ? rotulo_servico(servico) : traduzir('ficha-outro-servico')}
          </span>
        </div>
        {provedor === OUTRO && (
          <Rotulada
            id="ns"
            rotulo={traduzir('nova-nome-servico')}
            placeholder={traduzir('nova-nome-servico-ex')}
            valor={nomeServico}
            onValor={setNomeServico}
          />
        )}
        <Rotulada
          id="id"
          rotulo={traduzir('nova-identificador')}
          spellCheck={false}
          valor={identificador}
          onValor={setIdentificador}
        />
        <Rotulada
          id="ap"
          rotulo={traduzir('nova-apelido')}
          dica={traduzir('nova-apelido-ex')}
          valor={apelido}
          onValor={setApelido}
        />
        <Mensagem mensagem={mensagem} />
      </div>
    </Esqueleto>
  );
}
