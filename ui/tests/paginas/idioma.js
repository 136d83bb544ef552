// Test page: the language layer alone, reachable by the tests as
// window.idioma (and the Fluent resource type, to add texts a test needs).
// Exists only in the tests' build, never in the program.
import { FluentResource } from '@fluent/bundle';
import * as idioma from '../../src/idioma/idioma.js';

window.idioma = idioma;
window.FluentResource = FluentResource;
