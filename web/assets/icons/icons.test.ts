import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { ICON_NAMES, ICONS, iconMask, iconPath, isIconName } from './icons';

const SOURCE_FOLDERS = [
  'main',
  'runtime',
  'records',
  'vault',
  'voice',
  'todos',
  'calendar',
  'notes',
];
const SOURCE_FILE = /(?<!\.test)\.(ts|svelte)$/;
// `icon: 'name'` in menus, rails and commands; `icon="name"` and `<Icon … name="name">` in components.
const NAME_USES = [
  /\bicon: '([a-z-]+)'/g,
  /(?<![\w-])icon="([a-z-]+)"/g,
  /<Icon\b[^>]*?\sname="([a-z-]+)"/g,
];

function sourceFiles(folder: string): string[] {
  let names: string[];
  try {
    names = readdirSync(folder);
  } catch {
    return []; // a feature folder that does not exist yet
  }
  return names.flatMap((name) => {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) return name === 'testing' ? [] : sourceFiles(path);
    return SOURCE_FILE.test(name) ? [path] : [];
  });
}

/** Every icon name the interface's own code writes out, with the files that write it. */
function namesInUse(): Map<string, string[]> {
  const web = fileURLToPath(new URL('../..', import.meta.url));
  const uses = new Map<string, string[]>();
  for (const file of SOURCE_FOLDERS.flatMap((folder) => sourceFiles(join(web, folder)))) {
    const text = readFileSync(file, 'utf8');
    for (const pattern of NAME_USES) {
      for (const [, name = ''] of text.matchAll(pattern)) {
        uses.set(name, [...(uses.get(name) ?? []), relative(web, file)]);
      }
    }
  }
  return uses;
}

const ARGS: Readonly<Record<string, number>> = {
  m: 2,
  l: 2,
  h: 1,
  v: 1,
  a: 7,
  c: 6,
  s: 4,
  q: 4,
  t: 2,
  z: 0,
};

/** Every end point a path visits, walking its commands. */
function endPoints(path: string): [number, number][] {
  const tokens = path.match(/[a-zA-Z]|-?(?:\d+\.?\d*|\.\d+)/g) ?? [];
  const points: [number, number][] = [];
  let x = 0;
  let y = 0;
  let start: [number, number] = [0, 0];
  let command = '';
  let at = 0;
  while (at < tokens.length) {
    const token = tokens[at] ?? '';
    if (/[a-zA-Z]/.test(token)) {
      command = token;
      at += 1;
      if (command.toLowerCase() === 'z') {
        [x, y] = start;
        continue;
      }
    }
    const lower = command.toLowerCase();
    const count = ARGS[lower];
    if (count === undefined) throw new Error(`unknown command ${command}`);
    const args = tokens.slice(at, at + count).map(Number);
    if (args.length !== count || args.some(Number.isNaN))
      throw new Error(`bad arguments after ${command}`);
    at += count;
    const relative = command === lower;
    if (lower === 'h') x = relative ? x + (args[0] ?? 0) : (args[0] ?? 0);
    else if (lower === 'v') y = relative ? y + (args[0] ?? 0) : (args[0] ?? 0);
    else {
      const nx = args[count - 2] ?? 0;
      const ny = args[count - 1] ?? 0;
      x = relative ? x + nx : nx;
      y = relative ? y + ny : ny;
    }
    if (lower === 'm') {
      start = [x, y];
      command = relative ? 'l' : 'L';
    }
    points.push([x, y]);
  }
  return points;
}

describe('icon set', () => {
  it('draws every icon the interface asks for by name', () => {
    const uses = namesInUse();
    // The scan must see the interface's icons at all for the check to mean anything.
    expect(uses.size).toBeGreaterThan(20);
    const missing = [...uses].filter(([name]) => !isIconName(name));
    expect(missing).toEqual([]);
  });

  it('gives each name a drawing of its own', () => {
    expect(new Set(ICON_NAMES.map((name) => iconPath(name))).size).toBe(ICON_NAMES.length);
  });

  it.each(ICON_NAMES)('%s stays on the 24 × 24 grid', (name) => {
    const points = endPoints(iconPath(name));
    expect(points.length).toBeGreaterThan(1);
    for (const [x, y] of points) {
      expect(x).toBeGreaterThanOrEqual(0);
      expect(x).toBeLessThanOrEqual(24);
      expect(y).toBeGreaterThanOrEqual(0);
      expect(y).toBeLessThanOrEqual(24);
    }
  });

  it('falls back to the circle for an unknown name', () => {
    expect(iconPath('no-such-icon')).toBe(ICONS.circle);
  });

  it('paints each icon through a mask image of its own drawing', () => {
    for (const name of ['more', 'bell', 'no-such-icon']) {
      const match = /^url\("data:image\/svg\+xml,([^"]*)"\)$/.exec(iconMask(name));
      const drawing = decodeURIComponent(match?.[1] ?? '');
      expect(drawing).toMatch(
        /^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg" viewBox="0 0 24 24" .*<\/svg>$/,
      );
      expect(drawing).toContain(`<path d="${iconPath(name)}"/>`);
      expect(drawing).toContain('stroke-width="1.7"');
    }
  });
});
