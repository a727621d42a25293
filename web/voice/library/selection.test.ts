import { describe, expect, it } from 'vitest';
import {
  EMPTY_SELECTION,
  pruneSelection,
  selectAll,
  selectedInOrder,
  selectOnly,
  selectRange,
  toggleRow,
  type Selection,
} from './selection';

const ROWS = ['a', 'b', 'c', 'd', 'e'];
const of = (ids: string[], anchor: string | null): Selection => ({ ids: new Set(ids), anchor });
const ids = (selection: Selection): string[] => selectedInOrder(selection, ROWS);

describe('ranges', () => {
  it.each<[string, Selection, string, boolean, string[], string | null]>([
    ['from the anchor down', of(['b'], 'b'), 'd', false, ['b', 'c', 'd'], 'b'],
    ['from the anchor up', of(['d'], 'd'), 'a', false, ['a', 'b', 'c', 'd'], 'd'],
    ['replacing what else was selected', of(['e', 'b'], 'b'), 'c', false, ['b', 'c'], 'b'],
    ['added to the selection', of(['e', 'b'], 'b'), 'c', true, ['b', 'c', 'e'], 'b'],
    ['without an anchor: the row alone', EMPTY_SELECTION, 'c', false, ['c'], 'c'],
    ['with an anchor that is gone: the row alone', of([], 'z'), 'c', false, ['c'], 'c'],
  ])('%s', (_, start, to, add, expected, anchor) => {
    const next = selectRange(start, ROWS, to, add);
    expect(ids(next)).toEqual(expected);
    expect(next.anchor).toBe(anchor);
  });

  it('ignores a row that is not visible', () => {
    const start = of(['a'], 'a');
    expect(selectRange(start, ROWS, 'z', false)).toBe(start);
  });
});

describe('toggling, all and pruning', () => {
  it('toggles a row in and out and makes it the anchor', () => {
    const once = toggleRow(selectOnly('a'), 'c');
    expect([ids(once), once.anchor]).toEqual([['a', 'c'], 'c']);
    const twice = toggleRow(once, 'a');
    expect([ids(twice), twice.anchor]).toEqual([['c'], 'a']);
  });

  it('selects every visible row', () => {
    expect(ids(selectAll(ROWS))).toEqual(ROWS);
  });

  it('drops ids that are no longer visible, and the anchor with them', () => {
    const pruned = pruneSelection(of(['a', 'c', 'e'], 'e'), ['a', 'b', 'c']);
    expect([...pruned.ids]).toEqual(['a', 'c']);
    expect(pruned.anchor).toBeNull();
  });

  it('keeps the same selection when everything is still visible', () => {
    const start = of(['a'], 'a');
    expect(pruneSelection(start, ROWS)).toBe(start);
  });
});
