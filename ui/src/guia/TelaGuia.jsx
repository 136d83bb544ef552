// Stand-in: the screen's own module replaces this one.
export function TelaGuia() {
  return <section className="screen active" />;
}
