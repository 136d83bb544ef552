import { useTituloComFoco } from './foco.js';

// The layout every screen shares: a scrolling column opened by an eyebrow, a
// title and an optional lead paragraph, and the foot bar below it. `larga`
// takes the whole width, `estreita` a form's narrow column; `painel` is the
// same layout as a pane of the accounts screen, under a smaller title.
export function Esqueleto({ larga = false, estreita = false, painel = false, sobretitulo, titulo, lead, rodape, children }) {
  const foco = useTituloComFoco();
  const coluna = ['wrap', larga && 'wide', estreita && 'estreita'].filter(Boolean).join(' ');
  const Titulo = painel ? 'h2' : 'h1';
  const corpo = (
    <>
      <div className="scroll">
        <div className={coluna}>
          <div className="eyebrow">{sobretitulo}</div>
          <Titulo className={painel ? 'h2' : 'h1'} tabIndex={-1} data-titulo="" ref={foco}>
            {titulo}
          </Titulo>
          {lead !== undefined && <p className="lead">{lead}</p>}
          {children}
        </div>
      </div>
      <footer className="foot">{rodape}</footer>
    </>
  );
  if (painel) return <div className="det">{corpo}</div>;
  return <section className="screen active">{corpo}</section>;
}
