// Builds a test-only entry module into a page of its own and serves it under the app's content policy, so a
// test can reach modules and components the shipped document does not expose (Node only).
import { mkdtemp, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { svelte } from '@sveltejs/vite-plugin-svelte';
import { build } from 'vite';
import { contentPolicy } from './policy';
import { serveStatic, type StaticServer } from './static-server';

const WEB_ROOT = fileURLToPath(new URL('../..', import.meta.url));
const PUBLIC_DIR = fileURLToPath(new URL('../../assets/public', import.meta.url));

export interface ProbePage {
  readonly server: StaticServer;
  close(): Promise<void>;
}

export interface ProbeOptions {
  /**
   * Build as the shipped document is built: components compiled and Svelte resolved without their development
   * checks. Benchmarks want this, so their figures are the shipped code's; tests keep the checks.
   */
  readonly production?: boolean;
}

/** Builds `entry` (an absolute path) with the document's fonts and brand files and mounts point `#app`. */
export async function serveProbe(
  entry: string,
  title: string,
  options: ProbeOptions = {},
): Promise<ProbePage> {
  const dir = await mkdtemp(join(tmpdir(), 'sorn-probe-'));
  const production = options.production === true;
  await build({
    configFile: false,
    root: WEB_ROOT,
    publicDir: PUBLIC_DIR,
    logLevel: 'warn',
    ...(production
      ? {
          mode: 'production',
          define: { 'process.env.NODE_ENV': JSON.stringify('production') },
          resolve: { conditions: ['module', 'browser', 'production'] },
        }
      : {}),
    plugins: [
      svelte({ compilerOptions: { css: 'external', ...(production ? { dev: false } : {}) } }),
    ],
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
      lib: { entry, formats: ['es'], fileName: () => 'probe.js', cssFileName: 'probe' },
    },
  });
  const styles = (await readdir(dir)).filter((name) => name.endsWith('.css'));
  await writeFile(
    join(dir, 'index.html'),
    '<!DOCTYPE html><html lang="en" data-theme="light"><head><meta charset="UTF-8">' +
      `<title>${title}</title>` +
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
