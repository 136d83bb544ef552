import { operacao } from './ponte.js';

// Options: title, multiple, directory, defaultPath, filters [{ name, extensions }].
// Settles with null when cancelled, else a path, or a list of paths when
// "multiple" is set.
export function open(options = {}) {
  // A copy: the request must not change if the caller changes its object later.
  return operacao('dialog', 'open', { options: { ...options } });
}

// Options: title, defaultPath, filters. Settles with the chosen path or null.
export function save(options = {}) {
  return operacao('dialog', 'save', { options: { ...options } });
}
