import { escolher_pasta, folha_gravar, texto_recusa } from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { BotaoComando } from '../comum/BotaoComando.jsx';
import { Mensagem, sucesso } from '../comum/Mensagem.jsx';
import { useComando } from '../comum/useComando.js';

// A sheet command refuses with a text already in the screen's language.
const como_texto = (e) => texto_recusa(e, true);

// The emergency sheet: every account's backup codes and keys, to print.
export function BotaoFolha({ vazio }) {
  // A cancelled dialog leaves the earlier message; a failure replaces it,
  // "Open" of an earlier sheet included.
  const { pendente, mensagem, executar, mostrar, foco } = useComando({
    texto: como_texto,
    limpa: false,
  });

  function gravar() {
    executar(async () => {
      const destino = await escolher_pasta(traduzir('folha-onde'));
      if (destino) mostrar(sucesso(traduzir('folha-gravada'), await folha_gravar(destino)));
    });
  }

  return (
    <>
      <BotaoComando
        className="btn btn-outline"
        foco={foco}
        pendente={pendente}
        desativado={vazio}
        i="printer"
        title={traduzir('folha-dica')}
        onClick={gravar}
      >
        {traduzir('folha-titulo')}
      </BotaoComando>
      <Mensagem mensagem={mensagem} forma="linha" onFalha={mostrar} />
    </>
  );
}
