import { describe, expect, it } from 'vitest';
import { durationLabel, repeatLabel, reportOf } from './when-value';

describe('the When value', () => {
  it.each([
    [15, '15 min'],
    [59, '59 min'],
    [60, '1 h'],
    [90, '1,5 h'],
    [135, '2,3 h'],
  ])('shows %i minutes as %s', (minutes, text) => {
    expect(durationLabel(minutes)).toBe(text);
  });

  it.each([
    [undefined, 'Never'],
    ['daily', 'Every day'],
    ['yearly', 'Every year'],
  ])('names the repeat %s as %s', (repeat, text) => {
    expect(repeatLabel(repeat)).toBe(text);
  });

  it('reports the time and duration only with a day', () => {
    expect(
      reportOf({ time: '10:00', duration: 30, reminder: { offset: -15 }, repeat: 'daily' }),
    ).toEqual({
      reminder: { offset: -15 },
      repeat: 'daily',
    });
    expect(reportOf({ day: '2026-12-14', time: '10:00', duration: 30 })).toEqual({
      day: '2026-12-14',
      time: '10:00',
      duration: 30,
    });
  });
});
