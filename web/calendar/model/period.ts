import {
  addDays,
  addMonths,
  isValidDay,
  LONG_MONTHS,
  mondayOf,
  monthStart,
  partsOf,
  rangeText,
} from '../../records/index';
import { dayLabel } from './texts';

// The period a plan route shows: its anchor day, the days it covers, how it steps and what it is called.

export const PLAN_VIEWS = ['day', 'week', 'month'] as const;
export type PlanView = (typeof PLAN_VIEWS)[number];

export const MONTH_GRID_DAYS = 42;
const MONTH = /^\d{4}-\d{2}$/;

export function isPlanView(value: unknown): value is PlanView {
  return typeof value === 'string' && (PLAN_VIEWS as readonly string[]).includes(value);
}

export interface PlanPeriod {
  readonly view: PlanView;
  readonly anchor: string;
  /** The days drawn: one, the seven of the week, or the 42 of the month grid. */
  readonly days: readonly string[];
  readonly title: string;
  /** Today is the anchor, in the anchor's week or in the anchor's month. */
  readonly hasToday: boolean;
}

/** The day a route date names: a day as it is, a year-month as its first day; null for anything else. */
export function routeDay(date: string | undefined): string | null {
  if (date === undefined) return null;
  if (isValidDay(date)) return date;
  if (MONTH.test(date) && isValidDay(`${date}-01`)) return `${date}-01`;
  return null;
}

/** The anchor day of a view at a route date (today without one; in a month, today when it lies there). */
export function anchorDay(view: PlanView, date: string | undefined, today: string): string {
  const day = routeDay(date) ?? today;
  if (view !== 'month') return day;
  return monthStart(day) === monthStart(today) ? today : monthStart(day);
}

export function weekDays(anchor: string): string[] {
  const monday = mondayOf(anchor);
  return Array.from({ length: 7 }, (_, index) => addDays(monday, index));
}

/** Six weeks from the Monday on or before the first of the anchor's month. */
export function monthGridDays(anchor: string): string[] {
  const first = mondayOf(monthStart(anchor));
  return Array.from({ length: MONTH_GRID_DAYS }, (_, index) => addDays(first, index));
}

export function periodDays(view: PlanView, anchor: string): string[] {
  if (view === 'day') return [anchor];
  return view === 'week' ? weekDays(anchor) : monthGridDays(anchor);
}

/** The anchor one period further (negative: back); months step from the first of the month. */
export function stepAnchor(view: PlanView, anchor: string, steps: number): string {
  if (view === 'day') return addDays(anchor, steps);
  if (view === 'week') return addDays(anchor, steps * 7);
  return addMonths(monthStart(anchor), steps);
}

export function periodTitle(view: PlanView, anchor: string): string {
  const { year, month } = partsOf(anchor);
  if (view === 'day') return `${dayLabel(anchor)} ${year}`;
  if (view === 'week') {
    const monday = mondayOf(anchor);
    return rangeText(monday, addDays(monday, 6));
  }
  return `${LONG_MONTHS[month - 1] ?? ''} ${year}`;
}

export function periodHasToday(view: PlanView, anchor: string, today: string): boolean {
  if (view === 'day') return anchor === today;
  if (view === 'week') return mondayOf(anchor) === mondayOf(today);
  return monthStart(anchor) === monthStart(today);
}

export function planPeriod(view: PlanView, date: string | undefined, today: string): PlanPeriod {
  const anchor = anchorDay(view, date, today);
  return {
    view,
    anchor,
    days: periodDays(view, anchor),
    title: periodTitle(view, anchor),
    hasToday: periodHasToday(view, anchor, today),
  };
}

/** The route of a view at a day: the day, the Monday of its week, or its year-month. */
export function planHash(view: PlanView, day: string): string {
  const date = view === 'day' ? day : view === 'week' ? mondayOf(day) : day.slice(0, 7);
  return `#/calendar/${view}/${date}`;
}
