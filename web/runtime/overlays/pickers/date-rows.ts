import {
  addDays,
  addMonths,
  dateText,
  LONG_MONTHS,
  mondayOf,
  parseDay,
  parseMonth,
  SHORT_MONTHS,
  weekdayDate,
  weekdayOf,
} from '../../../records/index';

// The date picker's parts: what the typed text means, the quick rows, and the grids of days and months.

export interface DateMode {
  /** Pick a month (YYYY-MM) instead of a day. */
  readonly month?: boolean;
  /** A reference day: the picker is for past days. */
  readonly near?: string;
  readonly allowClear?: boolean;
}

export interface DateRow {
  readonly id: string;
  readonly label: string;
  /** null: the clear row. */
  readonly value: string | null;
  readonly detail?: string;
}

export function datePlaceholder(mode: DateMode): string {
  if (mode.month) return 'aug, 8. 2026, 2026-08';
  if (mode.near) return '12. 10., 12. 10. 2026, yesterday';
  return 'fri, jutri, 1. 11., +7d';
}

/** The typed text read as a day or month; null when it names none. */
export function parseDateText(text: string, today: string, mode: DateMode): string | null {
  if (text.trim() === '') return null;
  if (mode.month) return parseMonth(text, today);
  return parseDay(text, today, mode.near ? { near: mode.near } : {});
}

/** A month as "October 2026". */
export function monthTitle(month: string): string {
  const number = Number(month.slice(5, 7));
  return `${LONG_MONTHS[number - 1] ?? month} ${month.slice(0, 4)}`;
}

/** How a picked value reads beside the field. */
export function valueText(value: string, today: string, mode: DateMode): string {
  return mode.month ? monthTitle(value) : weekdayDate(value, today);
}

export const notAValue = (mode: DateMode): string => (mode.month ? 'Not a month' : 'Not a date');

export function dateRows(today: string, mode: DateMode): DateRow[] {
  const rows: DateRow[] = [];
  const day = (id: string, label: string, value: string | null): void => {
    if (value) rows.push({ id, label, value, detail: valueText(value, today, mode) });
  };
  if (mode.month) {
    rows.push({ id: 'this-month', label: 'This month', value: today.slice(0, 7) });
    rows.push({ id: 'last-month', label: 'Last month', value: addMonths(today, -1).slice(0, 7) });
  } else if (mode.near) {
    day('today', 'Today', today);
    day('yesterday', 'Yesterday', addDays(today, -1));
  } else {
    day('today', 'Today', today);
    day('tomorrow', 'Tomorrow', addDays(today, 1));
    day('weekend', 'This weekend', parseDay('this weekend', today));
    day('next-week', 'Next week', addDays(mondayOf(today), 7));
  }
  if (mode.allowClear !== false)
    rows.push({ id: 'clear', label: mode.month ? 'No month' : 'No date', value: null });
  return rows;
}

export interface DayCell {
  readonly day: string;
  readonly number: number;
  readonly inMonth: boolean;
  readonly weekend: boolean;
  readonly today: boolean;
  readonly picked: boolean;
  /** For assistive technology: "Fri 17. 10." */
  readonly label: string;
}

/** 42 days from the Monday on or before the first of the month (YYYY-MM). */
export function monthGrid(month: string, today: string, picked: string | null): DayCell[] {
  const first = `${month}-01`;
  const start = mondayOf(first);
  return Array.from({ length: 42 }, (_, at) => {
    const day = addDays(start, at);
    const weekday = weekdayOf(day);
    return {
      day,
      number: Number(day.slice(8, 10)),
      inMonth: day.startsWith(month),
      weekend: weekday === 0 || weekday === 6,
      today: day === today,
      picked: day === picked,
      label: `${weekdayDate(day, today)}`,
    };
  });
}

export interface MonthCell {
  readonly month: string;
  readonly label: string;
  readonly current: boolean;
  readonly picked: boolean;
  readonly name: string;
}

export function yearGrid(year: number, today: string, picked: string | null): MonthCell[] {
  return Array.from({ length: 12 }, (_, at) => {
    const month = `${String(year).padStart(4, '0')}-${String(at + 1).padStart(2, '0')}`;
    const label = SHORT_MONTHS[at] ?? month;
    return {
      month,
      label,
      // The accessible name starts with what the cell shows.
      name: `${label} ${year}`,
      current: today.startsWith(month),
      picked: picked === month,
    };
  });
}

/** The month shown first: the picked value's, else the reference day's, else today's. */
export function initialMonth(
  value: string | null | undefined,
  today: string,
  mode: DateMode,
): string {
  const source = value && /^\d{4}-\d{2}/.test(value) ? value : (mode.near ?? today);
  return source.slice(0, 7);
}

export const shiftMonth = (month: string, by: number): string =>
  addMonths(`${month}-01`, by).slice(0, 7);

export { dateText };
