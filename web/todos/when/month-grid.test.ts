import { describe, expect, it } from 'vitest';
import { dayPresets, monthCells, monthTitle, stepMonth } from './month-grid';

describe('the month calendar', () => {
  it('starts on the Monday of the week with the first and runs six weeks', () => {
    // November 2026 starts on a Sunday: six days of October come first.
    const cells = monthCells('2026-11', '2026-11-10', '2026-11-20');
    expect(cells).toHaveLength(42);
    expect(cells[0]).toMatchObject({ day: '2026-10-26', outside: true, weekend: false });
    expect(cells[6]).toMatchObject({ day: '2026-11-01', date: 1, outside: false, weekend: true });
    expect(cells.filter((cell) => cell.today).map((cell) => cell.day)).toEqual(['2026-11-10']);
    expect(cells.filter((cell) => cell.chosen).map((cell) => cell.day)).toEqual(['2026-11-20']);
    expect(cells[41]?.day).toBe('2026-12-06');
  });

  it.each([
    ['2026-12', 1, '2027-01'],
    ['2026-01', -1, '2025-12'],
  ])('steps from %s by %i to %s', (month, n, expected) => {
    expect(stepMonth(month, n)).toBe(expected);
  });

  it('titles the month with its full name', () => {
    expect(monthTitle('2026-03')).toBe('March 2026');
  });
});

describe('the day presets', () => {
  it.each([
    // Monday: the weekend is Saturday, next week the Monday after.
    ['2026-12-14', ['2026-12-14', '2026-12-15', '2026-12-19', '2026-12-21', null]],
    // Sunday: the weekend is today; next week starts tomorrow.
    ['2026-12-20', ['2026-12-20', '2026-12-21', '2026-12-20', '2026-12-21', null]],
  ])('on %s name their days', (today, days) => {
    expect(dayPresets(today).map((preset) => preset.day)).toEqual(days);
  });

  it('label each with its weekday date', () => {
    expect(
      dayPresets('2026-12-14').map((preset) => `${preset.label} ${preset.date}`.trim()),
    ).toEqual([
      'Today Mon 14. 12.',
      'Tomorrow Tue 15. 12.',
      'This weekend Sat 19. 12.',
      'Next week Mon 21. 12.',
      'No date',
    ]);
  });
});
