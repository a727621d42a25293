import { describe, expect, it } from 'vitest';
import {
  addDays,
  addMinutes,
  addMonths,
  daysBetween,
  hhmm,
  isValidDay,
  minutesOf,
  mondayOf,
  monthStart,
  weekdayOf,
  ymd,
} from './days';

// Ljubljana moves its clocks on 2026-03-29 and 2026-10-25; the test machine (New York) on 2026-03-08 and 2026-11-01.

describe('ymd', () => {
  it.each([
    [2026, 3, 5, '2026-03-05'],
    [33, 1, 9, '0033-01-09'],
    [2026, 12, 31, '2026-12-31'],
  ])('%i-%i-%i', (y, m, d, expected) => expect(ymd(y, m, d)).toBe(expected));
});

describe('isValidDay', () => {
  it.each([
    ['2025-02-28', true],
    ['2024-02-29', true],
    ['2025-02-29', false],
    ['2025-02-30', false],
    ['2025-04-31', false],
    ['2025-13-01', false],
    ['2025-00-10', false],
    ['2025-01-00', false],
    ['2025-1-01', false],
    ['2025-01-01T00:00', false],
    [' 2025-01-01', false],
    ['', false],
  ])('%s → %s', (text, expected) => expect(isValidDay(text)).toBe(expected));
});

describe('addDays', () => {
  it.each([
    ['2025-01-31', 1, '2025-02-01'],
    ['2024-02-28', 1, '2024-02-29'],
    ['2025-02-28', 1, '2025-03-01'],
    ['2025-12-31', 1, '2026-01-01'],
    ['2026-03-01', -1, '2026-02-28'],
    ['2026-03-28', 1, '2026-03-29'],
    ['2026-03-29', 1, '2026-03-30'],
    ['2026-10-24', 1, '2026-10-25'],
    ['2026-10-25', 1, '2026-10-26'],
    ['2026-03-07', 1, '2026-03-08'],
    ['2026-11-01', 1, '2026-11-02'],
    ['2026-03-20', 14, '2026-04-03'],
    ['2026-03-29T23:59:59', 1, '2026-03-30'],
    ['2026-03-29T23:59', 0, '2026-03-29'],
  ])('%s + %i', (day, n, expected) => expect(addDays(day, n)).toBe(expected));
});

describe('addMinutes', () => {
  it.each([
    // 02:30 does not exist on the Ljubljana clock that night; strings have no gap.
    ['2026-03-29T01:30:00', 60, '2026-03-29T02:30:00'],
    ['2026-10-25T02:30', 60, '2026-10-25T03:30:00'],
    ['2026-03-08 01:59', 1, '2026-03-08T02:00:00'],
    ['2025-12-31T23:50:00', 15, '2026-01-01T00:05:00'],
    ['2026-03-01', -1, '2026-02-28T23:59:00'],
    ['2026-02-28T23:30:15', 30, '2026-03-01T00:00:15'],
  ])('%s + %i', (dateTime, n, expected) => expect(addMinutes(dateTime, n)).toBe(expected));
});

describe('daysBetween', () => {
  it.each([
    ['2026-03-28', '2026-03-30', 2],
    ['2026-10-24', '2026-10-26', 2],
    ['2026-03-07', '2026-03-09', 2],
    ['2026-01-31', '2026-03-01', 29],
    ['2024-01-31', '2024-03-01', 30],
    ['2026-03-05', '2026-03-01', -4],
    ['2026-03-05T23:00', '2026-03-06T01:00', 0],
    ['2026-03-05T06:00', '2026-03-06T20:00', 2],
    ['2025-12-31', '2026-01-01', 1],
  ])('%s → %s', (a, b, expected) => expect(daysBetween(a, b)).toBe(expected));
});

describe('weeks', () => {
  it.each([
    ['2025-10-17', 5],
    ['2026-03-29', 0],
    ['2026-03-30', 1],
    ['2026-01-03', 6],
  ])('weekdayOf %s is %i', (day, expected) => expect(weekdayOf(day)).toBe(expected));

  it.each([
    ['2026-03-29', '2026-03-23'],
    ['2026-03-23', '2026-03-23'],
    ['2026-04-01', '2026-03-30'],
    ['2026-01-03', '2025-12-29'],
    ['2026-11-01', '2026-10-26'],
  ])('mondayOf %s is %s', (day, expected) => expect(mondayOf(day)).toBe(expected));
});

describe('months', () => {
  it.each([
    ['2026-03-29', '2026-03-01'],
    ['2026-12-31T23:30:00', '2026-12-01'],
  ])('monthStart %s', (day, expected) => expect(monthStart(day)).toBe(expected));

  it.each([
    ['2026-01-31', 1, '2026-02-28'],
    ['2024-01-31', 1, '2024-02-29'],
    ['2026-03-31', -1, '2026-02-28'],
    ['2026-03-31', 1, '2026-04-30'],
    ['2026-11-15', 2, '2027-01-15'],
    ['2026-01-15', -1, '2025-12-15'],
    ['2026-05-31', -13, '2025-04-30'],
    ['2026-01-31', 0, '2026-01-31'],
    ['2024-02-29', 12, '2025-02-28'],
  ])('addMonths %s + %i', (day, n, expected) => expect(addMonths(day, n)).toBe(expected));
});

describe('times of day', () => {
  it.each([
    ['09:30', 570],
    ['9', 540],
    [':15', 15],
    ['23:59', 1439],
    ['', 0],
    ['ab:cd', 0],
  ])('minutesOf %j', (time, expected) => expect(minutesOf(time)).toBe(expected));

  it.each([
    [570, '09:30'],
    [89.6, '01:30'],
    [0, '00:00'],
    [-5, '00:00'],
    [1439.4, '23:59'],
    [2000, '23:59'],
    [Number.NaN, '00:00'],
  ])('hhmm %d', (minutes, expected) => expect(hhmm(minutes)).toBe(expected));
});

describe('text that is no day at all', () => {
  it.each([
    () => addDays('soon', 1),
    () => addMinutes('2026-03-05T1:00', 1),
    () => daysBetween('2026-03-05', '5. 3.'),
    () => weekdayOf(''),
    () => addMonths('2026-03', 1),
  ])('throws a RangeError (%#)', (call) => expect(call).toThrow(RangeError));
});
