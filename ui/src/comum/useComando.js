import { useCallback, useEffect, useLayoutEffect, useRef, useState } from 'react';
import { texto_recusa } from '../comandos/comandos.js';
import { devolver_foco, foco_perdido } from './foco.js';
import { falha } from './Mensagem.jsx';

// A command in flight: one at a time; `pendente` while it runs; its failure
// as a message whose text `texto` makes of the refusal (by default a vault
// command's); nothing touches the screen once it is gone. `relatar`, when
// given, receives the messages instead of the hook's own `mensagem`, so that
// several commands can share one message row. With `limpa` false the last
// message stays while the next call runs, until that call gives its own.
//
// The focus: give `foco` to the control that starts the command and to
// whatever takes its place while it runs. A control replaced at the start
// hands the focus to its replacement; one disabled while it runs gets it back
// when it ends, and one that is gone or stays disabled leaves it to the
// title of what the stage shows.
export function useComando({ texto = texto_recusa, relatar, limpa = true } = {}) {
  const [pendente, setPendente] = useState(false);
  const [mensagem, setMensagem] = useState(null);
  const emCurso = useRef(false);
  const montado = useRef(false);
  const controle = useRef(null);
  const origem = useRef(null);
  const relatarRef = useRef(relatar);
  const textoRef = useRef(texto);

  useLayoutEffect(() => {
    relatarRef.current = relatar;
    textoRef.current = texto;
  });

  useEffect(() => {
    montado.current = true;
    return () => {
      montado.current = false;
    };
  }, []);

  useLayoutEffect(() => {
    const antes = origem.current;
    if (antes === null) return;
    if (pendente) {
      if (!antes.isConnected && foco_perdido()) devolver_foco(controle.current);
      return;
    }
    origem.current = null;
    if (foco_perdido()) devolver_foco(controle.current, antes);
  }, [pendente]);

  // The control's ref: whichever of the control and its replacement is shown.
  const foco = useCallback((elemento) => {
    controle.current = elemento;
  }, []);

  const mostrar = useCallback((m) => {
    if (!montado.current) return;
    (relatarRef.current ?? setMensagem)(m);
  }, []);

  // Runs `trabalho` unless a call is already running; settles with its value,
  // or with undefined when it failed or did not run.
  const executar = useCallback(
    async (trabalho) => {
      if (emCurso.current) return undefined;
      emCurso.current = true;
      const ativo = document.activeElement;
      origem.current = ativo && ativo !== document.body ? ativo : null;
      setPendente(true);
      if (limpa) mostrar(null);
      try {
        return await trabalho();
      } catch (e) {
        mostrar(falha(textoRef.current(e)));
        return undefined;
      } finally {
        emCurso.current = false;
        if (montado.current) setPendente(false);
      }
    },
    [mostrar, limpa],
  );

  return { pendente, mensagem, executar, mostrar, foco };
}
