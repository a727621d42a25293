import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { svelte } from '@sveltejs/vite-plugin-svelte';
import { defineConfig } from 'vite';
import { entryPage } from './tooling/entry-page.ts';
import { fontsFromPackages } from './tooling/fonts.ts';

const here = (path: string): string => fileURLToPath(new URL(path, import.meta.url));
const policy = readFileSync(here('../host/resources/content-policy.txt'), 'utf8').trim();
const publicDir = here('./assets/public');

export default defineConfig({
  root: here('.'),
  publicDir,
  plugins: [fontsFromPackages(publicDir), svelte(), entryPage({ title: 'Sorn Voice', policy })],
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    target: 'es2022',
    // The content policy allows no inline script, so no preload polyfill.
    modulePreload: { polyfill: false },
    // Never inline fonts or audio as data: URLs: font-src and media-src refuse them.
    assetsInlineLimit: (file) =>
      /\.(woff2?|ttf|wav|mp3|ogg|webm|m4a)$/.test(file) ? false : undefined,
    cssCodeSplit: true,
    reportCompressedSize: false,
  },
  preview: {
    headers: { 'Content-Security-Policy': policy },
  },
});
