// Builds the browser probe into a page of its own and serves it under the app's content policy, for the
// end-to-end tests and the browser benchmark (Node only).
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { svelte } from '@sveltejs/vite-plugin-svelte';
import { build } from 'vite';
import { contentPolicy, serveStatic, type StaticServer } from '../../e2e/harness';

const WEB_ROOT = fileURLToPath(new URL('../..', import.meta.url));
const ENTRY = fileURLToPath(new URL('./browser-probe.ts', import.meta.url));

export interface ProbePage {
  readonly server: StaticServer;
  close(): Promise<void>;
}

/** Builds the probe and serves it; the page at the server's origin exposes `window.vaultProbe`. */
export async function serveProbePage(): Promise<ProbePage> {
  const dir = await mkdtemp(join(tmpdir(), 'sorn-vault-probe-'));
  await build({
    configFile: false,
    root: WEB_ROOT,
    logLevel: 'warn',
    // The record layer's public module also carries a few components.
    plugins: [svelte()],
    build: {
      outDir: dir,
      emptyOutDir: false,
      target: 'es2022',
      minify: false,
      modulePreload: { polyfill: false },
      reportCompressedSize: false,
      lib: { entry: ENTRY, formats: ['es'], fileName: () => 'probe.js' },
    },
  });
  await writeFile(
    join(dir, 'index.html'),
    '<!DOCTYPE html><html><head><meta charset="UTF-8"><title>probe</title>' +
      '<script type="module" src="/probe.js"></script></head><body></body></html>',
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
