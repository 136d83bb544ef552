import { Icone } from './Icone.jsx';

// A refusal in the error box of the forms, the pane and the search. The text
// may carry what the system said, in its own direction.
export function CaixaErro({ texto }) {
  return (
    <div className="erro-box" role="alert">
      <Icone i="octagon-alert" s={16} />
      <span dir="auto">{texto}</span>
    </div>
  );
}
