import type { ReminderEntry, StoredRecord } from '../../records/index';
import { awaitsAcceptance, isHandled, momentOf, remindersOf } from './entry';
import { effectiveMoment } from './moments';
import { REMINDER, upcomingText } from './texts';

// The rows of the reminder section of a record page: the entries not yet handled, soonest first.

export interface ReminderRow {
  readonly key: string;
  readonly label: string;
  /** "Fired HH:MM", "Today HH:MM", "Tomorrow HH:MM" or the weekday date and time; empty without a moment. */
  readonly when: string;
  readonly fired: boolean;
  readonly awaitsAcceptance: boolean;
}

/** The record's unhandled entries ordered by effective moment; entries without one come last. */
export function reminderRows(record: StoredRecord, today: string): readonly ReminderRow[] {
  const rows = remindersOf(record)
    .filter((entry) => !isHandled(entry))
    .map((entry) => ({ entry, moment: effectiveMoment(record, entry) }));
  rows.sort((a, b) => (a.moment ?? '\uffff').localeCompare(b.moment ?? '\uffff'));
  return rows.map(({ entry, moment }) => rowOf(entry, moment, today));
}

function rowOf(entry: ReminderEntry, moment: string | null, today: string): ReminderRow {
  const fired = momentOf(entry.fired);
  const label = typeof entry.label === 'string' && entry.label.trim() ? entry.label.trim() : '';
  return {
    key: entry.key,
    label: label || REMINDER,
    when: fired ? `Fired ${fired.slice(11, 16)}` : moment ? upcomingText(moment, today) : '',
    fired: fired !== null,
    awaitsAcceptance: awaitsAcceptance(entry),
  };
}

/** Whether the record has a reminder still to be handled: the section shows only then. */
export const hasOpenReminder = (record: StoredRecord): boolean =>
  remindersOf(record).some((entry) => !isHandled(entry));
