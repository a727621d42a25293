import { describe, expect, it } from 'vitest';
import {
  clockText,
  cutTitle,
  dayLabel,
  dayWord,
  durationText,
  messageTitle,
  multiDayRange,
  timeRange,
} from './texts';

const TODAY = '2026-03-05';

describe('plan texts', () => {
  it.each([
    ['2026-03-05', 'Thu 5. 3.'],
    ['2026-12-31', 'Thu 31. 12.'],
    ['2027-01-04', 'Mon 4. 1.'],
  ])('labels %s as %s', (day, label) => {
    expect(dayLabel(day)).toBe(label);
  });

  it.each([
    ['2026-03-05', 'today'],
    ['2026-03-06', 'tomorrow'],
    ['2026-03-04', 'Wed 4. 3.'],
    ['2026-03-09', 'Mon 9. 3.'],
  ])('names %s "%s"', (day, word) => {
    expect(dayWord(day, TODAY)).toBe(word);
  });

  it.each([
    [540, 630, '09:00–10:30'],
    [1365, 1440, '22:45–24:00'],
    [0, 1500, '00:00–24:00'],
  ])('writes %i to %i as %s', (start, end, text) => {
    expect(timeRange(start, end)).toBe(text);
  });

  it('writes midnight at the start as 00:00', () => {
    expect(clockText(0)).toBe('00:00');
  });

  it.each([
    [15, '15 min'],
    [59, '59 min'],
    [60, '1 h'],
    [65, '1 h 05'],
    [150, '2 h 30'],
  ])('writes a duration of %i minutes as %s', (minutes, text) => {
    expect(durationText(minutes)).toBe(text);
  });

  it.each([
    ['2026-03-05', '2026-03-05', 'today'],
    ['2026-03-09', '2026-03-11', '9.–11. 3.'],
    ['2026-03-30', '2026-04-02', '30. 3.–2. 4.'],
    ['2026-12-30', '2027-01-02', '30. 12. 2026–2. 1. 2027'],
  ])('writes the range %s to %s as %s', (first, last, text) => {
    expect(multiDayRange(first, last, TODAY)).toBe(text);
  });

  it.each([
    ['Quarterly review with the whole finance team', 'Quarterly review with the whole…'],
    ['Lunch with the neighbours from 12 upstairs', 'Lunch with the neighbours from…'],
    ['Exactly thirty-two characters!!!', 'Exactly thirty-two characters!!!'],
    ['Short', 'Short'],
  ])('cuts the title "%s" to "%s"', (title, cut) => {
    expect(cutTitle(title)).toBe(cut);
    expect(Array.from(cutTitle(title)).length).toBeLessThanOrEqual(32);
  });

  it('cuts message titles to 47 characters and the ellipsis', () => {
    const sixty = 'a'.repeat(60);
    expect(messageTitle(sixty)).toBe(`${'a'.repeat(47)}…`);
  });
});
