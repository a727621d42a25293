import { describe, expect, it } from 'vitest';
import { monthNumber, weekdayNumber } from './names';
import { parseMonth } from './parse-month';
import { parseTime } from './parse-time';

describe('parseTime', () => {
  it.each([
    ['17:00', '17:00'],
    ['9:30', '09:30'],
    ['9.30', '09:30'],
    ['9h', '09:00'],
    [' 7h ', '07:00'],
    ['0:00', '00:00'],
    ['23:59', '23:59'],
    ['24:00', null],
    ['9:60', null],
    ['24h', null],
    ['9:5', null],
    ['930', null],
    ['9', null],
    ['9H', null],
    ['123:00', null],
    ['h', null],
    ['', null],
    ['9:30pm', null],
    ['-1:00', null],
    ['at 9:30', null],
  ])('%j → %s', (text, expected) => expect(parseTime(text)).toBe(expected));
});

describe('parseMonth on 5 March 2026', () => {
  const today = '2026-03-05';
  it.each([
    ['2025-3', '2025-03'],
    ['2025-03', '2025-03'],
    ['2025-13', null],
    ['2025-0', null],
    ['3/2025', '2025-03'],
    [' 3 / 2025 ', '2025-03'],
    ['12.2025', '2025-12'],
    ['12. 2025', '2025-12'],
    ['4', '2026-04'],
    ['4.', '2026-04'],
    ['5', '2025-05'],
    ['12', '2025-12'],
    ['1', '2026-01'],
    ['0', null],
    ['13', null],
    ['mar', '2026-03'],
    ['marec', '2026-03'],
    ['April', '2026-04'],
    ['Maj 2024', '2024-05'],
    ['avg.', '2025-08'],
    ['sept. 2026', '2026-09'],
    ['oktober   2025', '2025-10'],
    ['okt', '2025-10'],
    ['dec', '2025-12'],
    ['marca', null],
    ['mars', null],
    ['may 25', null],
    ['march2025', null],
    ['maj 2024 x', null],
    ['2025', null],
    ['', null],
  ])('%j → %s', (text, expected) => expect(parseMonth(text, today)).toBe(expected));

  it.each([
    ['jan', '2026-12-10', '2026-01'],
    ['dec', '2026-12-10', '2026-12'],
    ['feb', '2026-01-31', '2026-02'],
    ['mar', '2026-01-31', '2025-03'],
  ])('%j on %s → %s', (text, day, expected) => expect(parseMonth(text, day)).toBe(expected));
});

describe('weekday and month words', () => {
  it.each([
    [0, ['sun', 'sunday', 'ned', 'nedelja']],
    [1, ['mon', 'monday', 'pon', 'ponedeljek']],
    [2, ['tue', 'tues', 'tuesday', 'tor', 'torek']],
    [3, ['wed', 'wednesday', 'sre', 'sreda']],
    [4, ['thu', 'thur', 'thurs', 'thursday', 'čet', 'cet', 'četrtek', 'cetrtek']],
    [5, ['fri', 'friday', 'pet', 'petek', 'PETEK']],
    [6, ['sat', 'saturday', 'sob', 'sobota']],
  ])('weekday %i', (number, words) => {
    for (const word of words) expect(weekdayNumber(word)).toBe(number);
  });

  it.each(['fr', 'nedelj', 'thursdays', 'wedn', ''])('no weekday in %j', (word) =>
    expect(weekdayNumber(word)).toBeNull(),
  );

  it.each([
    ['januar', 1],
    ['avgust', 8],
    ['sept', 9],
    ['okt', 10],
    ['maj', 5],
    ['junij', 6],
    ['julij', 7],
    ['juni', null],
  ])('month word %j → %s', (word, expected) => expect(monthNumber(word)).toBe(expected));
});
