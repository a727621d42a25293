// Builds the overlay probe into a page of its own and serves it under the app's content policy (Node only).
import { mkdtemp, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { svelte } from '@sveltejs/vite-plugin-svelte';
import { build } from 'vite';
import { contentPolicy, serveStatic, type StaticServer } from '../../../e2e/harness';

const WEB_ROOT = fileURLToPath(new URL('../../..', import.meta.url));
const PUBLIC_DIR = fileURLToPath(new URL('../../../assets/public', import.meta.url));
const ENTRY = fileURLToPath(new URL('./overlay-probe.ts', import.meta.url));

export interface ProbePage {
  readonly server: StaticServer;
  close(): Promise<void>;
}

/** Builds the probe and serves it; the page marks its root `data-probe="ready"` once mounted. */
export async function serveOverlayProbe(): Promise<ProbePage> {
  const dir = await mkdtemp(join(tmpdir(), 'sorn-overlay-probe-'));
  await build({
    configFile: false,
    root: WEB_ROOT,
    publicDir: PUBLIC_DIR,
    logLevel: 'warn',
    plugins: [svelte({ compilerOptions: { css: 'external' } })],
    build: {
      outDir: dir,
      emptyOutDir: false,
      target: 'es2022',
      minify: false,
      copyPublicDir: true,
      cssCodeSplit: false,
      modulePreload: { polyfill: false },
      reportCompressedSize: false,
      assetsInlineLimit: 0,
      lib: { entry: ENTRY, formats: ['es'], fileName: () => 'probe.js', cssFileName: 'probe' },
    },
  });
  const styles = (await readdir(dir)).filter((name) => name.endsWith('.css'));
  await writeFile(
    join(dir, 'index.html'),
    '<!DOCTYPE html><html lang="en" data-theme="light"><head><meta charset="UTF-8">' +
      '<title>Overlays</title>' +
      styles.map((name) => `<link rel="stylesheet" href="/${name}">`).join('') +
      '<script type="module" src="/probe.js"></script></head><body><div id="app"></div></body></html>',
  );
  const server = await serveStatic(dir, contentPolicy());
  return {
    server,
    async close() {
      await server.close();
      await rm(dir, { recursive: true, force: true });
    },
  };
}
