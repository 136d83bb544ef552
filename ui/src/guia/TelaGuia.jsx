import { useState } from 'react';
import { GradeServicos } from './GradeServicos.jsx';
import { PaginaOutro } from './PaginaOutro.jsx';
import { PaginaServico } from './PaginaServico.jsx';

// "Recover an account": the grid of services, then one service's official
// path for the situation chosen, or the general path for any other service.
export function TelaGuia({ dados, versao, onFicha }) {
  const [escolhido, setEscolhido] = useState(null);
  const [situacao, setSituacao] = useState('senha');
  const provedores = dados?.provedores ?? [];

  if (escolhido === null) {
    return <GradeServicos provedores={provedores} versao={versao} onEscolher={setEscolhido} />;
  }
  const provedor = provedores.find((p) => p.id === escolhido);
  if (!provedor) {
    return <PaginaOutro onVoltar={() => setEscolhido(null)} onFicha={onFicha} />;
  }
  return (
    <PaginaServico
      provedor={provedor}
      campos={dados?.campos ?? []}
      situacao={situacao}
      onSituacao={setSituacao}
      onVoltar={() => setEscolhido(null)}
      onFicha={onFicha}
    />
  );
}
