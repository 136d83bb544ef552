// Test page: the language layer alone, reachable by the tests as
// window.idioma. Exists only in the tests' build, never in the program.
import * as idioma from '../../src/idioma/idioma.js';

window.idioma = idioma;
