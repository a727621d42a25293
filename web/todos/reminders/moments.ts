import { addMinutes, isValidDay, type ReminderEntry, type StoredRecord } from '../../records/index';
import { facetOf, momentOf } from './entry';

// When a reminder entry fires: at its absolute moment, or a number of minutes from its record's time, task day or
// deadline. All moments are wall-clock date-times of the workspace zone, `YYYY-MM-DDTHH:MM:SS`.

/** Relative reminders of something without a clock time count from the start of the working day. */
export const DAY_START = '09:00';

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
