// Typed months: *2025-3*, *3/2025*, *3.*, *mar*, *marec 2025*.

import { partsOf } from './days';
import { monthNumber } from './names';

const YEAR_MONTH = /^(\d{4})-(\d{1,2})$/;
const MONTH_YEAR = /^(\d{1,2}) ?[./] ?(\d{4})$/;
const MONTH_ONLY = /^(\d{1,2})\.?$/;
const MONTH_NAME = /^(\p{L}+)\.?(?: (\d{4}))?$/u;

interface TypedMonth {
  month: number | null;
  year?: string | undefined;
}

function readMonth(word: string): TypedMonth | null {
  let match = YEAR_MONTH.exec(word);
  if (match) return { year: match[1], month: Number(match[2]) };
  match = MONTH_YEAR.exec(word);
  if (match) return { month: Number(match[1]), year: match[2] };
  match = MONTH_ONLY.exec(word);
  if (match) return { month: Number(match[1]) };
  match = MONTH_NAME.exec(word);
  if (match) return { month: monthNumber(match[1] ?? ''), year: match[2] };
  return null;
}

/** `YYYY-MM` for a typed month, or null. Without a year: this year unless the month is after next month. */
export function parseMonth(text: string, today: string): string | null {
  const typed = readMonth(text.trim().toLowerCase().replace(/\s+/g, ' '));
  const month = typed?.month ?? null;
  if (typed === null || month === null || month < 1 || month > 12) return null;
  const mm = String(month).padStart(2, '0');
  if (typed.year !== undefined) return `${typed.year}-${mm}`;

  const current = partsOf(today);
  return `${month <= current.month + 1 ? current.year : current.year - 1}-${mm}`;
}
