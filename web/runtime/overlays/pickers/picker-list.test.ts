import { describe, expect, it } from 'vitest';
import { firstRow, stepRow, type PickerRow } from './picker-list';

const row = (key: string, disabled = false): PickerRow => ({
  key,
  label: key,
  disabled,
  pick: () => {},
});
const ROWS = [row('current', true), row('a'), row('b'), row('c', true), row('d')];

describe('picker list movement', () => {
  it.each<[number, 1 | -1, number]>([
    [-1, 1, 1],
    [-1, -1, 4],
    [1, 1, 2],
    [2, 1, 4],
    [4, 1, 1],
    [1, -1, 4],
  ])('from %i by %i to %i, over disabled rows', (from, step, to) => {
    expect(stepRow(ROWS, from, step)).toBe(to);
  });

  it('finds nothing in an empty or all-disabled list', () => {
    expect(stepRow([], 0, 1)).toBe(-1);
    expect(stepRow([row('x', true)], -1, 1)).toBe(-1);
    expect(firstRow(ROWS)).toBe(1);
  });
});
