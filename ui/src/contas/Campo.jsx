import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../comum/Icone.jsx';
import { Marcador } from '../comum/Marcador.jsx';
import { copiar_texto } from '../comum/copiar.js';
import { CAMPOS_MULTILINHA } from './regras.js';

export const PRONTO = 'pronto';

// One field of the sheet tab: its label, its help and its control.
export function Campo({ campo, valor, mostrado, onValor, onMostrar }) {
  const id = `c-${campo.id}`;
  const mascarado = campo.secreto && !mostrado;
  const comum = {
    id,
    value: valor,
    dir: 'auto',
    spellCheck: false,
    autoComplete: 'off',
    onChange: (e) => onValor(e.target.value),
  };
  let controle;
  if (CAMPOS_MULTILINHA.has(campo.id)) {
    controle = (
      <textarea
        {...comum}
        className="entrada area"
        rows={3}
        data-mascarado={mascarado || undefined}
      />
    );
  } else {
    controle = <input {...comum} type={mascarado ? 'password' : 'text'} className="entrada" />;
  }

  return (
    <div className="campo">
      <label className="rotulo" htmlFor={campo.so_lembrete ? undefined : id}>
        {campo.titulo}
        {campo.secreto && (
          <span className="chip neutral">
            <Icone i="lock" s={11} />
            {traduzir('det-no-cofre')}
          </span>
        )}
      </label>
      <p className="muted small">{campo.ajuda}</p>
      {campo.so_lembrete ? (
        <Marcador marcada={valor === PRONTO} onMarcar={(v) => onValor(v ? PRONTO : '')}>
          {traduzir('det-ja-sei')}
        </Marcador>
      ) : (
        <div className="campo-in">
          {controle}
          {campo.secreto && (
            <button
              type="button"
              className="xbtn"
              title={traduzir(mostrado ? 'esconder' : 'mostrar')}
              aria-label={traduzir(mostrado ? 'esconder' : 'mostrar')}
              onClick={onMostrar}
            >
              <Icone i={mostrado ? 'eye-off' : 'eye'} s={15} />
            </button>
          )}
          <button
            type="button"
            className="xbtn"
            title={traduzir('copiar')}
            aria-label={traduzir('copiar')}
            disabled={valor === ''}
            onClick={() => copiar_texto(valor)}
          >
            <Icone i="clipboard-copy" s={15} />
          </button>
        </div>
      )}
    </div>
  );
}
