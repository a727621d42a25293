import { describe, expect, it } from 'vitest';
import { hourHidesForNow } from '../model/geometry';
import { dayAtPoint, type CellBox } from './create-rules';
import { DayRangeSelection } from './day-range.svelte';

// Two rows of three cells, 100 pixels square, with a 10-pixel gap between the rows.
const cell = (day: string, column: number, row: number): CellBox => ({
  day,
  left: column * 100,
  right: (column + 1) * 100,
  top: row * 110,
  bottom: row * 110 + 100,
});
const CELLS = [
  cell('2026-03-02', 0, 0),
  cell('2026-03-03', 1, 0),
  cell('2026-03-04', 2, 0),
  cell('2026-03-09', 0, 1),
  cell('2026-03-10', 1, 1),
  cell('2026-03-11', 2, 1),
];

describe('the cell a range drag points at', () => {
  it.each([
    ['inside a cell', 150, 50, '2026-03-03'],
    ['on a left edge, which belongs to that cell', 200, 50, '2026-03-04'],
    ['in the gap, nearer the upper row', 50, 103, '2026-03-02'],
    ['in the gap, nearer the lower row', 50, 108, '2026-03-09'],
    ['40 pixels below the grid', 250, 250, '2026-03-11'],
    ['41 pixels above the grid', 250, -41, null],
    ['beside the grid', 301, 50, null],
  ])('%s', (_, x, y, day) => {
    expect(dayAtPoint(CELLS, x, y)).toBe(day);
  });
});

describe('a range of days dragged across cells', () => {
  const dayAt = (x: number, y: number) => dayAtPoint(CELLS, x, y);

  it.each([
    [
      'forwards into the next row',
      [
        [150, 50],
        [160, 60],
        [150, 150],
      ],
      { day: '2026-03-03', lastDay: '2026-03-10' },
    ],
    [
      'backwards',
      [
        [250, 150],
        [150, 150],
        [50, 50],
      ],
      { day: '2026-03-02', lastDay: '2026-03-11' },
    ],
    [
      'back onto the first cell',
      [
        [150, 50],
        [250, 50],
        [155, 50],
      ],
      { day: '2026-03-03', lastDay: '2026-03-03' },
    ],
    [
      'past the edge, keeping the last cell reached',
      [
        [150, 50],
        [250, 50],
        [400, 50],
      ],
      { day: '2026-03-03', lastDay: '2026-03-04' },
    ],
  ])('%s', (_, points, expected) => {
    const selection = new DayRangeSelection();
    const [first, ...rest] = points as [number, number][];
    selection.press(
      1,
      first?.[0] ?? 0,
      first?.[1] ?? 0,
      dayAt(first?.[0] ?? 0, first?.[1] ?? 0) ?? '',
    );
    const last = rest.pop() ?? [0, 0];
    for (const [x, y] of rest) selection.move(1, x, y, dayAt);
    expect(selection.release(1, last[0], last[1], dayAt)).toEqual({
      ...expected,
      start: 0,
      end: 0,
      allDay: true,
    });
    expect(selection.range).toBeNull();
  });

  it('selects nothing when the pointer stays within 4 pixels, so clicks keep their meaning', () => {
    const selection = new DayRangeSelection();
    selection.press(1, 150, 50, '2026-03-03');
    expect(selection.move(1, 153, 52, dayAt)).toBe(false);
    expect(selection.release(1, 153, 52, dayAt)).toBeNull();
  });

  it('follows only the pointer that pressed', () => {
    const selection = new DayRangeSelection();
    selection.press(1, 150, 50, '2026-03-03');
    expect(selection.move(2, 250, 50, dayAt)).toBe(false);
    expect(selection.release(2, 250, 50, dayAt)).toBeNull();
    expect(selection.move(1, 250, 50, dayAt)).toBe(true);
    expect(selection.includes('2026-03-04')).toBe(true);
    expect(selection.includes('2026-03-09')).toBe(false);
  });
});

describe("hour labels beside the current time's label", () => {
  it.each([
    [10, 600, true, true],
    [10, 619, true, true],
    [10, 620, true, false],
    [11, 642, true, true],
    [10, 600, false, false],
  ])(
    'the %i:00 label with now at minute %i (today shown: %s) hides: %s',
    (hour, minute, shown, hides) => {
      expect(hourHidesForNow(hour, minute, shown)).toBe(hides);
    },
  );
});
