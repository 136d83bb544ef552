// Stand-in: the screen's own module replaces this one.
export function TelaContas() {
  return <section className="screen active" />;
}
