// The layout every screen shares: a scrolling column opened by an eyebrow, a
// title and an optional lead paragraph, and the foot bar below it.
export function Esqueleto({ larga = false, sobretitulo, titulo, lead, rodape, children }) {
  return (
    <section className="screen active">
      <div className="scroll">
        <div className={larga ? 'wrap wide' : 'wrap'}>
          <div className="eyebrow">{sobretitulo}</div>
          <h1 className="h1">{titulo}</h1>
          {lead !== undefined && <p className="lead">{lead}</p>}
          {children}
        </div>
      </div>
      <div className="foot">{rodape}</div>
    </section>
  );
}
