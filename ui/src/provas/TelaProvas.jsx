// Stand-in: the screen's own module replaces this one.
export function TelaProvas() {
  return <section className="screen active" />;
}
