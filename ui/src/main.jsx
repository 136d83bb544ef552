import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './estilo/estilo.css';
import { aplicar_idioma, idioma_inicial } from './idioma/idioma.js';
import { Aplicativo } from './moldura/Aplicativo.jsx';
import { pedir_fontes_texto } from './moldura/fontes.js';

// The start language is set (the frame sets the same again) and its text's
// faces asked for before the first render is scheduled, so that they load
// while it runs.
aplicar_idioma(idioma_inicial(), false);
pedir_fontes_texto();

createRoot(document.getElementById('root')).render(
  <StrictMode>
    <Aplicativo />
  </StrictMode>,
);
