// Stand-in: the screen's own module replaces this one.
export function TelaInvadida() {
  return <section className="screen active" />;
}
