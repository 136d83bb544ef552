// The real window at its smallest size: the texts the browser tests find cut
// in Chromium are read in WebKitGTK too (the account pane's foot and tabs, the
// new-account form, the vault password change), in Japanese, whose link to
// the official page opens with the service's name, and in German, whose texts
// run longest.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { TEMPO_TESTE, cofre_na_janela_minima, usar_janela } from './apoio/janela.mjs';
import { desmarcar_cortes, procurar_cortes } from '../tests/apoio/cortes.mjs';

const janela = usar_janela();
const SENHA = 'uma frase que só eu sei';

// The problems of the screen as it stands. A piece meant to stay whole that
// straddles the end of its clipped line is drawn cut when hiding it changes
// the picture of that line.
async function cortes(s, onde) {
  await s.script('return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
  const { erros, suspeitos } = await s.script(`return (${procurar_cortes})()`);
  for (const { n, nome } of suspeitos) {
    const linha = await s.um(`[data-corte-linha="${n}"]`);
    const antes = await linha.takeScreenshot();
    await s.script(`document.querySelector('[data-corte-suspeito="${n}"]').style.visibility = 'hidden';
      return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))`);
    const depois = await linha.takeScreenshot();
    await s.script(`document.querySelector('[data-corte-suspeito="${n}"]').style.visibility = ''`);
    if (antes !== depois) erros.push(`${nome} is drawn cut mid-way`);
  }
  await s.script(`(${desmarcar_cortes})()`);
  return erros.map((e) => `${onde}: ${e}`);
}

for (const idioma of ['ja', 'de']) {
  test(`${idioma}: no text cut without a way to read it in the account screens at the smallest window`, TEMPO_TESTE, async () => {
    const s = await cofre_na_janela_minima(janela, idioma, SENHA);

    const achados = [];
    await s.clicar('.cl-pe .btn-primary');
    await s.esperar('#prov');
    achados.push(...await cortes(s, 'new account'));
    await s.digitar('#id', 'helena.prado@gmail.com');
    await s.clicar('.det .foot .end .btn-primary');
    await s.esperar('.det-cab .seg.tabs');
    achados.push(...await cortes(s, 'account, sheet'));
    await s.clicar('.det-cab .seg.tabs button:nth-child(2)');
    await s.esperar('.det .acoes.quebra');
    await s.script("document.querySelector('.det .scroll').scrollTop = 1e6");
    achados.push(...await cortes(s, 'account, check-up'));
    await s.clicar('.cl-pe .link');
    await s.esperar('.cl-pe .card input');
    achados.push(...await cortes(s, 'password change'));
    if (process.env.TAVREL_FOTOS_JANELA) await s.foto(`cortes-${idioma}-1024x560`);

    assert.deepEqual(achados, []);
    assert.deepEqual(await s.ler_falhas(), []);
    assert.equal(await s.clicar_e_sair('.winctl .close'), 0);
  });
}
