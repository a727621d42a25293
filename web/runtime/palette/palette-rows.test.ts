import { describe, expect, it, vi } from 'vitest';
import {
  commandMatches,
  groupStarts,
  paletteRows,
  paletteScope,
  paletteWords,
  stepActive,
  type PaletteEntry,
  type PaletteSearch,
} from './palette-rows';

const command = (key: string, label: string, extra: Partial<PaletteEntry> = {}): PaletteEntry => ({
  key,
  label,
  icon: 'arrow',
  group: 'Commands',
  ...extra,
});

const COMMANDS: readonly PaletteEntry[] = [
  command('record', 'Record voice memo', { keywords: 'start new memo capture' }),
  command('bookmarks', 'Show bookmarks'),
  command('trash', 'Show Trash'),
  command('sidebar', 'Hide recordings', { keywords: 'sidebar library navigation' }),
  command('go:todos', 'Go to Todos', { group: 'Go to' }),
];

const recording = (index: number, group: string): PaletteEntry => ({
  key: `item:r${String(index)}`,
  label: `Recording ${String(index)}`,
  icon: 'mic',
  group,
});

function recordingsOf(count: number): PaletteSearch {
  return {
    search: (words) =>
      Array.from({ length: count }, (_, at) => recording(at, 'Recordings')).filter((row) =>
        words.every((word) => row.label.toLowerCase().includes(word)),
      ),
    recent: () => Array.from({ length: count }, (_, at) => recording(at, 'Recent recordings')),
  };
}

const records: PaletteSearch = {
  search: (words) =>
    words.includes('garden') ? [command('item:n1', 'Garden plan', { group: 'Notes' })] : [],
  recent: () => [],
};

const sources = { recordings: recordingsOf(50), records, commands: () => COMMANDS };
const keys = (rows: readonly PaletteEntry[]): string[] => rows.map((row) => row.key);

describe('the palette scope', () => {
  it.each([
    ['  > show  ', 'all', 'commands', 'show'],
    ['>', 'all', 'commands', ''],
    ['show', 'commands', 'commands', 'show'],
    ['  garden ', 'all', 'all', 'garden'],
    ['a > b', 'all', 'all', 'a > b'],
  ] as const)('reads %j on the %s tab as %s %j', (input, tab, scope, text) => {
    expect(paletteScope(input, tab)).toEqual({ scope, text });
  });
});

describe('matching a command', () => {
  it.each([
    ['show', 'bookmarks', true],
    ['SHOW book', 'bookmarks', true],
    ['capture', 'record', true],
    ['memo start', 'record', true],
    ['library', 'sidebar', true],
    ['show memo', 'record', false],
    ['trash', 'bookmarks', false],
  ])('%j against %s is %s', (text, key, expected) => {
    const found = COMMANDS.find((entry) => entry.key === key);
    if (!found) throw new Error(key);
    expect(commandMatches(found, paletteWords(text))).toBe(expected);
  });

  it('folds accents and compatibility forms on both sides', () => {
    const entry = command('x', 'Poišči ﬁle', { detail: 'Čaša' });
    expect(commandMatches(entry, paletteWords('poisci FILE casa'))).toBe(true);
  });
});

describe('the palette rows', () => {
  it('lists only matching commands after ">"', () => {
    expect(keys(paletteRows('>show', 'all', sources))).toEqual(['bookmarks', 'trash']);
  });

  it('lists at most 8 recent recordings and the "Go to" commands when empty', () => {
    const rows = paletteRows('   ', 'all', sources);
    expect(rows).toHaveLength(9);
    expect(rows.slice(0, 8).every((row) => row.group === 'Recent recordings')).toBe(true);
    expect(rows[8]?.key).toBe('go:todos');
  });

  it('lists every command on the commands tab without text', () => {
    expect(keys(paletteRows('', 'commands', sources))).toEqual(keys(COMMANDS));
  });

  it('puts at most 40 recordings first, then other records, then commands', () => {
    const many = paletteRows('re', 'all', sources);
    expect(many.filter((row) => row.group === 'Recordings')).toHaveLength(40);
    expect(keys(many.slice(40))).toEqual(['record', 'sidebar']);
    expect(keys(paletteRows('garden', 'all', sources))).toEqual(['item:n1']);
  });

  it('asks no search for commands only', () => {
    const search = vi.fn(() => []);
    paletteRows('>trash', 'all', { ...sources, records: { search, recent: () => [] } });
    expect(search).not.toHaveBeenCalled();
  });

  it('works without record sources', () => {
    expect(keys(paletteRows('trash', 'all', { commands: () => COMMANDS }))).toEqual(['trash']);
    expect(paletteRows('', 'all', { commands: () => [] })).toEqual([]);
  });
});

describe('moving and grouping', () => {
  it.each([
    [0, 1, 3, 1],
    [2, 1, 3, 0],
    [0, -1, 3, 2],
    [-1, 1, 3, 0],
    [-1, -1, 3, 2],
    [0, 1, 0, -1],
  ] as const)('from %i by %i among %i goes to %i', (active, step, count, expected) => {
    expect(stepActive(active, step, count)).toBe(expected);
  });

  it('starts a heading wherever the group changes', () => {
    const rows = [
      recording(1, 'Recordings'),
      recording(2, 'Recordings'),
      command('a', 'A'),
      recording(3, 'Recordings'),
    ];
    expect([...groupStarts(rows)]).toEqual([0, 2, 3]);
  });
});
