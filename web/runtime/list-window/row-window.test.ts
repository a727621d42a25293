import { describe, expect, it } from 'vitest';
import {
  centreShift,
  meanHeights,
  readHeight,
  revealShift,
  rowOffsets,
  rowSlice,
  withKeptRow,
  withReadings,
  type RowHeights,
} from './row-window';

// Ten rows: a 30-pixel folder row, then nine 44-pixel recording rows (tops 0, 30, 74, 118, …, 382; height 426).
const offsets = rowOffsets([30, ...Array.from({ length: 9 }, () => 44)]);

describe('the rows kept in the page', () => {
  it('sums the heights into row tops', () => {
    expect(offsets.slice(0, 4)).toEqual([0, 30, 74, 118]);
    expect(offsets.at(-1)).toBe(426);
  });

  it.each([
    // top, height, margin, least → start, end, before, after
    ['the top screenful', 0, 100, 0, 0, 0, 3, 0, 426 - 118],
    ['a band cutting rows at both ends', 80, 50, 0, 0, 2, 4, 74, 426 - 162],
    ['a margin widening the band', 80, 50, 40, 0, 1, 5, 30, 426 - 206],
    ['a band above the list (the list sits low in its pane)', -300, 320, 0, 0, 0, 1, 0, 426 - 30],
    ['a band past the end', 500, 100, 0, 0, 10, 10, 426, 0],
    ['a band past the end with a least count', 500, 100, 0, 4, 6, 10, 250, 0],
    ['no layout at all, with a least count', 0, 0, 0, 4, 0, 4, 0, 426 - 162],
  ])('%s', (_case, top, height, margin, least, start, end, before, after) => {
    expect(rowSlice(offsets, top, height, margin, least)).toEqual({ start, end, before, after });
  });

  it('keeps the whole of a short list', () => {
    expect(rowSlice(rowOffsets([44, 44]), 0, 800, 600, 40)).toEqual({
      start: 0,
      end: 2,
      before: 0,
      after: 0,
    });
  });

  it.each([
    ['a row in the band', 2, 0, 200, 0],
    ['a row above the band', 1, 100, 200, 30 - 100],
    ['a row cut by the bottom of the band', 4, 0, 180, 206 - 180],
    ['the last row from the top', 9, 0, 200, 426 - 200],
  ])('scrolls to reveal %s', (_case, index, top, height, shift) => {
    expect(revealShift(offsets, index, top, height)).toBe(shift);
  });

  it.each([
    // A row whose middle is at 52 (30 to 74) in a band of 200.
    ['a row below the middle of the band at the top', 1, 0, 200, 52 - 100],
    ['a row far down the list', 9, 0, 200, 404 - 100],
    ['a row already in the middle', 1, -48, 200, 0],
    ['a row above the band', 0, 300, 100, 15 - 350],
  ])('scrolls to centre %s', (_case, index, top, height, shift) => {
    expect(centreShift(offsets, index, top, height)).toBe(shift);
  });
});

describe('heights read row by row', () => {
  const known: RowHeights = new Map([
    ['a', { kind: 'row', height: 36 }],
    ['b', { kind: 'row', height: 54 }],
    ['c', { kind: 'editor', height: 300 }],
  ]);

  it.each([
    ['a row read as its kind', 'row', 'a', 36],
    ['a row read as another kind (its editor since closed)', 'editor', 'a', undefined],
    ['a row never read', 'row', 'z', undefined],
  ])('gives %s', (_case, kind, key, height) => {
    expect(readHeight(known, kind, key)).toBe(height);
  });

  it.each([
    ['nothing new', [{ kind: 'row', key: 'a', height: 36.3 }], null],
    ['a row not laid out (no height)', [{ kind: 'row', key: 'z', height: 0 }], null],
    ['a row grown by a line', [{ kind: 'row', key: 'a', height: 54 }], { a: 54 }],
    ['a row never read', [{ kind: 'row', key: 'z', height: 40 }], { z: 40 }],
    ['a row opened as an editor', [{ kind: 'editor', key: 'a', height: 280 }], { a: 280 }],
  ])('takes in %s', (_case, readings, changed) => {
    const next = withReadings(known, readings);
    if (changed === null) {
      expect(next).toBeNull();
      return;
    }
    for (const [key, height] of Object.entries(changed))
      expect(next?.get(key)?.height).toBe(height);
    // What was known before stays as it was.
    expect(known.get('a')?.height).toBe(36);
  });

  it('assumes the mean of each kind for rows never shown', () => {
    expect(meanHeights(known)).toEqual({ row: 45, editor: 300 });
    expect(meanHeights(new Map())).toEqual({});
  });
});

describe('the focused row kept in the page', () => {
  // Rows 3 to 5 in the slice: tops 118, 162, 206; row 6 starts at 250.
  const slice = { start: 3, end: 6, before: 118, after: 426 - 250 };

  it.each([
    ['no kept row', null, [3, 4, 5], 118, 426 - 250, 0, -1],
    ['a kept row inside the slice', 4, [3, 4, 5], 118, 426 - 250, 0, -1],
    ['a kept row above, the gap before the slice', 1, [1, 3, 4, 5], 30, 426 - 250, 118 - 74, 3],
    ['a kept row below, the gap before it', 8, [3, 4, 5, 8], 118, 426 - 382, 338 - 250, 8],
    ['a kept row that no longer exists', 12, [3, 4, 5], 118, 426 - 250, 0, -1],
  ])('%s', (_case, kept, indexes, before, after, gap, gapBefore) => {
    const shown = withKeptRow(offsets, slice, kept);
    expect(shown).toEqual({ indexes, before, after, gap, gapBefore });
    // The rows in the page and the space left out always add up to the whole list.
    const heights = shown.indexes.reduce(
      (sum, index) => sum + offsets[index + 1]! - offsets[index]!,
      0,
    );
    expect(shown.before + heights + shown.gap + shown.after).toBe(426);
  });
});
