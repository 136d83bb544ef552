import { DicaCampo } from './DicaCampo.jsx';

// A labelled text input bound to a text; what the person types is isolated
// for direction. A hint (an example, a rule) stands under the field, where it
// is read whole whatever the field's width, and describes the field.
export function Rotulada({ id, rotulo, valor, onValor, dica, ...outros }) {
  const id_dica = dica ? `${id}-dica` : undefined;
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
        aria-describedby={id_dica}
        {...outros}
      />
      {dica && <DicaCampo id={id_dica}>{dica}</DicaCampo>}
    </>
  );
}

