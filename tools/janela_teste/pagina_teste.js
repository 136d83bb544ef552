// Runs inside the test window: every check's outcome goes back in one report,
// then the page closes its own window.
const canal = window.__TAVREL__;

async function recusa(promessa) {
  try {
    return { resolveu: await promessa };
  } catch (e) {
    return { recusou: e };
  }
}

// The save dialog as the screens open it for a new vault; the test answers it.
async function dialogo() {
  const caminho = await canal.operacao('dialog', 'save', {
    options: {
      title: 'Onde criar o cofre',
      defaultPath: 'cofre.tcofre',
      filters: [{ name: 'Cofre', extensions: ['tcofre'] }],
    },
  });
  await canal.invoke('relatar', { caminho });
  await canal.operacao('window', 'close');
}

async function principal() {
  if ((await canal.invoke('modo')) === 'dialogo') return dialogo();
  const r = {};
  r.antes = localStorage.getItem('marca');
  if (r.antes === null) localStorage.setItem('marca', 'guardada');
  r.eco = await canal.invoke('eco', { texto: 'olá "mundo"', n: 7 });
  r.recusa_objeto = await recusa(canal.invoke('recusar'));
  r.inexistente = await recusa(canal.invoke('nao_existe', {}));
  r.proibida = await recusa(canal.operacao('window', 'set_title', { title: 'x' }));
  // The page's policy header is in force: scripts built from text are refused.
  try {
    r.politica = eval('"aceita"');
  } catch (e) {
    r.politica = e instanceof EvalError ? 'recusada' : String(e);
  }
  r.evento = await new Promise((resolve) => {
    canal.listen('buscando', (e) => resolve(e.payload)).then((fim) => {
      r.fim = typeof fim;
      canal.invoke('emitir');
    });
  });
  // Leaving the program's origin, opening windows and asking for permissions
  // are all refused: the page stays where it is.
  r.nova_janela = window.open('tavrel://app/index.html') === null;
  for (const fora of ['https://example.invalid/', 'file:///etc/hostname']) location.href = fora;
  r.notificacao =
    typeof Notification === 'undefined' ? 'sem-api' : await Notification.requestPermission();
  await new Promise((resolve) => setTimeout(resolve, 500));
  r.endereco = location.href;
  await canal.invoke('relatar', r);
  await canal.operacao('window', 'close');
}

principal().catch((e) => canal.invoke('relatar', { falha: String(e) }));
