import { describe, expect, it } from 'vitest';
import {
  all,
  click,
  extend,
  hidden,
  NO_SELECTION,
  ordered,
  range,
  selectionAnnouncement,
  toggle,
  type Selection,
} from './selection';

const order = ['a', 'b', 'c', 'd', 'e'];
const ids = (selection: Selection) => [...selection.ids].sort();
const of = (list: string[], anchor: string | null = null): Selection => ({
  ids: new Set(list),
  anchor,
});

describe('the selection of a list', () => {
  it('toggles and remembers the anchor', () => {
    const once = toggle(NO_SELECTION, 'b');
    expect([ids(once), once.anchor]).toEqual([['b'], 'b']);
    const twice = toggle(once, 'b');
    expect([ids(twice), twice.anchor]).toEqual([[], 'b']);
  });

  it.each([
    ['from the anchor downwards', of(['b'], 'b'), 'd', ['b', 'c', 'd']],
    ['from the anchor upwards', of(['d'], 'd'), 'b', ['b', 'c', 'd']],
    ['without an anchor, the row alone', of([]), 'c', ['c']],
    ['keeping what was selected', of(['e', 'a'], 'a'), 'b', ['a', 'b', 'e']],
  ])('selects a range %s', (_, start, id, expected) => {
    expect(ids(range(start, id, order))).toEqual(expected);
  });

  it('takes Shift as a range and the modifier as a toggle, and leaves plain clicks alone', () => {
    const start = of(['a'], 'a');
    expect(ids(click(start, { shiftKey: true, mod: false }, 'c', order) ?? NO_SELECTION)).toEqual([
      'a',
      'b',
      'c',
    ]);
    expect(ids(click(start, { shiftKey: false, mod: true }, 'c', order) ?? NO_SELECTION)).toEqual([
      'a',
      'c',
    ]);
    expect(click(start, { shiftKey: false, mod: false }, 'c', order)).toBeNull();
  });

  it.each([
    ['by one down', 'b', 1, false, ['b', 'c'], 'c'],
    ['by one up at the top', 'a', -1, false, ['a'], 'a'],
    ['to the end', 'b', 1, true, ['b', 'c', 'd', 'e'], 'e'],
    ['to the start', 'c', -1, true, ['a', 'b', 'c'], 'a'],
  ] as const)('extends %s', (_, id, step, toEnd, expected, focus) => {
    const result = extend(NO_SELECTION, id, step, order, toEnd);
    expect([ids(result.selection), result.focus]).toEqual([expected, focus]);
  });

  it('lists the selected ids in display order, counts the hidden ones and selects all', () => {
    const selection = of(['x', 'd', 'b']);
    expect(ordered(selection, order)).toEqual(['b', 'd', 'x']);
    expect(hidden(selection, order)).toBe(1);
    expect(ids(all(order))).toEqual(order);
  });

  it.each([
    [0, 0, 'Selection cleared'],
    [3, 0, '3 selected'],
    [1200, 2, '1.200 selected, 2 hidden'],
  ])('announces %i selected with %i hidden as %s', (count, hiddenCount, text) => {
    expect(selectionAnnouncement(count, hiddenCount)).toBe(text);
  });
});
