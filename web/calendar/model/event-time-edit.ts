import {
  addDays,
  addMinutes,
  daysBetween,
  type ReminderEntry,
  type StoredRecord,
} from '../../records/index';
import {
  eventChoiceOf,
  eventReminderOffset,
  reminderMoment,
  whenOf,
  type EventReminderChoice,
} from '../../todos/reminders/index';
import { clockText, dayLabel, minuteOfDay, multiDayRange, timeRange } from './texts';

// What the event's part of the item sheet changes: the fields of `event.edit` for a new day, start, end or all-day
// flag, and the calls that set the event's reminder. Times are wall-clock texts of the workspace zone.

export interface EventTime {
  readonly start: string;
  readonly end: string;
  readonly allDay: boolean;
}

// A type, not an interface, so that it passes as the fields of an operation call.
export type TimeFields = {
  readonly start: string;
  readonly end: string;
};

const MINIMUM_MINUTES = 15;
const seconds = (dateTime: string): string =>
  dateTime.length === 16 ? `${dateTime}:00` : dateTime.slice(0, 19);

function minutesBetween(start: string, end: string): number {
  return (
    daysBetween(start.slice(0, 10), end.slice(0, 10)) * 1440 + minuteOfDay(end) - minuteOfDay(start)
  );
}

/** The event on another day, keeping its times and its length. */
export function movedToDay(time: EventTime, day: string): TimeFields {
  const shift = daysBetween(time.start.slice(0, 10), day);
  if (time.allDay) return { start: day, end: addDays(time.end.slice(0, 10), shift) };
  return {
    start: `${day}${time.start.slice(10, 19)}`,
    end: `${addDays(time.end.slice(0, 10), shift)}${time.end.slice(10, 19)}`,
  };
}

/** A new start keeps the length (at least 15 minutes); the end may move to the next day. */
export function withStartTime(time: EventTime, clock: string): TimeFields {
  const length = Math.max(MINIMUM_MINUTES, minutesBetween(time.start, time.end));
  const start = `${time.start.slice(0, 10)}T${clock}:00`;
  return { start, end: addMinutes(start, length) };
}

/**
 * A new end time on the end's day; when that is not after the start, on the start's day, else the day after it,
 * so 23:00 to 01:00 ends on the next day.
 */
export function withEndTime(time: EventTime, clock: string): TimeFields {
  const start = seconds(time.start);
  const candidates = [time.end.slice(0, 10), time.start.slice(0, 10)].map(
    (day) => `${day}T${clock}:00`,
  );
  const end =
    candidates.find((candidate) => candidate > start) ??
    `${addDays(time.start.slice(0, 10), 1)}T${clock}:00`;
  return { start, end };
}

/** The event's time as the sheet shows it: the day and times, or the days it covers. */
export function eventTimeText(time: EventTime, today: string): string {
  const first = time.start.slice(0, 10);
  if (time.allDay) {
    const last = addDays(time.end.slice(0, 10), -1);
    return last <= first ? dayLabel(first) : multiDayRange(first, last, today);
  }
  const lastDay = time.end.slice(0, 10);
  const end = minuteOfDay(time.end) + daysBetween(first, lastDay) * 1440;
  if (lastDay === first || end <= 1440) {
    return `${dayLabel(first)} · ${timeRange(minuteOfDay(time.start), end)}`;
  }
  return `${dayLabel(first)} ${clockText(minuteOfDay(time.start))} – ${dayLabel(lastDay)} ${clockText(
    minuteOfDay(time.end),
  )}`;
}

const entriesOf = (record: StoredRecord): readonly ReminderEntry[] =>
  Array.isArray(record.reminders) ? record.reminders : [];

const hasTask = (record: StoredRecord): boolean =>
  typeof record.task === 'object' && record.task !== null;

const countsFromTime = (entry: ReminderEntry): boolean =>
  typeof entry.offset === 'number' && entry.from !== 'deadline' && entry.handled === undefined;

/**
 * The entry that stands for the event's reminder: for an event that is also a todo its own reminder (the first
 * entry, unless handled), else the first open entry counted from the start. Other entries are the Reminders list's.
 */
export function eventReminderEntry(record: StoredRecord): ReminderEntry | undefined {
  const entries = entriesOf(record);
  if (!hasTask(record)) return entries.find(countsFromTime);
  const first = entries[0];
  return first && first.handled === undefined ? first : undefined;
}

/** The choice the event's reminder stands for: fixed moments and unlisted offsets are `custom`. */
export function eventReminderChoice(record: StoredRecord): EventReminderChoice {
  const entry = eventReminderEntry(record);
  if (!entry) return 'none';
  return countsFromTime(entry) ? eventChoiceOf(entry.offset as number) : 'custom';
}

export interface ReminderCall {
  readonly op: string;
  readonly args: Readonly<Record<string, unknown>>;
}

/**
 * The one call that makes `choice` the event's reminder, or null when nothing changes (or for `custom`, which asks
 * for a moment instead). A todo's reminder goes through `todo.remind`; a plain event's is replaced in one step, so
 * one undo brings the old one back.
 */
export function eventReminderCall(
  record: StoredRecord,
  choice: EventReminderChoice,
  newKey: () => string,
  today: string,
): ReminderCall | null {
  if (choice === 'custom') return null;
  const current = eventReminderEntry(record);
  const offset = eventReminderOffset(choice);
  if (offset === null && !current) return null;
  if (current && current.at === undefined && current.offset === offset) return null;
  if (hasTask(record)) {
    return {
      op: 'todo.remind',
      args: { id: record.id, reminder: offset === null ? null : { offset } },
    };
  }
  const remove = current
    ? [{ op: 'reminder.remove', args: { id: record.id, key: current.key } }]
    : [];
  if (offset === null) return remove[0] ?? null;
  const kept = typeof current?.label === 'string' ? { label: current.label } : {};
  const add = {
    op: 'reminder.add',
    args: { id: record.id, key: newKey(), entry: { offset, ...kept } },
  };
  if (remove.length === 0) return add;
  // The step's toast says what adding it alone would: when the new reminder fires.
  const moment = reminderMoment(record, { key: '', offset });
  const label = moment ? `Added a reminder · ${whenOf(moment, today)}` : 'Added a reminder';
  return { op: 'view.bulk', args: { steps: [...remove, add], label } };
}
