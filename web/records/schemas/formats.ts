import { COLOURS } from '../types/colours';
import { z } from '../zod';

// Value formats shared by the record shapes. Dates and times are wall-clock texts without an offset.

// The patterns are shared with the quick check of common records, so that both read a value alike.
export const REFERENCE_PATTERN = /^[a-z]+:[^\s]{1,200}$/;
export const DAY_PATTERN = /^\d{4}-\d{2}-\d{2}$/;
export const DATE_TIME_PATTERN = /^\d{4}-\d{2}-\d{2}(T\d{2}:\d{2}(:\d{2})?)?$/;
export const RANK_KEY_PATTERN = /^[0-9A-Za-z]{1,64}$/;
export const TASK_STATUSES = ['todo', 'doing', 'waiting', 'done'] as const;
export const TIME_SOURCES = ['seed', 'ical', 'google', 'orbo'] as const;

export const reference = z.string().regex(REFERENCE_PATTERN);
export const day = z.string().regex(DAY_PATTERN);
/** A day, optionally with THH:MM and optionally :SS. The system writes all 19 characters. */
export const dateTime = z.string().regex(DATE_TIME_PATTERN);
export const time = z.string().regex(/^\d{2}:\d{2}$/);
/** Minor units (cents). */
export const money = z.number().int();
export const decimal = z.string().regex(/^-?\d{1,15}(\.\d{1,6})?$/);
export const currency = z.string().regex(/^[A-Z]{3}$/);
export const colour = z.enum(COLOURS);
/** A manual ordering key. */
export const rankKey = z.string().regex(RANK_KEY_PATTERN);
export const taskStatus = z.enum(TASK_STATUSES);
export const timeSource = z.enum(TIME_SOURCES);

const PARTIAL_DATE = /^(?:(\d{4})-|--)(\d{2})-(\d{2})$/;

function daysInMonth(year: number, month: number): number {
  if (month === 2) return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0 ? 29 : 28;
  return [4, 6, 9, 11].includes(month) ? 30 : 31;
}

/** `YYYY-MM-DD` or `--MM-DD` naming a day that exists (in the year 2000 when the year is left out). */
export function isPartialDate(value: string): boolean {
  const match = PARTIAL_DATE.exec(value);
  if (!match) return false;
  const year = match[1] === undefined ? 2000 : Number(match[1]);
  const month = Number(match[2]);
  const dayOfMonth = Number(match[3]);
  return month >= 1 && month <= 12 && dayOfMonth >= 1 && dayOfMonth <= daysInMonth(year, month);
}

export const PARTIAL_DATE_MESSAGE = "isn't a date (write 2026-03-14, or --03-14 without the year)";
export const partialDate = z.string().refine(isPartialDate, { message: PARTIAL_DATE_MESSAGE });

const contactEntry = z.looseObject({
  value: z.string().min(1).max(500),
  label: z.string().max(40).optional(),
  pref: z.literal(true).optional(),
});

export const contactList = z
  .array(contactEntry)
  .max(20)
  .refine((entries) => entries.filter((entry) => entry.pref === true).length <= 1, {
    message: 'only one entry can be primary',
  });

export const groupKey = z.string().regex(/^[a-z][a-z0-9-]{0,23}$/);
export const groupKeys = z.array(groupKey);

export const payment = z.looseObject({
  id: z.string(),
  date: day.nullable(),
  amount: money,
  reference: z.string().optional(),
  imported: z.literal(true).optional(),
  note: z.string().optional(),
});
