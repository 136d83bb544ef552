// A hint or a rule under a field; the field names it with aria-describedby.
export function DicaCampo({ id, children }) {
  return (
    <p id={id} className="muted small dica-campo">
      {children}
    </p>
  );
}
