import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './estilo/estilo.css';
import { Aplicativo } from './moldura/Aplicativo.jsx';

createRoot(document.getElementById('root')).render(
  <StrictMode>
    <Aplicativo />
  </StrictMode>,
);
