// The account pane alone, with the findings of a search the test hands over
// in local storage ("teste-contas": { dados, conta, provas }).
import { createRoot } from 'react-dom/client';
import { DetalheConta } from '../../src/contas/DetalheConta.jsx';
import { aplicar_idioma } from '../../src/idioma/idioma.js';

const { dados, conta, provas } = JSON.parse(localStorage.getItem('teste-contas'));
aplicar_idioma('en', false);
createRoot(document.getElementById('root')).render(
  <div className="contas-det" style={{ height: '100vh' }}>
    <DetalheConta
      dados={dados}
      conta={conta}
      provedor={dados.provedores.find((p) => p.id === conta.provedor)}
      provas={provas}
      onSalva={() => {}}
      onRemovida={() => {}}
    />
  </div>,
);
