import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import {
  day,
  dayOfIndex,
  dayIndex,
  minuteOfDay,
  timeOfMinute,
  typedLoosely,
  typedText,
} from '../testing/date-arbitraries';
import { daysBetween, isValidDay, minutesOf, partsOf, weekdayOf } from './days';
import { LONG_MONTHS, LONG_WEEKDAYS, SHORT_MONTHS, SHORT_WEEKDAYS } from './names';
import { parseDay } from './parse-day';
import { parseMonth } from './parse-month';
import { parseTime } from './parse-time';
import { dateText, monthLabel } from './texts';
import {
  DATE_VALUE_MESSAGE,
  readDateValue,
  readTimeValue,
  TIME_VALUE_MESSAGE,
} from './typed-values';

const CLOCK_TIME = /^([01]\d|2[0-3]):[0-5]\d$/;
const MONTH = /^\d{4}-(0[1-9]|1[0-2])$/;

/** Each weekday with every name the interface writes for it. */
const weekdayNames = fc.integer({ min: 0, max: 6 }).chain((weekday) =>
  fc.record({
    weekday: fc.constant(weekday),
    name: fc.constantFrom(SHORT_WEEKDAYS[weekday] ?? '', LONG_WEEKDAYS[weekday] ?? ''),
  }),
);

describe('any typed text', () => {
  it('is a real day or nothing to parseDay, with or without a nearby day', () => {
    fc.assert(
      fc.property(typedText(), day(), fc.option(day(), { nil: undefined }), (text, today, near) => {
        const parsed = parseDay(text, today, { near });
        if (parsed !== null) expect(isValidDay(parsed)).toBe(true);
      }),
    );
  });

  it('is a clock time or nothing to parseTime, and a parsed time reads as itself', () => {
    fc.assert(
      fc.property(typedText(), (text) => {
        const parsed = parseTime(text);
        if (parsed === null) return;
        expect(parsed).toMatch(CLOCK_TIME);
        expect(parseTime(parsed)).toBe(parsed);
      }),
    );
  });

  it('is a month of a year or nothing to parseMonth', () => {
    fc.assert(
      fc.property(typedText(), day(), (text, today) => {
        const parsed = parseMonth(text, today);
        if (parsed !== null) expect(parsed).toMatch(MONTH);
      }),
    );
  });

  it('is a real day or the date refusal as a date value', () => {
    fc.assert(
      fc.property(typedText(), day(), (text, today) => {
        const value = readDateValue('due', text, today);
        if (value.ok) expect(isValidDay(value.value)).toBe(true);
        else
          expect(value).toEqual({
            ok: false,
            code: 'invalid',
            field: 'due',
            message: DATE_VALUE_MESSAGE,
          });
      }),
    );
  });

  it('is kept exactly as typed or refused as a time value', () => {
    fc.assert(
      fc.property(typedText(), (text) => {
        const value = readTimeValue('at', text);
        if (value.ok) {
          expect(value.value).toBe(text);
          expect(parseTime(text)).toBe(text);
        } else {
          expect(value).toEqual({
            ok: false,
            code: 'invalid',
            field: 'at',
            message: TIME_VALUE_MESSAGE,
          });
        }
      }),
    );
  });
});

describe('days as the interface writes them', () => {
  it('read back as the same day, and as the same date value', () => {
    fc.assert(
      fc.property(day(), day(), (text, today) => {
        expect(parseDay(text, today)).toBe(text);
        expect(parseDay(dateText(text), today)).toBe(text);
        expect(readDateValue('due', text, today)).toEqual({ ok: true, value: text });
        expect(readDateValue('due', dateText(text), today)).toEqual({ ok: true, value: text });
      }),
    );
  });

  it('read back without their year as the same day near it', () => {
    fc.assert(
      fc.property(day(), day(), (text, today) => {
        expect(parseDay(dateText(text, today), today, { near: text })).toBe(text);
      }),
    );
  });
});

describe('a day and month without a year', () => {
  const typedDayMonth = fc
    .tuple(day(), fc.constantFrom('. ', '.', '.  '), fc.constantFrom('.', ''))
    .map(([text, gap, end]) => {
      const { month, day: date } = partsOf(text);
      return { month, date, typed: `${date}${gap}${month}${end}` };
    });

  it('is the next such day from today, within a year', () => {
    fc.assert(
      fc.property(typedDayMonth, day(), ({ month, date, typed }, today) => {
        const parsed = parseDay(typed, today);
        if (parsed === null) {
          // The 29th of February is read only in a year that has one.
          expect([date, month]).toEqual([29, 2]);
          return;
        }
        expect(partsOf(parsed)).toMatchObject({ month, day: date });
        expect(daysBetween(today, parsed)).toBeGreaterThanOrEqual(0);
        expect(daysBetween(today, parsed)).toBeLessThan(366);
      }),
    );
  });

  it('is the such day closest to a nearby day', () => {
    fc.assert(
      fc.property(typedDayMonth, day(), day(), ({ month, date, typed }, today, near) => {
        const parsed = parseDay(typed, today, { near });
        if (parsed === null) {
          expect([date, month]).toEqual([29, 2]);
          return;
        }
        expect(partsOf(parsed)).toMatchObject({ month, day: date });
        const distance = Math.abs(daysBetween(near, parsed));
        // Half a year either way; a 29th of February may be a leap year off, in the year before or after.
        if (date === 29 && month === 2)
          expect(Math.abs(partsOf(parsed).year - partsOf(near).year)).toBeLessThanOrEqual(1);
        else expect(distance).toBeLessThanOrEqual(184);
      }),
    );
  });
});

describe('days relative to today', () => {
  it('a weekday name is that weekday, one to seven days on', () => {
    fc.assert(
      fc.property(
        weekdayNames.chain(({ weekday, name }) =>
          fc.record({ weekday: fc.constant(weekday), typed: typedLoosely(name) }),
        ),
        day(),
        ({ weekday, typed }, today) => {
          const parsed = parseDay(typed, today);
          expect(parsed).not.toBeNull();
          expect(weekdayOf(parsed ?? '')).toBe(weekday);
          expect(daysBetween(today, parsed ?? '')).toBeGreaterThanOrEqual(1);
          expect(daysBetween(today, parsed ?? '')).toBeLessThanOrEqual(7);
        },
      ),
    );
  });

  it('+n days and +n weeks are that many days on', () => {
    fc.assert(
      fc.property(
        fc.integer({ min: 0, max: 999 }),
        fc.constantFrom(['d', 1], ['D', 1], ['w', 7], ['W', 7]),
        fc.constantFrom('', ' '),
        dayIndex(),
        (n, [unit, length], gap, index) => {
          const today = dayOfIndex(index);
          expect(parseDay(` +${n}${gap}${unit} `, today)).toBe(dayOfIndex(index + n * length));
        },
      ),
    );
  });
});

describe('times', () => {
  it('read back as themselves, and as the same time value', () => {
    fc.assert(
      fc.property(minuteOfDay(), (minute) => {
        const time = timeOfMinute(minute);
        expect(parseTime(time)).toBe(time);
        expect(readTimeValue('at', time)).toEqual({ ok: true, value: time });
      }),
    );
  });

  it('are read from hours with a colon or a dot, padded or not, or from whole hours', () => {
    fc.assert(
      fc.property(
        fc.integer({ min: 0, max: 23 }),
        fc.integer({ min: 0, max: 59 }),
        fc.constantFrom(':', '.'),
        fc.boolean(),
        (hours, minutes, separator, padded) => {
          const hourText = padded ? String(hours).padStart(2, '0') : String(hours);
          const typed = `${hourText}${separator}${String(minutes).padStart(2, '0')}`;
          expect(minutesOf(parseTime(` ${typed} `) ?? '')).toBe(hours * 60 + minutes);
          expect(minutesOf(parseTime(`${hourText}h`) ?? '')).toBe(hours * 60);
        },
      ),
    );
  });

  it('refuse hours past 23 and minutes past 59', () => {
    fc.assert(
      fc.property(
        fc.integer({ min: 0, max: 99 }),
        fc.integer({ min: 0, max: 99 }),
        (hours, minutes) => {
          fc.pre(hours > 23 || minutes > 59);
          const typed = `${hours}:${String(minutes).padStart(2, '0')}`;
          expect(parseTime(typed)).toBeNull();
          expect(readTimeValue('at', typed).ok).toBe(false);
        },
      ),
    );
  });
});

describe('months', () => {
  it('written with their year read back as that month', () => {
    fc.assert(
      fc.property(day(), day(), (text, today) => {
        const { year, month } = partsOf(text);
        const expected = text.slice(0, 7);
        expect(parseMonth(`${year}-${month}`, today)).toBe(expected);
        expect(parseMonth(`${month}/${year}`, today)).toBe(expected);
        expect(parseMonth(`${LONG_MONTHS[month - 1]} ${year}`, today)).toBe(expected);
      }),
    );
  });

  it('labelled by the interface read back as the labelled month', () => {
    fc.assert(
      fc.property(day(), day(), (text, today) => {
        const label = monthLabel(text, today);
        const parsed = parseMonth(label, today);
        expect(parsed?.slice(5)).toBe(text.slice(5, 7));
        if (label.includes(' ')) expect(parsed).toBe(text.slice(0, 7));
      }),
    );
  });

  it('named without a year are the month of the last eleven or the next one', () => {
    const monthNames = fc.integer({ min: 1, max: 12 }).chain((month) =>
      fc.record({
        month: fc.constant(month),
        typed: fc
          .constantFrom(SHORT_MONTHS[month - 1] ?? '', LONG_MONTHS[month - 1] ?? '')
          .chain(typedLoosely),
      }),
    );
    fc.assert(
      fc.property(monthNames, day(), ({ month, typed }, today) => {
        const parsed = parseMonth(typed, today);
        expect(parsed?.slice(5)).toBe(String(month).padStart(2, '0'));
        const now = partsOf(today);
        const ahead = (Number(parsed?.slice(0, 4)) - now.year) * 12 + month - now.month;
        expect(ahead).toBeGreaterThanOrEqual(-11);
        expect(ahead).toBeLessThanOrEqual(1);
      }),
    );
  });
});
