import {
  addDays,
  addMonths,
  LONG_MONTHS,
  mondayOf,
  parseDay,
  partsOf,
  weekdayDate,
  weekdayOf,
} from '../../records/index';

// The day side of the When picker: the day presets and the month calendar under them.

export const WEEKDAY_HEADS = ['Mo', 'Tu', 'We', 'Th', 'Fr', 'Sa', 'Su'] as const;
const GRID_DAYS = 42;

export interface MonthCell {
  readonly day: string;
  readonly date: number;
  /** The weekday date, for the day's button. */
  readonly label: string;
  readonly outside: boolean;
  readonly today: boolean;
  readonly weekend: boolean;
  readonly chosen: boolean;
}

/** Six weeks from the Monday of the week holding the first of `month` (`YYYY-MM`). */
export function monthCells(month: string, today: string, chosen: string | undefined): MonthCell[] {
  const first = `${month}-01`;
  const start = mondayOf(first);
  return Array.from({ length: GRID_DAYS }, (_, index) => {
    const day = addDays(start, index);
    const weekday = weekdayOf(day);
    return {
      day,
      date: partsOf(day).day,
      label: weekdayDate(day, today),
      outside: day.slice(0, 7) !== month,
      today: day === today,
      weekend: weekday === 0 || weekday === 6,
      chosen: day === chosen,
    };
  });
}

/** The month `n` months from `month` (`YYYY-MM`). */
export const stepMonth = (month: string, n: number): string =>
  addMonths(`${month}-01`, n).slice(0, 7);

/** "March 2026". */
export function monthTitle(month: string): string {
  const { year, month: number } = partsOf(`${month}-01`);
  return `${LONG_MONTHS[number - 1] ?? ''} ${year}`;
}

export interface DayPreset {
  readonly key: 'today' | 'tomorrow' | 'weekend' | 'next-week' | 'none';
  readonly label: string;
  /** The weekday date; empty for "No date". */
  readonly date: string;
  readonly day: string | null;
}

export function dayPresets(today: string): DayPreset[] {
  const preset = (key: DayPreset['key'], label: string, day: string): DayPreset => ({
    key,
    label,
    date: weekdayDate(day, today),
    day,
  });
  return [
    preset('today', 'Today', today),
    preset('tomorrow', 'Tomorrow', addDays(today, 1)),
    preset('weekend', 'This weekend', parseDay('weekend', today) ?? addDays(today, 1)),
    preset('next-week', 'Next week', addDays(mondayOf(today), 7)),
    { key: 'none', label: 'No date', date: '', day: null },
  ];
}
