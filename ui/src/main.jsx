import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './fontes.css';
import './inicio.css';
import { Aplicativo } from './moldura/Aplicativo.jsx';

createRoot(document.getElementById('root')).render(
  <StrictMode>
    <Aplicativo />
  </StrictMode>,
);
