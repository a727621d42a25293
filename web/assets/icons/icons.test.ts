import { describe, expect, it } from 'vitest';
import { ICON_NAMES, ICONS, iconPath } from './icons';

const NAMED =
  'search plus x check cr cl cd cu more inbox calendar note book receipt coins banknote house user users building box bell flag term cog settings gauge bed file pin expand trash archive link clock git msg timer filter panel arrow cloud upload undo pencil lock bookmark grip droplet repeat alert folder folder-plus folder-move briefcase history copy ext download hash at mail phone sun moon send eye eye-off menu sidebar circle refresh monitor keyboard database info list-todo list board doing waiting circle-dashed chart paperclip hard-drive key-round image file-code square mic play pause user-plus'.split(
    ' ',
  );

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
  it('draws every named icon, and nothing else', () => {
    expect([...ICON_NAMES].sort()).toEqual([...NAMED].sort());
  });

  it.each(NAMED)('%s stays on the 24 × 24 grid', (name) => {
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
});
