import { describe, expect, it } from 'vitest';
import { firstActive, moveActive, visibleItems, type MenuItem } from './menu-items';

const run = (): void => {};
const ITEMS: MenuItem[] = [
  { id: 'h1', label: 'Move', group: true },
  { id: 'a', label: 'Move to Archive', run },
  { id: 'b', label: 'Move to Trash', run, danger: true },
  { id: 's1', label: '', separator: true },
  { id: 'h2', label: 'Folders', group: true },
  { id: 'c', label: 'Čebelarstvo', run, searchOnly: true },
  { id: 'd', label: 'Đurđevdan', run },
  { id: 'e', label: 'Copy link', disabled: 'No link yet', run },
  { id: 'f', label: 'Straße', run },
];

const ids = (search: string): string[] => visibleItems(ITEMS, search).map((entry) => entry.item.id);

describe('menu entries for a search', () => {
  it.each([
    [
      'no text: everything but search-only entries',
      '',
      ['h1', 'a', 'b', 's1', 'h2', 'd', 'e', 'f'],
    ],
    ['spaces only count as no text', '   ', ['h1', 'a', 'b', 's1', 'h2', 'd', 'e', 'f']],
    ['a heading stays before its first match', 'trash', ['h1', 'b']],
    ['folding: case, diacritics, đ', 'DURD', ['h2', 'd']],
    ['one character: no search-only entries', 'c', ['h1', 'a']],
    ['two characters: search-only entries too', 'ce', ['h2', 'c']],
    ['ß folds to ss', 'strasse', ['h2', 'f']],
    ['disabled entries and separators drop out', 'copy', []],
    ['entries under two headings', 'r', ['h1', 'a', 'b', 'h2', 'd', 'f']],
  ])('%s', (_, search, expected) => {
    expect(ids(search)).toEqual(expected);
  });
});

describe('the active entry', () => {
  const shown = visibleItems(ITEMS, '');
  it('starts at the first entry that can run', () => {
    expect(firstActive(shown)).toBe(1);
    expect(firstActive(visibleItems(ITEMS, 'zzz'))).toBe(-1);
  });

  it.each<[number, 1 | -1 | 'first' | 'last', number]>([
    [1, 1, 2],
    [2, 1, 6],
    [8, 1, 1],
    [1, -1, 8],
    [6, 'first', 1],
    [1, 'last', 8],
    [-1, 1, 1],
    [-1, -1, 8],
  ])(
    'from %i moving %s lands on %i, skipping headings, separators and disabled entries',
    (from, move, to) => {
      expect(moveActive(shown, from, move)).toBe(to);
    },
  );
});
