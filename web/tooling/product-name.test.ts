import { readdirSync, readFileSync, statSync } from 'node:fs';
import { extname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

// Users read "Sorn Voice" everywhere. Texts written for an earlier name of the product must not come back in a
// message, a label or a page; stored and wire names (`vandu-voice-v1`, `before-orbo-extraction`, `orbo-rec-…`,
// the `orbo-` classes) are lower case and stay as they are.

const WEB = fileURLToPath(new URL('..', import.meta.url));
const HOST_FOLDERS = ['../../host/resources', '../../host/src'].map((path) =>
  fileURLToPath(new URL(path, import.meta.url)),
);
const THIS_FILE = fileURLToPath(import.meta.url);

const SOURCE_FOLDERS = [
  'main',
  'runtime',
  'records',
  'vault',
  'voice',
  'todos',
  'calendar',
  'notes',
  'assets',
  'dom',
  'e2e',
];
const TEXT_FILES = new Set([
  ...['.ts', '.js', '.mjs', '.svelte', '.html', '.css', '.txt', '.json', '.svg'],
  ...['.cpp', '.hpp', '.h', '.rc', '.manifest'],
]);
const SKIPPED = new Set(['node_modules', 'dist', 'public']);

/** The old product name as a word of its own, in the capitalised form a text would use. */
const OLD_NAME = new RegExp(`\\b${['O', 'r', 'b', 'o'].join('')}\\b`);

function textFiles(folder: string): string[] {
  let names: string[];
  try {
    names = readdirSync(folder);
  } catch {
    return []; // a feature folder that does not exist yet
  }
  return names.flatMap((name) => {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) return SKIPPED.has(name) ? [] : textFiles(path);
    return TEXT_FILES.has(extname(name)) && path !== THIS_FILE ? [path] : [];
  });
}

/** "file:line: text" for every line that names the product the old way. */
function oldNames(files: readonly string[], base: string): string[] {
  return files.flatMap((file) =>
    readFileSync(file, 'utf8')
      .split('\n')
      .flatMap((line, index) =>
        OLD_NAME.test(line) ? [`${relative(base, file)}:${index + 1}: ${line.trim()}`] : [],
      ),
  );
}

describe('the product name', () => {
  it('finds a text that names the product the old way, and passes the stored names', () => {
    expect(OLD_NAME.test(`${['O', 'r', 'b', 'o'].join('')} couldn't load this part`)).toBe(true);
    for (const stored of [
      'orbo-rec-01abc',
      'before-orbo-extraction',
      'orbo-menu-panel',
      "'orbo'",
    ]) {
      expect(OLD_NAME.test(stored)).toBe(false);
    }
  });

  it('is "Sorn Voice" in every text of the document and the host', () => {
    const files = [
      ...SOURCE_FOLDERS.flatMap((folder) => textFiles(join(WEB, folder))),
      join(WEB, 'index.html'),
      ...HOST_FOLDERS.flatMap(textFiles),
    ];
    expect(files.length).toBeGreaterThan(100);
    expect(oldNames(files, join(WEB, '..'))).toEqual([]);
  });
});
