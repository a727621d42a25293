import { describe, expect, it } from 'vitest';
import {
  dateText,
  dayTimeLabel,
  longDate,
  monthLabel,
  pastDayText,
  rangeText,
  shortDate,
  weekdayDate,
} from './texts';

describe('dateText', () => {
  it.each([
    ['2026-03-05', '2026-10-15', '5. 3.'],
    ['2026-03-05', '2025-01-01', '5. 3. 2026'],
    ['2026-03-05', undefined, '5. 3. 2026'],
    ['2026-12-31', '2026-01-01', '31. 12.'],
    ['2026-12-31T23:30:00', '2026-01-01', '31. 12.'],
  ])('%s with today %s', (day, today, expected) => expect(dateText(day, today)).toBe(expected));
});

describe('weekday dates', () => {
  it.each([
    ['2025-10-17', '2025-10-01', 'Fri 17. 10.'],
    ['2025-10-17', '2026-10-01', 'Fri 17. 10. 2025'],
  ])('weekdayDate %s', (day, today, expected) => expect(weekdayDate(day, today)).toBe(expected));

  it('shortDate and longDate', () => {
    expect(shortDate('2025-10-17')).toBe('Fri 17 Oct');
    expect(longDate('2025-10-17')).toBe('Friday, 17 October 2025');
    expect(longDate('2026-03-01')).toBe('Sunday, 1 March 2026');
  });
});

describe('dayTimeLabel on Wednesday 15 October 2025', () => {
  const today = '2025-10-15';
  it.each([
    [null, '17:00', '17:00'],
    [undefined, undefined, ''],
    ['2025-10-15', null, 'Today'],
    ['2025-10-15', '09:00', 'Today 09:00'],
    ['2025-10-16', null, 'Tomorrow'],
    ['2025-10-17', '08:30', 'Fri 08:30'],
    ['2025-10-21', null, 'Tue'],
    ['2025-10-22', null, 'Wed 22. 10.'],
    ['2025-10-14', null, 'Tue 14. 10.'],
    ['2026-01-02', '08:00', 'Fri 2. 1. 2026 08:00'],
  ])('%s %s → %j', (day, time, expected) => expect(dayTimeLabel(day, time, today)).toBe(expected));
});

describe('pastDayText on Wednesday 15 October 2025', () => {
  const today = '2025-10-15';
  it.each([
    ['2025-10-15T08:00:00', 'today'],
    ['2025-10-14T23:59:00', 'Tue'],
    ['2025-10-09T10:00:00', 'Thu'],
    ['2025-10-08T10:00:00', '8. 10.'],
    ['2024-12-31T10:00:00', '31. 12. 2024'],
    ['2025-10-16T09:00:00', '16. 10.'],
  ])('%s → %j', (dateTime, expected) => expect(pastDayText(dateTime, today)).toBe(expected));
});

describe('rangeText', () => {
  it.each([
    ['2026-03-05', '2026-03-09', '2026-01-01', '5.–9. 3.'],
    ['2026-02-28', '2026-03-03', '2026-06-01', '28. 2.–3. 3.'],
    ['2026-03-05', '2026-03-09', undefined, '5.–9. 3. 2026'],
    ['2026-02-28', '2026-03-03', '2025-06-01', '28. 2.–3. 3. 2026'],
    ['2025-12-28', '2026-01-03', '2026-01-01', '28. 12. 2025–3. 1. 2026'],
  ])('%s to %s, today %s', (a, b, today, expected) =>
    expect(rangeText(a, b, today)).toBe(expected),
  );
});

describe('monthLabel', () => {
  it.each([
    ['2026-10-15', '2026-01-01', 'Oct'],
    ['2024-05-01', '2026-01-01', 'May 2024'],
  ])('%s', (day, today, expected) => expect(monthLabel(day, today)).toBe(expected));
});
