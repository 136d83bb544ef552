import { useRef, useState } from 'react';
import { abrir, escolher_pasta, folha_gravar } from '../comandos/comandos.js';
import { traduzir } from '../idioma/idioma.js';
import { Icone } from '../moldura/Icone.jsx';
import { ESTILO_GIRO } from '../moldura/constantes.js';
import { texto_falha } from './Mensagem.jsx';

// The emergency sheet: every account's backup codes and keys, to print.
export function BotaoFolha({ vazio }) {
  const [mensagem, setMensagem] = useState(null);
  const [caminho, setCaminho] = useState(null);
  const [gravando, setGravando] = useState(false);
  const ocupado = useRef(false);

  async function gravar() {
    if (ocupado.current) return;
    ocupado.current = true;
    setGravando(true);
    try {
      const destino = await escolher_pasta(traduzir('folha-onde'));
      if (!destino) return;
      const escrito = await folha_gravar(destino);
      setCaminho(escrito);
      setMensagem(traduzir('folha-gravada'));
    } catch (e) {
      // "Open" would show an older sheet next to the failure: drop it.
      setCaminho(null);
      setMensagem(texto_falha(e));
    } finally {
      ocupado.current = false;
      setGravando(false);
    }
  }

  const abrirFolha = () =>
    abrir(caminho).catch((e) => {
      setCaminho(null);
      setMensagem(texto_falha(e));
    });

  return (
    <>
      <button
        type="button"
        className="btn btn-outline"
        title={traduzir('folha-dica')}
        disabled={vazio || gravando}
        onClick={gravar}
      >
        <Icone i={gravando ? 'loader' : 'printer'} s={16} style={gravando ? ESTILO_GIRO : undefined} />
        {traduzir('folha-titulo')}
      </button>
      {mensagem && (
        <p className="muted small">
          {mensagem}
          {caminho && (
            <>
              {' '}
              <button type="button" className="link" onClick={abrirFolha}>
                {traduzir('abrir')}
              </button>
            </>
          )}
        </p>
      )}
    </>
  );
}
