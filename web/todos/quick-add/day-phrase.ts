import { addDays, isValidDay, mondayOf, parseDay, weekdayNumber } from '../../records/index';
import { freeWord, type Draft } from './draft';
import type { Phrase } from './duration-phrase';

// The day phrases of a quick-add line. Narrower than typed days on purpose: short words such as *tod* or *tom* and
// *weekend* are too common in titles to be read as days.

const RELATIVE_WORDS: ReadonlySet<string> = new Set(['today', 'danes', 'tomorrow', 'jutri']);
const OFFSET = /^\+\d{1,3}[dw]$/;
const DAY_MONTH_WORD = /^\d{1,2}\.\d{1,2}\.(?:\d{4})?$/;
const DAY_DOT = /^\d{1,2}\.$/;
const MONTH_WORD = /^\d{1,2}\.?$/;
const YEAR_WORD = /^\d{4}$/;
const ISO_DAY = /^\d{4}-\d{2}-\d{2}$/;

function oneWord(word: string, today: string): string | null {
  if (RELATIVE_WORDS.has(word) || weekdayNumber(word) !== null || OFFSET.test(word)) {
    return parseDay(word, today);
  }
  if (DAY_MONTH_WORD.test(word)) return parseDay(word, today);
  if (ISO_DAY.test(word)) return isValidDay(word) ? word : null;
  return null;
}

/** *23. 10.*, *23. 10*, *1. 11. 2026*: the day's word, the month's, and after a dotted month maybe a year. */
function spacedDate(draft: Draft, index: number, word: string): Phrase<string> | undefined {
  const month = freeWord(draft, index + 1);
  if (!DAY_DOT.test(word) || month === undefined || !MONTH_WORD.test(month)) return undefined;
  const year = month.endsWith('.') ? freeWord(draft, index + 2) : undefined;
  const withYear = year !== undefined && YEAR_WORD.test(year);
  const text = withYear ? `${word} ${month} ${year}` : `${word} ${month}`;
  const day = parseDay(text, draft.today);
  return day === null ? undefined : { value: day, last: withYear ? index + 2 : index + 1 };
}

/** The day named by the phrase that starts at word `index`. */
export function dayAt(draft: Draft, index: number): Phrase<string> | undefined {
  const word = freeWord(draft, index);
  if (word === undefined) return undefined;
  if (word === 'next' && freeWord(draft, index + 1) === 'week') {
    return { value: addDays(mondayOf(draft.today), 7), last: index + 1 };
  }
  const day = oneWord(word, draft.today);
  if (day !== null) return { value: day, last: index };
  return spacedDate(draft, index, word);
}
