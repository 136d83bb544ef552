import { useRef, useState } from 'react';
import { conta_adicionar, como_erro, texto_erro_cofre } from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../moldura/Icone.jsx';
import { aparar, vazio } from './regras.js';
import { CaixaErro, Rotulada } from './Rotulada.jsx';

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

export function NovaConta({ dados, de, onCancelar, onCriada }) {
  const [provedor, setProvedor] = useState(de);
  const [nomeServico, setNomeServico] = useState('');
  const [identificador, setIdentificador] = useState('');
  const [apelido, setApelido] = useState('');
  const [erro, setErro] = useState(null);
  const [salvando, setSalvando] = useState(false);
  const enviando = useRef(false);

  const servico = dados.provedores.find((p) => p.id === provedor);

  async function salvar() {
    if (enviando.current || vazio(identificador)) return;
    enviando.current = true;
    setSalvando(true);
    setErro(null);
    try {
      const conta = conta_nova({ provedor, nomeServico, apelido, identificador }, servico);
      onCriada(await conta_adicionar(conta));
    } catch (e) {
      setErro(como_erro(e));
    } finally {
      enviando.current = false;
      setSalvando(false);
    }
  }

  return (
    <div className="det">
      <div className="scroll">
        <div className="wrap">
          <div className="eyebrow">{traduzir('nova-eyebrow')}</div>
          <h2 className="h2">{traduzir('nova-titulo')}</h2>
          <div className="card bloco" style={{ marginTop: 16 }}>
            <label className="rotulo" htmlFor="prov">
              {traduzir('nova-servico')}
            </label>
            <select
              id="prov"
              className="entrada"
              value={provedor}
              onChange={(e) => setProvedor(e.target.value)}
            >
              {dados.provedores.map((p) => (
                <option key={p.id} value={p.id}>
                  {`${p.nome} (${p.inclui})`}
                </option>
              ))}
              <option value={OUTRO}>{traduzir('ficha-outro-servico')}</option>
            </select>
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
              placeholder={traduzir('nova-apelido-ex')}
              valor={apelido}
              onValor={setApelido}
            />
            {erro && <CaixaErro texto={texto_erro_cofre(erro)} />}
          </div>
        </div>
      </div>
      <footer className="foot">
        <button type="button" className="btn btn-ghost" onClick={onCancelar}>
          {traduzir('cancelar')}
        </button>
        <div className="end">
          <button
            type="button"
            className="btn btn-primary"
            disabled={vazio(identificador) || salvando}
            onClick={salvar}
          >
            <Icone i="save" s={16} />
            {traduzir('nova-guardar')}
          </button>
        </div>
      </footer>
    </div>
  );
}
