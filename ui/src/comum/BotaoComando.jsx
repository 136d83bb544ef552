import { IconeOcupado } from './IconeOcupado.jsx';

// The button that starts a command: off while the command runs (or while
// `desativado`), its icon `i` the turning loader meanwhile, and `foco`, the
// command's hold on the focus.
export function BotaoComando({ className, foco, pendente, desativado = false, i, onClick, children, ...outros }) {
  return (
    <button
      ref={foco}
      type="button"
      className={className}
      disabled={desativado || pendente}
      onClick={onClick}
      {...outros}
    >
      <IconeOcupado i={i} ocupado={pendente} />
      {children}
    </button>
  );
}
