// The faces of the page's text in the weights the frame and the screens use.
const PESOS_TEXTO = [400, 500, 600, 700];

// Asks for them as soon as the page's language is set, rather than when the
// first layout finds text set in them: the first picture is then drawn in
// them, not in a fallback font replaced a moment later. The family is the
// stylesheet's for that language, so a page fetches no other faces than the
// ones its text is set in.
export function pedir_fontes_texto() {
  const fontes = document.fonts;
  if (!fontes?.load) return;
  const familia = getComputedStyle(document.body).fontFamily;
  for (const peso of PESOS_TEXTO) fontes.load(`${peso} 1em ${familia}`).catch(() => {});
}
