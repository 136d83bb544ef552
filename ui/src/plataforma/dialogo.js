import { operacao } from './ponte.js';

// Options: title, multiple, directory, defaultPath, filters [{ name, extensions }].
// Settles with null when cancelled, else a path, or a list of paths when
// "multiple" is set.
export function open(options = {}) {
  Object.freeze(options);
  return operacao('dialog', 'open', { options });
}

// Options: title, defaultPath, filters. Settles with the chosen path or null.
export function save(options = {}) {
  Object.freeze(options);
  return operacao('dialog', 'save', { options });
}
