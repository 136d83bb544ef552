// The screens' one door to the back end and to the window. Inside the app
// window every call goes through the bridge; in an ordinary browser the
// demonstration back end answers and nothing leaves the page.
import { NA_JANELA, carregarDialogo, carregarJanela, invoke, listen } from '../plataforma/ponte.js';
import { idioma_atual, traduzir } from '../idioma/idioma.js';
import { Demonstracao } from './demonstracao.js';

export const NO_APP = NA_JANELA;

// Language paths of the product site; a language without its own takes English.
const CAMINHO_IDIOMA = {
  'pt-BR': '',
  'pt-PT': '/pt-pt',
  en: '/en',
  es: '/es',
  fr: '/fr',
  de: '/de',
  it: '/it',
  ja: '/ja',
  ar: '/ar',
};

// Replies and refusals pass through untouched.
function chamar(comando, args = {}) {
  return NO_APP ? invoke(comando, args) : Demonstracao[comando](args);
}

export const sobre = () => chamar('sobre');
export const dados = () => chamar('dados');
export const definir_idioma = (codigo) => chamar('definir_idioma', { codigo });
export const cofre_criar = (senha, declaracao, caminho = null) =>
  chamar('cofre_criar', { senha, declaracao, caminho });
export const cofre_abrir = (senha, caminho = null) => chamar('cofre_abrir', { senha, caminho });
export const cofre_fechar = () => chamar('cofre_fechar');
export const conta_adicionar = (conta) => chamar('conta_adicionar', { conta });
export const conta_salvar = (conta) => chamar('conta_salvar', { conta });
export const conta_remover = (id) => chamar('conta_remover', { id });
export const cofre_trocar_senha = (atual, nova) => chamar('cofre_trocar_senha', { atual, nova });
export const buscar_provas = (pastas, termos) => chamar('buscar_provas', { pastas, termos });
export const cancelar = () => chamar('cancelar');
export const ficha_gravar = (id, comSegredos, destino, provas) =>
  chamar('ficha_gravar', { id, comSegredos, destino, provas });
export const folha_gravar = (destino) => chamar('folha_gravar', { destino });
export const abrir = (caminho) => chamar('abrir', { caminho });
export const abrir_link = (url) => chamar('abrir_link', { url });

// Hands each progress record of the search to `handler`; settles with the
// function that ends the subscription.
export function ouvir_busca(handler) {
  if (!NO_APP) return Demonstracao.ouvir(handler);
  return listen('buscando', (evento) => handler(evento.payload));
}

function filtros_cofre() {
  return [{ name: traduzir('dialogo-cofre'), extensions: ['tcofre'] }];
}

const um_caminho = (r) => (typeof r === 'string' ? r : null);

export async function escolher_pastas(title) {
  if (!NO_APP) return Demonstracao.escolher_pastas();
  const { open } = await carregarDialogo();
  const r = await open({ multiple: true, directory: true, title });
  if (Array.isArray(r)) return r;
  return typeof r === 'string' ? [r] : [];
}

export async function escolher_pasta(title) {
  if (!NO_APP) return Demonstracao.escolher_pasta();
  const { open } = await carregarDialogo();
  return um_caminho(await open({ multiple: false, directory: true, title }));
}

export async function escolher_cofre(title) {
  if (!NO_APP) return Demonstracao.escolher_cofre();
  const { open } = await carregarDialogo();
  return um_caminho(
    await open({ multiple: false, directory: false, title, filters: filtros_cofre() }),
  );
}

export async function onde_criar_cofre(title) {
  if (!NO_APP) return Demonstracao.onde_criar_cofre();
  const { save } = await carregarDialogo();
  return um_caminho(await save({ title, defaultPath: 'cofre.tcofre', filters: filtros_cofre() }));
}

// "minimizar", "maximizar" (toggles), anything else closes the window.
export async function controle_janela(acao) {
  if (!NO_APP) return Demonstracao.controle_janela(acao);
  const { getCurrentWindow } = await carregarJanela();
  const janela = getCurrentWindow();
  if (acao === 'minimizar') await janela.minimize();
  else if (acao === 'maximizar') await janela.toggleMaximize();
  else await janela.close();
}

// The product site's base address is a build setting, the same one the
// back end's link check accepts.
export function link_guia(slug) {
  const caminho = CAMINHO_IDIOMA[idioma_atual()] ?? '/en';
  return `${__TAVREL_SITE__}${caminho}/guias/${slug}`;
}

// Any refusal as a vault-shaped error: a bare text reads as a disk error
// that carries it.
export function como_erro(valor) {
  if (valor !== null && typeof valor === 'object' && 'erro' in valor) return valor;
  return { erro: 'disco', mensagem: String(valor) };
}

const TEXTO_ERRO_COFRE = {
  senha_errada: () => traduzir('cofre-senha-errada'),
  senha_fraca: (e) => traduzir('cofre-senha-fraca', { minimo: e.minimo }),
  nao_existe: () => traduzir('erro-cofre-nao-existe'),
  ja_existe: () => traduzir('cofre-ja-existe'),
  sem_declaracao: () => traduzir('cofre-sem-declaracao'),
  corrompido: () => traduzir('erro-cofre-corrompido'),
  conta_nao_encontrada: () => traduzir('erro-cofre-conta-nao-encontrada'),
  disco: (e) => traduzir('erro-cofre-disco', { erro: e.mensagem }),
};

// The screen text of a vault error; undefined for a tag outside the table.
export function texto_erro_cofre(erro) {
  const texto = Object.hasOwn(TEXTO_ERRO_COFRE, erro?.erro) ? TEXTO_ERRO_COFRE[erro.erro] : null;
  return texto ? texto(erro) : undefined;
}

// Any refusal as screen text. A vault command's refusal reads as a vault
// error, a bare text inside the disk sentence. With `tal_qual`, a text stands
// as it came: the sheet writers and the openers refuse with a text already in
// the screen's language.
export function texto_recusa(erro, tal_qual = false) {
  if (tal_qual && typeof erro === 'string') return erro;
  const objeto = como_erro(erro);
  const texto = texto_erro_cofre(objeto);
  if (texto !== undefined) return texto;
  if (typeof objeto.mensagem === 'string') return objeto.mensagem;
  if (erro instanceof Error) return erro.message;
  try {
    return JSON.stringify(erro) ?? String(erro);
  } catch {
    return String(erro);
  }
}
