import { addDays, addMonths, isValidDay, mondayOf, monthStart } from '../../records/index';

// The date values of filter clauses: a named range, a day, or a span `from..to` whose sides are days or named
// ranges (a range's start on the left, its end on the right), either side open. Weeks start on Monday.

export interface DaySpan {
  /** The first day; none for open-ended. */
  readonly from?: string;
  /** The last day; none for open-ended. */
  readonly to?: string;
}

export const NAMED_RANGES = [
  'today',
  'tomorrow',
  'this-week',
  'next-week',
  'last-week',
  'this-month',
  'last-30-days',
  'this-year',
  'overdue',
] as const;
export type NamedRange = (typeof NAMED_RANGES)[number];

export function namedRange(name: string, today: string): DaySpan | null {
  const monday = mondayOf(today);
  switch (name) {
    case 'today':
      return { from: today, to: today };
    case 'tomorrow':
      return { from: addDays(today, 1), to: addDays(today, 1) };
    case 'this-week':
      return { from: monday, to: addDays(monday, 6) };
    case 'next-week':
      return { from: addDays(monday, 7), to: addDays(monday, 13) };
    case 'last-week':
      return { from: addDays(monday, -7), to: addDays(monday, -1) };
    case 'this-month': {
      const first = monthStart(today);
      return { from: first, to: addDays(addMonths(first, 1), -1) };
    }
    case 'last-30-days':
      return { from: addDays(today, -29), to: today };
    case 'this-year':
      return { from: `${today.slice(0, 4)}-01-01`, to: `${today.slice(0, 4)}-12-31` };
    case 'overdue':
      return { to: addDays(today, -1) };
    default:
      return null;
  }
}

function side(text: string, today: string): DaySpan | null {
  if (isValidDay(text)) return { from: text, to: text };
  return namedRange(text, today);
}

/** The span a date value names, `none` for the empty value, or null when it is no date value. */
export function dateValue(value: string, today: string): DaySpan | 'none' | null {
  if (value === 'none') return 'none';
  const dots = value.indexOf('..');
  if (dots < 0) return side(value, today);
  const left = value.slice(0, dots);
  const right = value.slice(dots + 2);
  if (left === '' && right === '') return null;
  const from = left === '' ? {} : side(left, today);
  const to = right === '' ? {} : side(right, today);
  if (from === null || to === null) return null;
  if (left !== '' && from.from === undefined) return null;
  const span: DaySpan = {
    ...(from.from !== undefined ? { from: from.from } : {}),
    ...(to.to !== undefined ? { to: to.to } : {}),
  };
  if (span.from !== undefined && span.to !== undefined && span.from > span.to) return null;
  return span;
}

export function inSpan(day: string, span: DaySpan): boolean {
  return (span.from === undefined || day >= span.from) && (span.to === undefined || day <= span.to);
}
