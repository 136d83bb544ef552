// The screens' Fluent resources (ui/locales/<code>/contas-telas.ftl) checked as a whole, without a
// browser: every language has the messages of the Brazilian source in the same order with the same
// variables and the same sections, the files follow the engine's resource conventions, the count
// phrases carry the variant keys of each language's plural rules, and no key collides with the
// engine's two resources that the screens load into the same bundle.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { FluentBundle, FluentResource } from "@fluent/bundle";

const RAIZ = fileURLToPath(new URL("../../", import.meta.url));

const ORIGEM = "pt-BR";
const IDIOMAS = ["pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"];
const QTD_MENSAGENS = 190;
const QTD_SECOES = 10;

// Variant keys of a count phrase, in order, by language: Portuguese selects the exact number 1 so
// that zero takes the plural; Japanese has no plural; Arabic spells one and two out in words.
const CHAVES_CONTAGEM = {
  "pt-BR": ["1", "other"],
  "pt-PT": ["1", "other"],
  en: ["one", "other"],
  es: ["one", "other"],
  fr: ["one", "other"],
  de: ["one", "other"],
  it: ["one", "other"],
  ja: ["other"],
  ar: ["one", "two", "other"],
};
// The one phrase with a variant of its own for nothing found, ahead of the plural ones.
const COM_ZERO = "provas-achadas";

// Texts rightly left the same as the English text, or outside Portuguese the same as the Brazilian
// source, named one by one per language and per language compared with; any other text equal to
// one of those is taken for one left untranslated. European Portuguese is compared with English
// only, since many of its texts are rightly the same as the Brazilian ones.
const IGUAIS_PERMITIDOS = {
  "pt-BR": { en: ["det-aba-checkup"] },
  "pt-PT": { en: ["det-aba-checkup"] },
  es: {
    "pt-BR": [
      "tb-idioma", "tb-minimizar", "tb-maximizar", "abrir", "cancelar", "copiar", "mostrar",
      "det-aba-ficha", "det-pagina-oficial",
    ],
  },
  fr: { en: ["rail-versao", "nova-servico"], "pt-BR": ["tipo-mensagem"] },
  de: { en: ["rail-versao"] },
  it: { en: ["nova-conta-padrao", "tipo-mensagem", "tipo-arquivo"] },
};

const LRI = "\u2066";
const PDI = "\u2069";

function caminho_telas(codigo) {
  return `${RAIZ}ui/locales/${codigo}/contas-telas.ftl`;
}

function presentes() {
  return IDIOMAS.filter((c) => existsSync(caminho_telas(c)));
}

// Walks a parsed pattern: the variables it uses, its select expressions, and any construct the
// screens' resources must not use (terms, message references, functions, literals).
function percorrer(padrao, achado) {
  if (typeof padrao === "string") return;
  for (const e of padrao) {
    if (typeof e === "string") continue;
    if (e.type === "var") {
      achado.variaveis.add(e.name);
    } else if (e.type === "select") {
      if (e.selector.type === "var") {
        achado.variaveis.add(e.selector.name);
        achado.seletores.push(e.selector.name);
      } else {
        achado.proibidos.push(`seletor ${e.selector.type}`);
      }
      achado.selecoes.push({
        chaves: e.variants.map((v) => String(v.key.value)),
        padrao_estrela: e.star,
        variantes: e.variants.map((v) => v.value),
      });
      for (const v of e.variants) percorrer(v.value, achado);
    } else {
      achado.proibidos.push(e.type);
    }
  }
}

// The text of a pattern written back in one canonical form, so two languages can be compared.
function escrever(padrao) {
  if (typeof padrao === "string") return padrao;
  return padrao
    .map((e) => {
      if (typeof e === "string") return e;
      if (e.type === "var") return `{ $${e.name} }`;
      if (e.type === "select") {
        const vs = e.variants.map((v, k) => {
          return `${k === e.star ? "*" : ""}[${v.key.value}] ${escrever(v.value)}`;
        });
        return `{ $${e.selector.name} -> ${vs.join(" ")} }`;
      }
      return `{ ${e.type} }`;
    })
    .join("");
}

// Reads one resource file: its lines are checked one by one (a comment, a blank line, the start of
// a message or an indented continuation), and the messages come from the same parser the page uses,
// so an entry that parser would skip shows as a missing message.
function ler(caminho) {
  const bytes = readFileSync(caminho);
  const texto = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true }).decode(bytes);
  const linhas = texto.split("\n");
  const erros = [];
  const ids_linhas = [];
  const secoes = [];
  let secao_aberta = null;
  let dentro_de_mensagem = false;
  linhas.forEach((bruta, k) => {
    const l = bruta.replace(/\r$/, "");
    const n = k + 1;
    if (l === "") return;
    if (l.startsWith("#")) {
      dentro_de_mensagem = false;
      if (!/^#{1,3}( |$)/.test(l)) erros.push(`linha ${n}: comentário malformado`);
      if (l.startsWith("## ")) {
        if (secao_aberta !== null) erros.push(`linha ${n}: seção "${secao_aberta}" sem mensagens`);
        secao_aberta = l.slice(3);
      }
      if (l.startsWith("### ")) erros.push(`linha ${n}: comentário de recurso fora do cabeçalho`);
      return;
    }
    const m = /^([a-z][a-z0-9-]*) =( |$)/.exec(l);
    if (m) {
      ids_linhas.push(m[1]);
      if (secao_aberta !== null) {
        secoes.push({ titulo: secao_aberta, primeiro: m[1] });
        secao_aberta = null;
      } else if (secoes.length === 0) {
        erros.push(`linha ${n}: mensagem antes do primeiro comentário de seção`);
      }
      dentro_de_mensagem = true;
      return;
    }
    if (l.startsWith(" ") && dentro_de_mensagem) return;
    erros.push(`linha ${n}: nem comentário, nem mensagem, nem continuação: ${JSON.stringify(l)}`);
  });
  if (secao_aberta !== null) erros.push(`seção "${secao_aberta}" sem mensagens no fim`);

  const recurso = new FluentResource(texto);
  const mensagens = [];
  for (const entrada of recurso.body) {
    if (entrada.id.startsWith("-")) {
      erros.push(`termo ${entrada.id}`);
      continue;
    }
    const achado = { variaveis: new Set(), seletores: [], selecoes: [], proibidos: [] };
    if (entrada.value === null) erros.push(`${entrada.id}: sem valor`);
    else percorrer(entrada.value, achado);
    if (Object.keys(entrada.attributes).length > 0) erros.push(`${entrada.id}: atributos`);
    for (const p of achado.proibidos) erros.push(`${entrada.id}: usa ${p}`);
    mensagens.push({ id: entrada.id, valor: entrada.value, texto: entrada.value === null ? "" : escrever(entrada.value), ...achado });
  }
  const ids = mensagens.map((m) => m.id);
  if (ids.join("\n") !== ids_linhas.join("\n")) {
    const perdidos = ids_linhas.filter((id) => !ids.includes(id));
    erros.push(`mensagens que não se leem: ${perdidos.join(", ") || "(ordem diferente)"}`);
  }
  return { bytes, texto, mensagens, ids, secoes, erros, recurso };
}

const cache = new Map();
function telas(codigo) {
  if (!cache.has(codigo)) cache.set(codigo, ler(caminho_telas(codigo)));
  return cache.get(codigo);
}

function mapa(r) {
  return new Map(r.mensagens.map((m) => [m.id, m]));
}

test("every language has its screen texts", () => {
  for (const codigo of IDIOMAS) {
    assert.ok(existsSync(caminho_telas(codigo)), `falta ui/locales/${codigo}/contas-telas.ftl`);
  }
});

test("the files follow the engine's conventions: UTF-8 without BOM, CR LF, a header comment", () => {
  for (const codigo of presentes()) {
    const { bytes, texto, erros } = telas(codigo);
    assert.deepEqual(erros, [], codigo);
    assert.notDeepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], `${codigo}: BOM`);
    assert.ok(texto.startsWith("# "), `${codigo}: sem comentário de cabeçalho`);
    assert.ok(texto.endsWith("\r\n"), `${codigo}: a última linha não termina em CR LF`);
    const lf_sozinho = texto.search(/(^|[^\r])\n/);
    assert.equal(lf_sozinho, -1, `${codigo}: fim de linha sem CR no caractere ${lf_sozinho}`);
    assert.doesNotMatch(texto, /\r(?!\n)/, `${codigo}: CR solto`);
    assert.doesNotMatch(texto, /\t/, `${codigo}: tabulação`);
    assert.doesNotMatch(texto, /[ \u00a0]\r\n/, `${codigo}: espaço no fim da linha`);
  }
});

test("the Brazilian source has its messages in its sections, each id once", () => {
  const r = telas(ORIGEM);
  assert.equal(r.ids.length, QTD_MENSAGENS);
  assert.equal(new Set(r.ids).size, r.ids.length, "id repetido");
  assert.equal(r.secoes.length, QTD_SECOES);
});

test("every language has the source's ids, in its order, with its variables and sections", () => {
  const origem = telas(ORIGEM);
  for (const codigo of presentes()) {
    const r = telas(codigo);
    assert.deepEqual(r.ids, origem.ids, `${codigo}: ids ou ordem`);
    for (const [k, m] of r.mensagens.entries()) {
      const o = origem.mensagens[k];
      assert.deepEqual([...m.variaveis].sort(), [...o.variaveis].sort(), `${codigo} ${m.id}: variáveis`);
      assert.equal(m.selecoes.length, o.selecoes.length, `${codigo} ${m.id}: seleções`);
    }
    assert.deepEqual(
      r.secoes.map((s) => s.primeiro),
      origem.secoes.map((s) => s.primeiro),
      `${codigo}: seções`,
    );
  }
});

test("no key of the screens is also a key of the engine's resources of the same language", () => {
  for (const codigo of presentes()) {
    const proprios = new Set(telas(codigo).ids);
    for (const arquivo of ["contas.ftl", "catalogo.ftl"]) {
      const texto = readFileSync(`${RAIZ}contas/locales/${codigo}/${arquivo}`, "utf8");
      const repetidos = new FluentResource(texto).body.map((e) => e.id).filter((id) => proprios.has(id));
      assert.deepEqual(repetidos, [], `${codigo}: contas-telas.ftl e ${arquivo}`);
    }
    // The bundle the page builds reports a key added twice; it must report nothing.
    const bundle = new FluentBundle(codigo);
    const erros = [telas(codigo).texto, ...["contas.ftl", "catalogo.ftl"].map((a) =>
      readFileSync(`${RAIZ}contas/locales/${codigo}/${a}`, "utf8"))]
      .flatMap((t) => bundle.addResource(new FluentResource(t)));
    assert.deepEqual(erros.map(String), [], codigo);
  }
});

test("count phrases select on $n with the language's own variant keys and show $qtd", () => {
  for (const codigo of presentes()) {
    for (const m of telas(codigo).mensagens) {
      if (m.selecoes.length === 0) continue;
      assert.equal(m.selecoes.length, 1, `${codigo} ${m.id}`);
      assert.deepEqual(m.seletores, ["n"], `${codigo} ${m.id}: seletor`);
      assert.deepEqual([...m.variaveis].sort(), ["n", "qtd"], `${codigo} ${m.id}: variáveis`);
      const s = m.selecoes[0];
      const esperadas = [...(m.id === COM_ZERO ? ["0"] : []), ...CHAVES_CONTAGEM[codigo]];
      assert.deepEqual(s.chaves, esperadas, `${codigo} ${m.id}: chaves`);
      assert.equal(s.chaves[s.padrao_estrela], "other", `${codigo} ${m.id}: padrão`);
      // $n picks the variant and is never displayed
      const usa = (padrao, nome) => {
        const a = { variaveis: new Set(), seletores: [], selecoes: [], proibidos: [] };
        percorrer(padrao, a);
        return a.variaveis.has(nome);
      };
      s.variantes.forEach((v, k) => {
        const chave = s.chaves[k];
        assert.ok(!usa(v, "n"), `${codigo} ${m.id} [${chave}]: mostra $n`);
        if (chave === "0") return;
        const escrito_por_extenso = codigo === "ar" && (chave === "one" || chave === "two");
        assert.equal(usa(v, "qtd"), !escrito_por_extenso, `${codigo} ${m.id} [${chave}]: $qtd`);
      });
      if (codigo === "ar") {
        // *[other] names the thing counted, then a colon and the number
        const outro = s.variantes[s.padrao_estrela];
        const k = outro.findIndex((e) => typeof e !== "string" && e.name === "qtd");
        assert.ok(k > 0 && typeof outro[k - 1] === "string" && /:\s*$/.test(outro[k - 1]),
          `ar ${m.id}: *[other] sem "…: { $qtd }"`);
      }
    }
  }
});

test("selected counts format with each language's plural rules, [0] first", () => {
  const casos = {
    "pt-BR": { 0: "0 contas", 1: "1 conta", 2: "2 contas", 3: "3 contas", 11: "11 contas" },
    en: { 0: "0 accounts", 1: "1 account", 2: "2 accounts", 3: "3 accounts", 11: "11 accounts" },
    ja: { 0: "アカウント 0 件", 1: "アカウント 1 件", 11: "アカウント 11 件" },
    ar: { 0: "الحسابات: 0", 1: "حساب واحد", 2: "حسابان", 3: "الحسابات: 3", 11: "الحسابات: 11" },
  };
  for (const codigo of presentes()) {
    const bundle = new FluentBundle(codigo === "ar" ? "ar-u-nu-latn" : codigo, { useIsolating: false });
    bundle.addResource(telas(codigo).recurso);
    const achadas = bundle.getMessage(COM_ZERO).value;
    const zero = bundle.formatPattern(achadas, { n: 0, qtd: "0" });
    assert.doesNotMatch(zero, /0/, `${codigo}: ${COM_ZERO} com 0 não usa o [0]`);
    for (const [n, esperado] of Object.entries(casos[codigo] ?? {})) {
      const texto = bundle.formatPattern(bundle.getMessage("nav-contas-abertas").value, { n: Number(n), qtd: n });
      assert.ok(texto.startsWith(esperado), `${codigo} ${n}: ${texto}`);
    }
  }
});

test("in Arabic the check-up count runs left to right inside its own isolate", (t) => {
  if (!existsSync(caminho_telas("ar"))) return t.skip("sem árabe ainda");
  const bundle = new FluentBundle("ar-u-nu-latn", { useIsolating: false });
  bundle.addResource(telas("ar").recurso);
  const texto = bundle.formatPattern(bundle.getMessage("det-aba-checkup").value, { feitos: 3, total: 8 });
  assert.ok(texto.includes(`${LRI}3/8${PDI}`), JSON.stringify(texto));
});

test("no text is left equal to English, or outside Portuguese to the Brazilian source", () => {
  const achados = {};
  const esperados = {};
  for (const codigo of presentes()) {
    if (codigo === "en") continue;
    const comparados = codigo === "pt-BR" || codigo === "pt-PT" ? ["en"] : ["en", ORIGEM];
    const proprios = mapa(telas(codigo));
    for (const outro of comparados.filter((c) => existsSync(caminho_telas(c)))) {
      const chave = `${codigo} = ${outro}`;
      achados[chave] = telas(outro).mensagens
        .filter((m) => proprios.get(m.id)?.texto === m.texto)
        .map((m) => m.id);
      esperados[chave] = IGUAIS_PERMITIDOS[codigo]?.[outro] ?? [];
    }
  }
  assert.deepEqual(achados, esperados);
});
