// The sample back end that answers the command layer when the screens run
// in an ordinary browser: fixed pauses, two sample accounts, four sample
// findings and sample folders. Nothing is written anywhere.
import { tem_frase, traduzir } from '../idioma/idioma.js';
import { CATALOGO_EXEMPLO } from 'virtual:catalogo-exemplo';

export { CATALOGO_EXEMPLO };

const PERFIL = 'C:\\Users\\helena';
export const CAMINHOS_EXEMPLO = {
  documentos: `${PERFIL}\\Documents`,
  exportacao: `${PERFIL}\\Downloads\\takeout-20261020`,
  cofre_padrao: `${PERFIL}\\AppData\\Roaming\\Tavrel System\\Tavrel Account Recovery\\cofre.tcofre`,
  caixa: `${PERFIL}\\Documents\\Takeout\\Mail\\All mail.mbox`,
  email: `${PERFIL}\\Documents\\Recibos\\apple-2018.eml`,
  texto: `${PERFIL}\\Documents\\anotacoes.txt`,
  cofre_escolhido: 'E:\\cofre.tcofre',
};
const CAMINHO_COFRE = 'cofre.tcofre';

export const SENHA_EXEMPLO = 'lima verde calma';
const MINIMO_SENHA = 10;
const MINIMO_TERMO = 5;
const PAUSA_COFRE = 500;
const PAUSA_TROCA = 400;
const PAUSA_PASSO = 150;
const PASSO_ARQUIVOS = 200;
const ARQUIVOS_VISTOS = 2400;
const ARQUIVOS_LIDOS = 2391;
const SEM_PERMISSAO = 9;
const DATA_EXEMPLO = '2026-02-10';
const MOMENTO_EXEMPLO = `${DATA_EXEMPLO}T10:00:00`;

const REMETENTE_GOOGLE = 'Google <no-reply@accounts.google.com>';
const REMETENTE_APPLE = 'Apple <no_reply@email.apple.com>';

// The engine's two fixed tables, in their order: the sheet fields with their
// kind and the check-up items.
const SECRETOS = new Set(['senha_antiga', 'codigos_backup', 'chave_recuperacao']);
const SO_LEMBRETE = new Set(['selfie_video', 'documento']);
export const CAMPOS_FICHA = [
  'identificador', 'senha_antiga', 'telefone_recuperacao', 'email_recuperacao', 'data_criacao',
  'dispositivo_habitual', 'local_habitual', 'codigos_backup', 'chave_recuperacao',
  'contato_recuperacao', 'nome_cadastro', 'assuntos_emails', 'contatos_frequentes', 'compras',
  'email_cadastro_original', 'numero_chip', 'selfie_video', 'documento', 'protocolo',
];
export const ITENS_CHECKUP = [
  'dois_fatores', 'telefone', 'email_recuperacao', 'codigos', 'chave_acesso',
  'chave_recuperacao', 'contato_recuperacao', 'revisar_dispositivos', 'senha_unica',
  'email_seguro', 'contato_heranca', 'pin_whatsapp', 'pin_chip', 'backup_conversas',
];

const chave_de = (prefixo, id) => `${prefixo}-${id.replaceAll('_', '-')}`;

// prefix-1, prefix-2 ... as long as Brazilian Portuguese has the text, so the
// count is the same in every language.
function passos_numerados(prefixo) {
  const textos = [];
  for (let n = 1; tem_frase(`${prefixo}-${n}`); n++) textos.push(traduzir(`${prefixo}-${n}`));
  return textos;
}

// What `dados` answers inside the app, built from the same texts, in the
// language the screens show now.
export function dados_exemplo() {
  const provedores = CATALOGO_EXEMPLO.provedores.map((p) => {
    const base = `prov-${p.id}`;
    return {
      id: p.id,
      nome: p.nome,
      inclui: traduzir(`${base}-inclui`),
      categoria: p.categoria,
      dominios: [...p.dominios],
      links: { ...p.links },
      pede: [...p.pede],
      passos: {
        senha: passos_numerados(`${base}-senha`),
        dois_fatores: passos_numerados(`${base}-dois-fatores`),
        invadida: passos_numerados(`${base}-invadida`),
      },
      dicas: passos_numerados(`${base}-dica`),
      prazo: traduzir(`${base}-prazo`),
      prevencao: [...p.prevencao],
    };
  });
  const campos = CAMPOS_FICHA.map((id) => {
    const chave = chave_de('campo', id);
    return {
      id,
      titulo: traduzir(chave),
      ajuda: traduzir(`${chave}-ajuda`),
      secreto: SECRETOS.has(id),
      so_lembrete: SO_LEMBRETE.has(id),
    };
  });
  const itens = ITENS_CHECKUP.map((id) => {
    const chave = chave_de('item', id);
    return { id, titulo: traduzir(chave), por_que: traduzir(`${chave}-por-que`) };
  });
  return { provedores, campos, itens };
}

function contas_exemplo() {
  return [
    {
      id: 'a1',
      provedor: 'google',
      nome_servico: null,
      apelido: traduzir('ex-conta-gmail'),
      ficha: { identificador: 'helena.prado@gmail.com' },
      checkup: { dois_fatores: true, telefone: true },
      revisado_em: DATA_EXEMPLO,
      notas: '',
      criada_em: MOMENTO_EXEMPLO,
      atualizada_em: MOMENTO_EXEMPLO,
    },
    {
      id: 'b2',
      provedor: 'instagram',
      nome_servico: null,
      apelido: traduzir('ex-conta-loja'),
      ficha: { identificador: '@atelie.helena' },
      checkup: {},
      revisado_em: null,
      notas: '',
      criada_em: MOMENTO_EXEMPLO,
      atualizada_em: MOMENTO_EXEMPLO,
    },
  ];
}

function achados_exemplo(termo) {
  const boas_vindas = traduzir('ex-assunto-boas-vindas');
  const seguranca = traduzir('ex-assunto-seguranca');
  const achado = (caminho, nome, tipo, provedor, assunto, de, data, trecho) => ({
    caminho, nome, tipo, provedor, assunto, de, data, termo, trecho,
  });
  return [
    achado(CAMINHOS_EXEMPLO.caixa, `All mail.mbox › ${boas_vindas}`, 'boas_vindas', 'google',
      boas_vindas, REMETENTE_GOOGLE, '2009-03-03', `to: ${termo}`),
    achado(CAMINHOS_EXEMPLO.email, 'apple-2018.eml', 'recibo', 'apple',
      traduzir('ex-assunto-recibo'), REMETENTE_APPLE, '2018-01-01', `conta: ${termo}`),
    achado(CAMINHOS_EXEMPLO.caixa, `All mail.mbox › ${seguranca}`, 'seguranca', 'google',
      seguranca, REMETENTE_GOOGLE, '2021-05-12', `para ${termo}`),
    achado(CAMINHOS_EXEMPLO.texto, 'anotacoes.txt', 'arquivo', null, null, null, null,
      `${termo} 2009`),
  ];
}

const pausa = (ms) => new Promise((fim) => setTimeout(fim, ms));
// Replies are fresh values, as if they had crossed the bridge as JSON.
const copia = (valor) => (valor === undefined ? null : JSON.parse(JSON.stringify(valor)));
const recusa = (erro) => Promise.reject(erro);

export function criar_demonstracao() {
  const estado = {
    cofreExiste: true,
    senha: SENHA_EXEMPLO,
    cancelado: false,
    buscando: null,
    contas: [],
    iniciado: false,
  };

  return {
    estado,

    async sobre() {
      return {
        versao: __TAVREL_VERSAO__,
        catalogo_versao: CATALOGO_EXEMPLO.versao,
        cofre_padrao: CAMINHOS_EXEMPLO.cofre_padrao,
        cofre_existe: estado.cofreExiste,
        documentos: CAMINHOS_EXEMPLO.documentos,
      };
    },
    async dados() {
      return dados_exemplo();
    },
    async definir_idioma({ codigo }) {
      return codigo;
    },
    async cofre_criar({ senha, declaracao }) {
      await pausa(PAUSA_COFRE);
      if (declaracao !== true) return recusa({ erro: 'sem_declaracao' });
      if (String(senha).length < MINIMO_SENHA) {
        return recusa({ erro: 'senha_fraca', minimo: MINIMO_SENHA });
      }
      estado.senha = senha;
      estado.contas = [];
      estado.iniciado = true;
      estado.cofreExiste = true;
      return { caminho: CAMINHO_COFRE, contas: [], declaracao_em: new Date().toISOString() };
    },
    async cofre_abrir({ senha }) {
      await pausa(PAUSA_COFRE);
      if (senha !== estado.senha) return recusa({ erro: 'senha_errada' });
      if (!estado.iniciado) {
        estado.iniciado = true;
        estado.contas = contas_exemplo();
      }
      return {
        caminho: CAMINHO_COFRE,
        contas: copia(estado.contas),
        declaracao_em: MOMENTO_EXEMPLO,
      };
    },
    async cofre_fechar() {
      return null;
    },
    async conta_adicionar({ conta }) {
      const nova = {
        ...copia(conta),
        id: Math.random().toString(16).slice(2, 10),
        criada_em: new Date().toISOString(),
      };
      estado.contas.push(nova);
      return copia(nova);
    },
    async conta_salvar({ conta }) {
      const antes = estado.contas.find((c) => c.id === conta.id);
      const checkup_mudou = JSON.stringify(antes?.checkup) !== JSON.stringify(conta.checkup);
      const salva = copia(conta);
      if (checkup_mudou) salva.revisado_em = new Date().toISOString().slice(0, 10);
      estado.contas = estado.contas.map((c) => (c.id === conta.id ? copia(salva) : c));
      return salva;
    },
    async conta_remover({ id }) {
      estado.contas = estado.contas.filter((c) => c.id !== id);
      return null;
    },
    async cofre_trocar_senha({ atual, nova }) {
      await pausa(PAUSA_TROCA);
      if (atual !== estado.senha) return recusa({ erro: 'senha_errada' });
      if (String(nova).length < MINIMO_SENHA) {
        return recusa({ erro: 'senha_fraca', minimo: MINIMO_SENHA });
      }
      estado.senha = nova;
      return null;
    },
    async buscar_provas({ termos }) {
      estado.cancelado = false;
      const lista = Array.isArray(termos) ? termos : [];
      if (!lista.some((t) => String(t).trim().length >= MINIMO_TERMO)) {
        return recusa({ erro: 'sem_termos', minimo: MINIMO_TERMO });
      }
      for (let passo = 0; passo <= ARQUIVOS_VISTOS; passo += PASSO_ARQUIVOS) {
        if (estado.cancelado) return recusa({ erro: 'cancelado' });
        estado.buscando?.({ arquivos: passo, lidos: passo, atual: CAMINHOS_EXEMPLO.caixa });
        await pausa(PAUSA_PASSO);
      }
      return {
        resultado: {
          achados: achados_exemplo(lista[0]),
          arquivos_vistos: ARQUIVOS_VISTOS,
          arquivos_lidos: ARQUIVOS_LIDOS,
          grandes_demais: 0,
          sem_permissao: SEM_PERMISSAO,
          cortado: false,
        },
        total: 4,
      };
    },
    async cancelar() {
      estado.cancelado = true;
      return null;
    },
    async ficha_gravar({ id, destino }) {
      const conta = estado.contas.find((c) => c.id === id);
      return `${destino}\\${traduzir('arquivo-ficha', { conta: conta?.apelido ?? '' })}.html`;
    },
    async folha_gravar({ destino }) {
      return `${destino}\\${traduzir('arquivo-folha')}.html`;
    },
    async abrir() {
      return null;
    },
    async abrir_link({ url }) {
      window.open(url, '_blank', 'noopener');
      return null;
    },
    // Each subscription ends only itself: a newer listener that replaced it
    // stays.
    async ouvir(handler) {
      const ouvinte = (progresso) => handler(progresso);
      estado.buscando = ouvinte;
      return () => {
        if (estado.buscando === ouvinte) estado.buscando = null;
      };
    },
    async escolher_pastas() {
      return [CAMINHOS_EXEMPLO.documentos, CAMINHOS_EXEMPLO.exportacao];
    },
    async escolher_pasta() {
      return CAMINHOS_EXEMPLO.documentos;
    },
    async escolher_cofre() {
      return CAMINHOS_EXEMPLO.cofre_escolhido;
    },
    async onde_criar_cofre() {
      return CAMINHOS_EXEMPLO.cofre_escolhido;
    },
    async controle_janela() {
      return undefined;
    },
  };
}

export const Demonstracao = criar_demonstracao();
