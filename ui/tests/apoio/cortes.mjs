// Text cut short on the screen as it stands, as a person would find it: a
// clip without an ellipsis, an ellipsis whose whole text can be read nowhere,
// a piece meant to stay whole (a name) cut mid-way, a native select's chosen
// text or a placeholder wider than its field (no browser draws an ellipsis
// there), and anything that runs past the box it stands in.
//
// A scrolling area cuts nothing: what it holds is reached by scrolling.

// Runs in the page. Gives { erros, suspeitos }: the problems found as texts,
// and the pieces meant to stay whole that straddle the end of the line that
// clips them, marked with data-corte-suspeito (and that line with
// data-corte-linha); whether such a piece is drawn cut or left out whole only
// a picture can tell (verificar_cortes).
export function procurar_cortes() {
  const erros = [];
  const suspeitos = [];
  const limpo = (t) =>
    (t ?? '')
      .replace(/[\u2066-\u2069\u200e\u200f\u200b\u00ad]/g, '')
      .replace(/\s+/g, ' ')
      .trim();
  const nome = (e) => {
    const classes = typeof e.className === 'string' && e.className.trim() ? `.${e.className.trim().split(/\s+/).join('.')}` : '';
    const texto = limpo(e.getAttribute('aria-label') || e.getAttribute('placeholder') || e.textContent).slice(0, 60);
    return `${e.tagName.toLowerCase()}${classes} "${texto}"`;
  };
  const visivel = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
  const recorta = (v) => v === 'hidden' || v === 'clip';
  // Every text a person can reach for the element besides what is drawn: the
  // titles and accessible names of the element and of what holds it.
  const alcancaveis = (e) => {
    const textos = [];
    for (let a = e; a && a !== document.documentElement; a = a.parentElement) {
      for (const atributo of ['title', 'aria-label']) {
        const v = a.getAttribute(atributo);
        if (v) textos.push(limpo(v));
      }
      for (const id of (a.getAttribute('aria-labelledby') ?? '').split(/\s+/).filter(Boolean)) {
        textos.push(limpo(document.getElementById(id)?.textContent));
      }
    }
    return textos;
  };
  const regua = document.createElement('canvas').getContext('2d');
  const largura_texto = (texto, s) => {
    regua.font = `${s.fontStyle} ${s.fontWeight} ${s.fontSize} ${s.fontFamily}`;
    const espaco = parseFloat(s.letterSpacing) || 0;
    return regua.measureText(texto).width + espaco * [...texto].length;
  };
  const px = (v) => parseFloat(v) || 0;
  // The inner width a field has for its text.
  const miolo = (e, s) => e.clientWidth - px(s.paddingLeft) - px(s.paddingRight);

  const todos = [...document.querySelectorAll('body *')].filter(visivel);
  for (const e of todos) {
    const s = getComputedStyle(e);
    if (recorta(s.overflowX) && e.scrollWidth > e.clientWidth + 1) {
      if (s.textOverflow !== 'ellipsis') {
        erros.push(`${nome(e)} cuts ${e.scrollWidth - e.clientWidth} px at its side without an ellipsis`);
      } else {
        const todo = limpo(e.textContent);
        if (todo && !alcancaveis(e).some((t) => t.includes(todo))) {
          erros.push(`${nome(e)} ends in an ellipsis and its whole text is nowhere to read`);
        }
        // The line's clipping end, in the element's own direction.
        const caixa = e.getBoundingClientRect();
        const rtl = s.direction === 'rtl';
        const borda = rtl ? caixa.right - e.clientLeft - e.clientWidth : caixa.left + e.clientLeft + e.clientWidth;
        for (const p of e.querySelectorAll('*')) {
          const d = getComputedStyle(p).display;
          if (!d.startsWith('inline-') || !visivel(p)) continue;
          const r = p.getBoundingClientRect();
          if (r.left < borda - 0.5 && r.right > borda + 0.5) {
            const n = suspeitos.length;
            p.setAttribute('data-corte-suspeito', String(n));
            e.setAttribute('data-corte-linha', String(n));
            const x = rtl ? borda : Math.max(r.left, caixa.left);
            const fim = rtl ? Math.min(r.right, caixa.right) : borda;
            suspeitos.push({
              n,
              nome: `${nome(p)} in ${nome(e)}`,
              recorte: { x, y: Math.max(r.top, caixa.top), width: fim - x, height: Math.min(r.bottom, caixa.bottom) - Math.max(r.top, caixa.top) },
            });
          }
        }
      }
    }
    if (recorta(s.overflowY) && e.scrollHeight > e.clientHeight + 2) {
      if (s.webkitLineClamp === 'none') {
        erros.push(`${nome(e)} cuts ${e.scrollHeight - e.clientHeight} px at its foot`);
      } else {
        const todo = limpo(e.textContent);
        if (todo && !alcancaveis(e).some((t) => t.includes(todo))) {
          erros.push(`${nome(e)} ends in an ellipsis and its whole text is nowhere to read`);
        }
      }
    }
    // A select whose own text is hidden draws none (the page draws it).
    const sem_tinta = (cor) => /, 0\)$|transparent/.test(cor);
    if (e.tagName === 'SELECT' && !sem_tinta(s.color) && !sem_tinta(s.webkitTextFillColor)) {
      // The arrow takes its own room at the end of a drawn select.
      const escolhida = e.selectedOptions[0]?.textContent ?? '';
      const falta = largura_texto(escolhida, s) - (miolo(e, s) - (s.appearance === 'none' ? 0 : 20));
      if (falta > 0.5) erros.push(`${nome(e)} shows "${limpo(escolhida)}" ${Math.ceil(falta)} px wider than its field`);
    }
    if (e.tagName === 'INPUT' && e.placeholder && e.value === '') {
      const falta = largura_texto(e.placeholder, getComputedStyle(e, '::placeholder')) - miolo(e, s);
      if (falta > 0.5) erros.push(`${nome(e)}: its placeholder is ${Math.ceil(falta)} px wider than the field`);
    }
    if (e.tagName === 'BUTTON' && s.overflowX === 'visible' && e.scrollWidth > e.clientWidth + 1) {
      erros.push(`${nome(e)}: its text runs ${e.scrollWidth - e.clientWidth} px past the button`);
    }
  }

  // Boxes: whatever stands in one stays inside it, unless something between
  // them clips it (that is a cut, checked above).
  const CAIXAS = '.card, .caixa-nota, .erro-box, .consent, .foot, .linha, .item, .sit, .serv, .btn, .chip, .help, .about';
  for (const caixa of document.querySelectorAll(CAIXAS)) {
    if (!visivel(caixa)) continue;
    const c = caixa.getBoundingClientRect();
    const fora = (r) => r.width > 0 && (r.left < c.left - 0.5 || r.right > c.right + 0.5);
    const andar = document.createTreeWalker(caixa, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, {
      acceptNode(no) {
        for (let a = no.parentElement; a && a !== caixa; a = a.parentElement) {
          const s = getComputedStyle(a);
          if (s.overflowX !== 'visible' || s.display === 'none') return NodeFilter.FILTER_REJECT;
        }
        if (no.nodeType === Node.ELEMENT_NODE && !visivel(no)) return NodeFilter.FILTER_REJECT;
        return NodeFilter.FILTER_ACCEPT;
      },
    });
    for (let no = andar.nextNode(); no; no = andar.nextNode()) {
      let r;
      if (no.nodeType === Node.TEXT_NODE) {
        if (!no.textContent.trim()) continue;
        const faixa = document.createRange();
        faixa.selectNodeContents(no);
        r = faixa.getBoundingClientRect();
      } else {
        r = no.getBoundingClientRect();
      }
      if (fora(r)) {
        const quem = no.nodeType === Node.TEXT_NODE ? `"${limpo(no.textContent).slice(0, 60)}"` : nome(no);
        const passa = Math.max(c.left - r.left, r.right - c.right);
        erros.push(`${quem} runs ${passa.toFixed(1)} px past ${nome(caixa)}`);
      }
    }
  }
  return { erros, suspeitos };
}

// The problems of the page as it stands. A piece that straddles the end of
// its clipped line is drawn cut when hiding it changes the picture there.
export async function verificar_cortes(page) {
  const { erros, suspeitos } = await page.evaluate(procurar_cortes);
  for (const { n, nome, recorte } of suspeitos) {
    if (recorte.width < 1 || recorte.height < 1) continue;
    const antes = await page.screenshot({ clip: recorte, animations: 'disabled', caret: 'hide' });
    await page.evaluate((n) => {
      document.querySelector(`[data-corte-suspeito="${n}"]`).style.visibility = 'hidden';
    }, n);
    const depois = await page.screenshot({ clip: recorte, animations: 'disabled', caret: 'hide' });
    await page.evaluate((n) => {
      document.querySelector(`[data-corte-suspeito="${n}"]`).style.visibility = '';
    }, n);
    if (!antes.equals(depois)) erros.push(`${nome} is drawn cut mid-way`);
  }
  await page.evaluate(desmarcar_cortes);
  return erros;
}

// Takes the marks of procurar_cortes off the page.
export function desmarcar_cortes() {
  for (const atributo of ['data-corte-suspeito', 'data-corte-linha']) {
    for (const e of document.querySelectorAll(`[${atributo}]`)) e.removeAttribute(atributo);
  }
}
