import { operacao } from './ponte.js';

class JanelaAtual {
  minimize() {
    return operacao('window', 'minimize');
  }

  toggleMaximize() {
    return operacao('window', 'toggle_maximize');
  }

  close() {
    return operacao('window', 'close');
  }
}

export function getCurrentWindow() {
  return new JanelaAtual();
}
