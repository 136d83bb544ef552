// The real window at its smallest size, with a vault open: the page stays
// inside it, the close button is inside and closes the program, the side menu
// shows all it holds; in Japanese the lines of the menu, the situation cards
// and the checklist break between phrases.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { TEMPO_TESTE, cofre_na_janela_minima, usar_janela } from './apoio/janela.mjs';
import { inicios_de_linha, quebras_dentro_de_palavra } from '../tests/apoio/linhas.mjs';

const janela = usar_janela();
const SENHA = 'uma frase que só eu sei';

// What does not fit: the page, the title bar's controls, the side menu.
const MEDIDAS = `
  const erros = [];
  const w = innerWidth, h = innerHeight, raiz = document.documentElement;
  if (raiz.scrollWidth > w || raiz.scrollHeight > h) erros.push('page ' + raiz.scrollWidth + 'x' + raiz.scrollHeight);
  for (const e of document.querySelectorAll('.titlebar button, .titlebar .tb-lang')) {
    const r = e.getBoundingClientRect();
    if (r.left < -0.5 || r.right > w + 0.5) erros.push((e.getAttribute('aria-label') || e.title) + ' at ' + r.left + '-' + r.right);
  }
  const menu = document.querySelector('.rail');
  if (menu.scrollHeight > menu.clientHeight + 1) erros.push('side menu ' + menu.scrollHeight + ' in ' + menu.clientHeight);
  const fechar = document.querySelector('.winctl .close').getBoundingClientRect();
  const alvo = document.elementFromPoint(fechar.left + fechar.width / 2, fechar.top + fechar.height / 2);
  if (!alvo || !alvo.closest('.winctl .close')) erros.push('the close button is not where a click lands');
  return { janela: [w, h], erros };`;

for (const idioma of ['fr', 'ja']) {
  test(`${idioma}: at the smallest window with a vault open, the close button is inside and closes`, TEMPO_TESTE, async () => {
    const s = await cofre_na_janela_minima(janela, idioma, SENHA);
    await s.esperar('.tb-actions .tb-btn[title]');

    assert.deepEqual(await s.script(MEDIDAS), { janela: [1024, 560], erros: [] });
    if (idioma === 'ja') {
      // WebKitGTK breaks Japanese lines its own way: the menu, the situation
      // cards and the checklist's tick list are read here too.
      const ler = (seletor) => s.script(`return (${inicios_de_linha})(arguments[0])`, seletor);
      const menu = await ler('.rail-label, .nav-b b, .nav-b small, .help b, .help > span:not(.help-ic)');
      assert.ok(menu.some((l) => l.inicios.length > 0), 'some lines of the menu wrap');
      // The picture is for a person to look at; taken on demand only.
      if (process.env.TAVREL_FOTOS_JANELA) await s.foto('menu-ja-1024x560');
      const lidos = [...menu];
      await s.clicar('.nav .nav-b:nth-child(1)');
      await s.clicar('.servicos .serv');
      for (let i = 1; i <= 3; i++) {
        await s.clicar(`.sits .sit:nth-child(${i})`);
        await s.esperar(`.sits .sit:nth-child(${i}).on`);
        lidos.push(...await ler('.sits .sit b, .sits .sit small'));
      }
      await s.clicar('.nav .nav-b:nth-child(4)');
      await s.esperar('.consent p');
      const ticks = await ler('.consent p');
      assert.ok(ticks.some((l) => l.inicios.length > 0), 'some lines of the tick list wrap');
      lidos.push(...ticks);
      assert.deepEqual(quebras_dentro_de_palavra(lidos), []);
    }
    assert.deepEqual(await s.ler_falhas(), []);
    assert.equal(await s.clicar_e_sair('.winctl .close'), 0);
  });
}
