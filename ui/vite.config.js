import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';

// Relative addresses, so that the pages work both under the window's own
// scheme and from a plain folder; nothing is inlined as a data URL, so every
// font and image is an asset of its own that the program serves.
export default defineConfig({
  base: './',
  plugins: [react()],
  build: {
    assetsInlineLimit: 0,
    target: 'es2022',
    reportCompressedSize: false,
  },
});
