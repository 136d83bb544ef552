// The check box of consents and tick lists; the stylesheet shows the mark
// only while aria-checked is true.
export function Marcador({ marcada, onMarcar, children }) {
  return (
    <div
      className="consent"
      role="checkbox"
      aria-checked={marcada}
      tabIndex={0}
      onClick={() => onMarcar(!marcada)}
      onKeyDown={(e) => {
        if (e.key !== ' ') return;
        e.preventDefault();
        onMarcar(!marcada);
      }}
    >
      <span className="cbox">
        <svg viewBox="0 0 24 24" fill="none" stroke="currentColor" aria-hidden="true">
          <path d="M5 12l5 5L20 7" />
        </svg>
      </span>
      <p>{children}</p>
    </div>
  );
}
