// Day arithmetic on strings. A day or date-time is read as a UTC instant, so no daylight-saving gap or doubled
// hour can shift a result: the wall clock of the workspace zone is already in the string.

const DAY_MS = 86_400_000;
const MINUTE_MS = 60_000;
const DAY_TIME = /^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2}))?)?$/;

const pad = (value: number, width = 2): string => String(value).padStart(width, '0');

/** `YYYY-MM-DD` with each part zero-padded (the year to 4 digits). */
export function ymd(year: number, month: number, day: number): string {
  return `${pad(year, 4)}-${pad(month)}-${pad(day)}`;
}

/** The UTC instant of a day or date-time string, or null when the text has another shape. */
export function instantOf(text: string): number | null {
  const match = DAY_TIME.exec(text);
  if (!match) return null;
  const [, y, mo, d, h = '0', mi = '0', s = '0'] = match;
  const at = new Date(0);
  // setUTCFullYear keeps years below 100 as they are; Date.UTC would move them to the 1900s.
  at.setUTCFullYear(Number(y), Number(mo) - 1, Number(d));
  at.setUTCHours(Number(h), Number(mi), Number(s), 0);
  return at.getTime();
}

function requireInstant(text: string): number {
  const at = instantOf(text);
  if (at === null) throw new RangeError(`Not a day or date-time: "${text}"`);
  return at;
}

function dayOfInstant(at: number): string {
  const date = new Date(at);
  return ymd(date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate());
}

function dateTimeOfInstant(at: number): string {
  const date = new Date(at);
  return (
    `${dayOfInstant(at)}T${pad(date.getUTCHours())}:${pad(date.getUTCMinutes())}:` +
    pad(date.getUTCSeconds())
  );
}

/** The year, month (1–12) and day of a day or date-time string. */
export function partsOf(text: string): { year: number; month: number; day: number } {
  const date = new Date(requireInstant(text));
  return { year: date.getUTCFullYear(), month: date.getUTCMonth() + 1, day: date.getUTCDate() };
}

/** True for `YYYY-MM-DD` naming a day that exists (2025-02-30 does not). */
export function isValidDay(text: string): boolean {
  if (text.length !== 10) return false;
  const at = instantOf(text);
  return at !== null && dayOfInstant(at) === text;
}

/** The day n days later; only the first 10 characters are read, so a date-time works too. */
export function addDays(day: string, n: number): string {
  return dayOfInstant(requireInstant(day.slice(0, 10)) + n * DAY_MS);
}

/** The date-time n minutes later, 19 characters; a bare day counts as midnight. */
export function addMinutes(dateTime: string, n: number): string {
  return dateTimeOfInstant(requireInstant(dateTime) + n * MINUTE_MS);
}

/** Whole days from a to b, rounded. */
export function daysBetween(a: string, b: string): number {
  return Math.round((requireInstant(b) - requireInstant(a)) / DAY_MS);
}

/** 0 = Sunday … 6 = Saturday. */
export function weekdayOf(day: string): number {
  return new Date(requireInstant(day)).getUTCDay();
}

/** The Monday of the day's week; weeks start on Monday, so a Sunday belongs to the week before. */
export function mondayOf(day: string): string {
  return addDays(day, -((weekdayOf(day) + 6) % 7));
}

/** `YYYY-MM-01` of the day's month. */
export function monthStart(day: string): string {
  const { year, month } = partsOf(day);
  return ymd(year, month, 1);
}

/** Days in a month (1–12) of a year. */
export function daysInMonth(year: number, month: number): number {
  const end = new Date(0);
  end.setUTCFullYear(year, month, 0);
  return end.getUTCDate();
}

/** The same day n months later, clamped to the last day of the target month. */
export function addMonths(day: string, n: number): string {
  const { year, month, day: date } = partsOf(day);
  const index = year * 12 + (month - 1) + n;
  const targetYear = Math.floor(index / 12);
  const targetMonth = index - targetYear * 12 + 1;
  return ymd(targetYear, targetMonth, Math.min(date, daysInMonth(targetYear, targetMonth)));
}

/** Hours × 60 + minutes of `HH:MM`; missing or unreadable parts count 0. */
export function minutesOf(time: string): number {
  const [hours = '', minutes = ''] = time.split(':');
  return (Number.parseInt(hours, 10) || 0) * 60 + (Number.parseInt(minutes, 10) || 0);
}

/** `HH:MM` of a minute count, rounded and kept within one day (0…1439). */
export function hhmm(minutes: number): string {
  const whole = Number.isFinite(minutes) ? Math.min(1439, Math.max(0, Math.round(minutes))) : 0;
  return `${pad(Math.floor(whole / 60))}:${pad(whole % 60)}`;
}
