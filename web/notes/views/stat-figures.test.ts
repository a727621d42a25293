import { describe, expect, it } from 'vitest';
import { meterLevel, statFigures } from './stat-figures';

describe('stat line figures', () => {
  it.each<[number | undefined, string]>([
    [undefined, 'normal'],
    [0, 'normal'],
    [0.79, 'normal'],
    [0.8, 'warning'],
    [0.99, 'warning'],
    [1, 'critical'],
    [1.4, 'critical'],
  ])('a meter at %s is %s', (share, level) => {
    expect(meterLevel(share)).toBe(level);
  });

  it('keeps labelled figures with a value, in the given order', () => {
    const figures = statFigures([
      { order: 1, label: 'Occupancy', value: '82 %', sub: 'of 30 nights', meter: 0.82 },
      { order: 2, label: 'Bills', value: 3 },
      { order: 3, label: 'No value' },
      { order: 4, value: 'No label' },
      { order: 5, label: 'Blank', value: '  ' },
      { order: 6, label: 'Odd meter', value: '1', meter: Number.NaN },
    ]);
    expect(figures).toEqual([
      { label: 'Occupancy', value: '82 %', sub: 'of 30 nights', meter: 0.82, level: 'warning' },
      { label: 'Bills', value: '3', level: 'normal' },
      { label: 'Odd meter', value: '1', level: 'normal' },
    ]);
  });
});
