import { Icone } from '../moldura/Icone.jsx';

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

// A refusal, in the error box of the forms and the pane.
export function CaixaErro({ texto }) {
  return (
    <div className="erro-box" role="alert">
      <Icone i="octagon-alert" s={16} />
      <span>{texto}</span>
    </div>
  );
}
