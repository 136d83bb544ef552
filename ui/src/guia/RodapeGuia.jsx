import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../comum/Icone.jsx';

// The foot bar of a guide page: back to the grid, an optional note, and the
// button that starts a sheet (`grande` on a service's own page).
export function RodapeGuia({ onVoltar, onMontar, grande = false, children }) {
  return (
    <>
      <button type="button" className="btn btn-ghost" onClick={onVoltar}>
        <Icone i="arrow-left" s={16} className="flip" />
        {traduzir('guia-outros')}
      </button>
      {children}
      <div className="end">
        <button
          type="button"
          className={grande ? 'btn btn-primary btn-lg' : 'btn btn-primary'}
          onClick={onMontar}
        >
          {traduzir('guia-montar')}
          <Icone i="arrow-right" s={16} className="flip" />
        </button>
      </div>
    </>
  );
}
