import { describe, expect, it } from 'vitest';
import { buildState } from '../state/state';
import { project } from '../testing/fixtures';
import { fnv1a, leastUsedColour, PROJECT_COLOURS, projectColour } from './colours';

describe('fnv1a', () => {
  it.each([
    // Reference values of 32-bit FNV-1a; for ASCII, code units and bytes agree.
    ['', 0x811c9dc5],
    ['a', 0xe40c292c],
    ['foobar', 0xbf9cf968],
  ])('%j', (text, expected) => {
    expect(fnv1a(text)).toBe(expected);
  });

  it('hashes UTF-16 code units, not bytes', () => {
    // "č" is one code unit (0x010d); over UTF-8 bytes the value would differ.
    let hash = 0x811c9dc5;
    hash = Math.imul(hash ^ 0x010d, 16777619) >>> 0;
    expect(fnv1a('č')).toBe(hash);
  });
});

describe('projectColour', () => {
  it('keeps an own colour, else picks one of the first six from the id', () => {
    expect(projectColour(project('a', 'A', { color: 'gray' }))).toBe('gray');
    const p = project('b', 'B');
    expect(projectColour(p)).toBe(PROJECT_COLOURS[fnv1a(p.id) % 6]);
  });
});

describe('leastUsedColour', () => {
  it.each([
    ['an empty workspace', [], 'blue'],
    ['blue taken', [project('a', 'A', { color: 'blue' })], 'plum'],
    [
      'done and archived projects do not count',
      [
        project('a', 'A', { color: 'blue', status: 'Done' }),
        project('b', 'B', { color: 'blue', archived: '2026-01-01T00:00:00' }),
      ],
      'blue',
    ],
    [
      'the fewest wins, ties go to the earlier colour',
      [
        ...['blue', 'plum', 'crimson', 'brown', 'teal', 'orange'].map((color, i) =>
          project(`p${i}`, 'P', { color }),
        ),
        project('x', 'X', { color: 'blue' }),
        project('y', 'Y', { color: 'plum' }),
      ],
      'crimson',
    ],
    ['colours beyond the six are never offered', [project('a', 'A', { color: 'gray' })], 'blue'],
  ])('%s', (_name, projects, expected) => {
    expect(leastUsedColour(buildState(projects))).toBe(expected);
  });
});
