import { describe, expect, it } from 'vitest';
import { weekdayOf } from './days';
import { parseDay } from './parse-day';

const THURSDAY = '2026-03-05';

describe('parseDay on Thursday 5 March 2026', () => {
  it('starts from a Thursday', () => expect(weekdayOf(THURSDAY)).toBe(4));

  it.each([
    ['today', '2026-03-05'],
    ['danes', '2026-03-05'],
    ['tod', '2026-03-05'],
    ['  Today ', '2026-03-05'],
    ['tomorrow', '2026-03-06'],
    ['jutri', '2026-03-06'],
    ['tmr', '2026-03-06'],
    ['tom', '2026-03-06'],
    ['TOMORROW', '2026-03-06'],
    ['yesterday', '2026-03-04'],
    ['včeraj', '2026-03-04'],
    ['Včeraj', '2026-03-04'],
    ['next week', '2026-03-09'],
    ['weekend', '2026-03-07'],
    ['this weekend', '2026-03-07'],
  ])('word %j → %s', (text, expected) => expect(parseDay(text, THURSDAY)).toBe(expected));

  it.each([
    ['thu', '2026-03-12'],
    ['četrtek', '2026-03-12'],
    ['čet', '2026-03-12'],
    ['cetrtek', '2026-03-12'],
    ['fri', '2026-03-06'],
    ['petek', '2026-03-06'],
    ['sat', '2026-03-07'],
    ['sob', '2026-03-07'],
    ['ned', '2026-03-08'],
    ['sunday', '2026-03-08'],
    ['pon', '2026-03-09'],
    ['tues', '2026-03-10'],
    ['tor', '2026-03-10'],
    ['sre', '2026-03-11'],
  ])('weekday %j → %s', (text, expected) => expect(parseDay(text, THURSDAY)).toBe(expected));

  it.each([
    ['+2w', '2026-03-19'],
    ['+2 w', '2026-03-19'],
    ['+3 d', '2026-03-08'],
    ['+10d', '2026-03-15'],
    ['+0d', '2026-03-05'],
    ['+999d', '2028-11-28'],
    ['+1000d', null],
    ['+ 2d', null],
    ['+2m', null],
    ['+2dd', null],
    ['2d', null],
  ])('offset %j → %s', (text, expected) => expect(parseDay(text, THURSDAY)).toBe(expected));

  it.each([
    ['2026-02-28', '2026-02-28'],
    ['2026-02-29', null],
    ['2026-2-28', null],
    ['23. 10.', '2026-10-23'],
    ['23.10', '2026-10-23'],
    ['23.10.', '2026-10-23'],
    ['1. 11. 2026', '2026-11-01'],
    ['1.11.2027', '2027-11-01'],
    ['1. 11 2027', '2027-11-01'],
    ['5. 3.', '2026-03-05'],
    // Already past this year, so next year's.
    ['1. 3.', '2027-03-01'],
    ['31. 2.', null],
    ['29. 2.', null],
    ['29. 2. 2028', '2028-02-29'],
    ['29. 2. 2026', null],
    ['32. 1.', null],
    ['0. 1.', null],
    ['1. 13.', null],
    ['1.12026', null],
    ['23. 10. 26', null],
    ['23 10', null],
  ])('date %j → %s', (text, expected) => expect(parseDay(text, THURSDAY)).toBe(expected));

  it.each([
    '',
    '   ',
    'fridge',
    'tomato',
    'monday morning',
    'next weekend',
    'petka',
    'danes zjutraj',
    'fri.',
    '3',
    '12:30',
    'march',
    'next  week',
    // Names every plain object has.
    'constructor',
    '__proto__',
    'toString',
  ])('no day in %j', (text) => expect(parseDay(text, THURSDAY)).toBeNull());
});

describe('parseDay around weekends', () => {
  it.each([
    // Friday: the same weekday means a week ahead.
    ['fri', '2026-03-06', '2026-03-13'],
    ['weekend', '2026-03-07', '2026-03-07'],
    ['weekend', '2026-03-08', '2026-03-08'],
    ['weekend', '2026-03-09', '2026-03-14'],
    // A Sunday belongs to the week before, so next week starts the following day.
    ['next week', '2026-03-08', '2026-03-09'],
    ['next week', '2026-03-09', '2026-03-16'],
    ['tomorrow', '2026-12-31', '2027-01-01'],
    ['mon', '2026-03-29', '2026-03-30'],
  ])('%j on %s → %s', (text, today, expected) => expect(parseDay(text, today)).toBe(expected));
});

describe('parseDay of a date without a year near a day', () => {
  it.each([
    ['1. 1.', '2026-12-20', '2027-01-01'],
    ['20. 12.', '2026-01-05', '2025-12-20'],
    ['5. 3.', '2026-03-01', '2026-03-05'],
    // The near day wins over "not before today".
    ['1. 3.', '2026-03-05', '2026-03-01'],
    ['29. 2.', '2026-06-01', null],
    ['29. 2.', '2027-06-01', '2028-02-29'],
    // 183 days either way: the near day's own year comes first.
    ['1. 1.', '2028-07-02', '2028-01-01'],
    ['1. 1. 2020', '2026-06-01', '2020-01-01'],
  ])('%j near %s → %s', (text, near, expected) =>
    expect(parseDay(text, THURSDAY, { near })).toBe(expected),
  );
});
