import { addMinutes, daysBetween, isValidDay, weekdayDate } from '../dates/index';
import type { ReminderEntry, StoredRecord } from './record';

// When a reminder entry fires: at its absolute moment, or a number of minutes from its record's time, task day or
// deadline. All moments are wall-clock date-times of the workspace zone, `YYYY-MM-DDTHH:MM:SS`. Entries come from
// journals, imports and other devices, so every field is read defensively: a field of the wrong kind counts as
// absent. Every feature that shows a reminder reads its moment here.

/** `YYYY-MM-DDTHH:MM` with optional seconds: the shape every moment of a reminder is given in. */
export const MOMENT_SHAPE = /^\d{4}-\d{2}-\d{2}T([01]\d|2[0-3]):[0-5]\d(:[0-5]\d)?$/;

/** Relative reminders of something without a clock time count from the start of the working day. */
export const DAY_START = '09:00';

/** A moment given as text, with seconds: 16-character values get ":00"; anything else is null. */
export function momentOf(value: unknown): string | null {
  if (typeof value !== 'string' || !MOMENT_SHAPE.test(value)) return null;
  return value.length === 16 ? `${value}:00` : value;
}

type Facet = Readonly<Record<string, unknown>>;

function facetOf(record: StoredRecord, key: string): Facet | undefined {
  const value = record[key];
  return typeof value === 'object' && value !== null && !Array.isArray(value)
    ? (value as Facet)
    : undefined;
}

const dayOf = (value: unknown): string | undefined =>
  typeof value === 'string' && isValidDay(value.slice(0, 10)) ? value.slice(0, 10) : undefined;

/** The day and time relative reminders count from, when the record has one. */
function anchorOf(record: StoredRecord, from: unknown): string | undefined {
  const task = facetOf(record, 'task');
  if (from === 'deadline') {
    const deadline = dayOf(task?.deadline);
    return deadline ? `${deadline}T${DAY_START}` : undefined;
  }
  const time = facetOf(record, 'time');
  const start = typeof time?.start === 'string' ? time.start : undefined;
  const startDay = dayOf(start);
  if (start && startDay) {
    const clock = momentOf(start);
    return time?.allDay !== true && clock ? clock.slice(0, 16) : `${startDay}T${DAY_START}`;
  }
  const taskDay = dayOf(task?.day);
  return taskDay ? `${taskDay}T${DAY_START}` : undefined;
}

/** The moment the entry names on its record, or null when it names none. */
export function reminderMoment(record: StoredRecord, entry: ReminderEntry): string | null {
  if (entry.at !== undefined) return momentOf(entry.at);
  const offset = entry.offset;
  if (typeof offset !== 'number' || !Number.isFinite(offset)) return null;
  const anchor = anchorOf(record, entry.from);
  return anchor ? addMinutes(anchor, Math.round(offset)) : null;
}

/** The snooze when one is set, else the moment. */
export function effectiveMoment(record: StoredRecord, entry: ReminderEntry): string | null {
  return momentOf(entry.snoozed) ?? reminderMoment(record, entry);
}

/** The weekday date and `HH:MM` of a moment. */
export const whenOf = (moment: string, today: string): string =>
  `${weekdayDate(moment.slice(0, 10), today)} ${moment.slice(11, 16)}`;

/** "Today HH:MM", "Tomorrow HH:MM" or the weekday date and time, for lists of reminders. */
export function upcomingText(moment: string, today: string): string {
  const ahead = daysBetween(today, moment.slice(0, 10));
  const clock = moment.slice(11, 16);
  if (ahead === 0) return `Today ${clock}`;
  if (ahead === 1) return `Tomorrow ${clock}`;
  return whenOf(moment, today);
}
