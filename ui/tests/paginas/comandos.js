// Test page: the command layer and the demonstration back end alone,
// reachable by the tests as window.comandos, window.demonstracao and
// window.idioma. Exists only in the tests' build, never in the program.
import * as comandos from '../../src/comandos/comandos.js';
import * as demonstracao from '../../src/comandos/demonstracao.js';
import * as idioma from '../../src/idioma/idioma.js';

window.comandos = comandos;
window.demonstracao = demonstracao;
window.idioma = idioma;
