// A labelled text input bound to a text; what the person types is isolated
// for direction.
export function Rotulada({ id, rotulo, valor, onValor, ...outros }) {
  return (
    <>
      <label className="rotulo" htmlFor={id}>
        {rotulo}
      </label>
      <input
        id={id}
        className="entrada"
        dir="auto"
        autoComplete="off"
        value={valor}
        onChange={(e) => onValor(e.target.value)}
        {...outros}
      />
    </>
  );
}

