// Screenshots of the accounts screen in the sample vault, to look at: the
// vault form, the list with the pane's tabs and the new-account form, light
// and dark, in Brazilian Portuguese and Arabic. The walk itself must raise no
// error and no policy violation.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { usar_navegador } from './apoio/navegador.mjs';
import { fotos } from './telas_comum.mjs';

const nav = usar_navegador();

for (const idioma of ['pt-BR', 'ar']) {
  test(`accounts screen in ${idioma}`, async () => {
    const { page, falhas } = await nav.abrir({ armazenamento: { idioma } });
    const foto = (nome) => fotos(nav, page, `contas-${nome}-${idioma}`);
    await page.locator('.nav-b').nth(1).click();
    await page.locator('#senha').waitFor();
    await foto('cofre-abrir');
    await page.locator('.acoes .link').nth(1).click();
    await page.locator('#senha').fill('lima verde calma');
    await page.locator('#repetir').fill('lima verde');
    await page.locator('.consent').click();
    await page.locator('.foot .btn-primary').click();
    await page.locator('.erro-box').waitFor();
    await foto('cofre-criar');

    await page.locator('.acoes .link').nth(1).click();
    await page.locator('#senha').fill('lima verde calma');
    await page.locator('#senha').press('Enter');
    await page.locator('.contas-grid').waitFor();
    await foto('lista');
    await page.locator('.linha').first().click();
    await page.locator('.det-cab').waitFor();
    await page.locator('#c-senha_antiga').fill('primeira\nsegunda');
    await foto('ficha');
    await page.locator('.seg.tabs button').nth(1).click();
    await foto('checkup');
    await page.locator('.seg.tabs button').nth(2).click();
    await page.locator('.contas-det .acoes .btn-ghost').click();
    await page.locator('.cl-pe .link').click();
    await foto('notas');
    await page.locator('.cl-pe .btn-primary').first().click();
    await page.locator('#prov').selectOption('outro');
    await foto('nova');
    assert.deepEqual(falhas, []);
  });
}
