import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import {
  dateTime,
  day,
  dayIndex,
  dayOfIndex,
  dayShift,
  minuteOfDay,
  timeOfMinute,
  typedText,
} from '../testing/date-arbitraries';
import {
  addDays,
  addMinutes,
  addMonths,
  daysBetween,
  daysInMonth,
  hhmm,
  instantOf,
  isValidDay,
  minutesOf,
  mondayOf,
  monthStart,
  partsOf,
  weekdayOf,
  ymd,
} from './days';

// Day arithmetic against the platform's own UTC calendar: a day is a count of days since 1970, and Date
// writes it. The tests' time zone is not UTC, so any reading in local time would show.

const DAY_MS = 86_400_000;
/** Days in a month (1–12) by Date; years of `day()` are at least 1000, so Date.UTC reads them as given. */
const monthLength = (year: number, month: number): number =>
  new Date(Date.UTC(year, month, 0)).getUTCDate();

describe('day arithmetic, for any day', () => {
  it('reads a day as midnight UTC of that day', () => {
    fc.assert(
      fc.property(dayIndex(), (index) => {
        expect(instantOf(dayOfIndex(index))).toBe(index * DAY_MS);
      }),
    );
  });

  it('adds days as the calendar does, and subtracting them undoes it', () => {
    fc.assert(
      fc.property(dayIndex(), dayShift(), (index, n) => {
        const later = addDays(dayOfIndex(index), n);
        expect(later).toBe(dayOfIndex(index + n));
        expect(addDays(later, -n)).toBe(dayOfIndex(index));
        expect(daysBetween(dayOfIndex(index), later)).toBe(n);
      }),
    );
  });

  it('adds days to the day of a date-time', () => {
    fc.assert(
      fc.property(dateTime(), dayShift(), (at, n) => {
        expect(addDays(at, n)).toBe(addDays(at.slice(0, 10), n));
      }),
    );
  });

  it('names the weekday Date names, and Monday starts the week', () => {
    fc.assert(
      fc.property(dayIndex(), (index) => {
        const text = dayOfIndex(index);
        expect(weekdayOf(text)).toBe(new Date(index * DAY_MS).getUTCDay());
        const monday = mondayOf(text);
        expect(weekdayOf(monday)).toBe(1);
        expect(daysBetween(monday, text)).toBeGreaterThanOrEqual(0);
        expect(daysBetween(monday, text)).toBeLessThanOrEqual(6);
      }),
    );
  });

  it('splits a day into its parts and writes them back', () => {
    fc.assert(
      fc.property(day(), (text) => {
        const { year, month, day: date } = partsOf(text);
        expect(ymd(year, month, date)).toBe(text);
        expect(isValidDay(text)).toBe(true);
        expect(monthStart(text)).toBe(ymd(year, month, 1));
        expect(daysInMonth(year, month)).toBe(monthLength(year, month));
      }),
    );
  });

  it('accepts a written day exactly when the month has it', () => {
    fc.assert(
      fc.property(
        fc.integer({ min: 1000, max: 9999 }),
        fc.integer({ min: 0, max: 13 }),
        fc.integer({ min: 0, max: 32 }),
        (year, month, date) => {
          const exists = month >= 1 && month <= 12 && date >= 1 && date <= monthLength(year, month);
          expect(isValidDay(ymd(year, month, date))).toBe(exists);
        },
      ),
    );
  });

  it('moves by months to the same day, or the last day of a shorter month', () => {
    fc.assert(
      fc.property(day(), fc.integer({ min: -1200, max: 1200 }), (text, n) => {
        const from = partsOf(text);
        const to = partsOf(addMonths(text, n));
        expect(to.year * 12 + to.month - (from.year * 12 + from.month)).toBe(n);
        expect(to.day).toBe(Math.min(from.day, monthLength(to.year, to.month)));
        if (from.day <= 28) expect(addMonths(addMonths(text, n), -n)).toBe(text);
      }),
    );
  });

  it('adds minutes as the calendar does, and subtracting them undoes it', () => {
    fc.assert(
      fc.property(dateTime(), fc.integer({ min: -5_000_000, max: 5_000_000 }), (at, n) => {
        const later = addMinutes(at, n);
        expect(later).toBe(new Date(Date.parse(`${at}Z`) + n * 60_000).toISOString().slice(0, 19));
        expect(addMinutes(later, -n)).toBe(at);
      }),
    );
  });

  it('turns whole days of minutes from a bare day into its midnight', () => {
    fc.assert(
      fc.property(day(), fc.integer({ min: -3000, max: 3000 }), (text, n) => {
        expect(addMinutes(text, n * 1440)).toBe(`${addDays(text, n)}T00:00:00`);
      }),
    );
  });
});

describe('clock times', () => {
  it('counts the minutes of a time and writes them back', () => {
    fc.assert(
      fc.property(minuteOfDay(), (minute) => {
        const time = timeOfMinute(minute);
        expect(minutesOf(time)).toBe(minute);
        expect(hhmm(minute)).toBe(time);
      }),
    );
  });

  it('writes any number as a time of one day', () => {
    fc.assert(
      fc.property(fc.double(), (minutes) => {
        expect(hhmm(minutes)).toMatch(/^([01]\d|2[0-3]):[0-5]\d$/);
      }),
    );
  });
});

describe('any text', () => {
  it('is read without throwing, and as a day only when it names one', () => {
    fc.assert(
      fc.property(typedText(), (text) => {
        const at = instantOf(text);
        expect(at === null || Number.isFinite(at)).toBe(true);
        if (isValidDay(text)) expect(at).toBe(Date.parse(`${text}T00:00:00Z`));
      }),
    );
  });

  it('is refused by the arithmetic unless it is a day or date-time', () => {
    fc.assert(
      fc.property(typedText(), dayShift(), (text, n) => {
        if (instantOf(text.slice(0, 10)) === null)
          expect(() => addDays(text, n)).toThrow(RangeError);
        if (instantOf(text) === null) {
          expect(() => addMinutes(text, n)).toThrow(RangeError);
          expect(() => daysBetween(text, '2026-03-05')).toThrow(RangeError);
          expect(() => weekdayOf(text)).toThrow(RangeError);
        }
      }),
    );
  });
});
