import { copyFileSync, mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import type { Plugin } from 'vite';

const require = createRequire(import.meta.url);

/** Font files the document ships, by their served name under /fonts/. */
const FONT_SOURCES: Record<string, string> = {
  'inter-latin.woff2': '@fontsource-variable/inter/files/inter-latin-wght-normal.woff2',
  'inter-latin-ext.woff2': '@fontsource-variable/inter/files/inter-latin-ext-wght-normal.woff2',
  'montserrat-latin.woff2':
    '@fontsource-variable/montserrat/files/montserrat-latin-wght-normal.woff2',
  'montserrat-latin-ext.woff2':
    '@fontsource-variable/montserrat/files/montserrat-latin-ext-wght-normal.woff2',
  'OFL-Inter.txt': '@fontsource-variable/inter/LICENSE',
};

function packageFile(spec: string): string {
  const [scope, name, ...rest] = spec.split('/');
  const manifest = require.resolve(`${scope}/${name}/package.json`);
  return join(dirname(manifest), ...rest);
}

/**
 * Copies the fonts from their npm packages into the public folder before the build starts, so
 * stylesheets can name them by their fixed /fonts/ paths and nothing is inlined as data:.
 */
export function fontsFromPackages(publicDir: string): Plugin {
  return {
    name: 'sorn-fonts-from-packages',
    config() {
      const target = join(publicDir, 'fonts');
      mkdirSync(target, { recursive: true });
      for (const [served, source] of Object.entries(FONT_SOURCES)) {
        copyFileSync(packageFile(source), join(target, served));
      }
    },
  };
}
