// Typed days: the words and short forms a person writes for a day, in English or Slovenian.

import { addDays, daysBetween, isValidDay, mondayOf, partsOf, weekdayOf, ymd } from './days';
import { weekdayNumber } from './names';

export interface ParseDayOptions {
  /** Read a date without a year as the one closest to this day (this day's year, the one before or after). */
  near?: string;
}

// A map, not an object: typed words such as "constructor" must not find what every object inherits.
const RELATIVE: ReadonlyMap<string, number> = new Map([
  ['today', 0],
  ['danes', 0],
  ['tod', 0],
  ['tomorrow', 1],
  ['jutri', 1],
  ['tmr', 1],
  ['tom', 1],
  ['yesterday', -1],
  ['včeraj', -1],
]);

const OFFSET = /^\+(\d{1,3}) ?([dw])$/;
const ISO_DAY = /^\d{4}-\d{2}-\d{2}$/;
// *23. 10.*, *23.10*, *1. 11. 2026*; the year needs a dot or a space before it, so *1.12026* is not a date.
const DAY_MONTH = /^(\d{1,2})\.\s*(\d{1,2})(?:\.?|(?:\.\s*|\s+)(\d{4}))$/;

/** A day for typed text relative to today, or null when the text names no day. */
export function parseDay(
  text: string,
  today: string,
  options: ParseDayOptions = {},
): string | null {
  const word = text.trim().toLowerCase();
  if (!word) return null;

  const relative = RELATIVE.get(word);
  if (relative !== undefined) return addDays(today, relative);
  if (word === 'next week') return addDays(mondayOf(today), 7);
  if (word === 'weekend' || word === 'this weekend') {
    const weekday = weekdayOf(today);
    return addDays(today, weekday === 0 || weekday === 6 ? 0 : 6 - weekday);
  }

  const weekday = weekdayNumber(word);
  if (weekday !== null) return addDays(today, (weekday - weekdayOf(today) + 7) % 7 || 7);

  const offset = OFFSET.exec(word);
  if (offset) return addDays(today, Number(offset[1]) * (offset[2] === 'w' ? 7 : 1));

  if (ISO_DAY.test(word)) return isValidDay(word) ? word : null;

  const dayMonth = DAY_MONTH.exec(word);
  if (dayMonth)
    return dayOfMonth(Number(dayMonth[1]), Number(dayMonth[2]), dayMonth[3], today, options);

  return null;
}

function validYmd(year: number, month: number, day: number): string | null {
  const text = ymd(year, month, day);
  return isValidDay(text) ? text : null;
}

function dayOfMonth(
  day: number,
  month: number,
  yearText: string | undefined,
  today: string,
  { near }: ParseDayOptions,
): string | null {
  if (yearText !== undefined) return validYmd(Number(yearText), month, day);

  if (near) {
    const year = partsOf(near).year;
    let best: string | null = null;
    let bestDistance = Infinity;
    for (const candidateYear of [year, year - 1, year + 1]) {
      const candidate = validYmd(candidateYear, month, day);
      if (candidate === null) continue;
      const distance = Math.abs(daysBetween(near, candidate));
      if (distance < bestDistance) {
        best = candidate;
        bestDistance = distance;
      }
    }
    return best;
  }

  const year = partsOf(today).year;
  const thisYear = validYmd(year, month, day);
  if (thisYear === null) return null;
  return thisYear < today.slice(0, 10) ? validYmd(year + 1, month, day) : thisYear;
}
