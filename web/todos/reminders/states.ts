import {
  memo,
  type ReminderEntry,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { elapsedMs } from './elapsed';
import {
  awaitsAcceptance,
  canCarryReminders,
  isClosed,
  isHandled,
  momentOf,
  remindersOf,
} from './entry';
import { effectiveMoment } from './moments';

// The states of a reminder at a moment: due (the engine should fire it), fired and active (it has fired and still
// asks for attention) and late (it fired, or is firing, well after its moment).

/** Late means more than this after the effective moment. */
export const LATE_MS = 120_000;

export interface ReminderOwner {
  readonly record: StoredRecord;
  readonly entries: readonly ReminderEntry[];
}

/** Records with at least one reminder entry, with their entries; kept per state. Types that never carry reminders
 *  are left out, whatever their stored fields say. */
export function reminderOwners(state: WorkspaceState): readonly ReminderOwner[] {
  return memo(state, 'reminders.owners', () => {
    const owners: ReminderOwner[] = [];
    for (const record of state.recs.values()) {
      if (record.reminders === undefined || !canCarryReminders(record)) continue;
      const entries = remindersOf(record);
      if (entries.length > 0) owners.push({ record, entries });
    }
    return owners;
  });
}

/** Not closed, not handled and not waiting for the user to accept it. */
export const isLive = (record: StoredRecord, entry: ReminderEntry): boolean =>
  !isClosed(record) && !isHandled(entry) && !awaitsAcceptance(entry);

/** Due at `now`: live, its effective moment has come, and it has not fired since that moment. */
export function isDue(record: StoredRecord, entry: ReminderEntry, now: string): boolean {
  if (!isLive(record, entry)) return false;
  const at = momentOf(now) ?? now;
  const moment = effectiveMoment(record, entry);
  if (moment === null || moment > at) return false;
  const fired = momentOf(entry.fired);
  return fired === null || fired < moment;
}

/** Fired on or before today, live, and not snoozed to a later moment. */
export function isFiredActive(record: StoredRecord, entry: ReminderEntry, now: string): boolean {
  if (!isLive(record, entry)) return false;
  const fired = momentOf(entry.fired);
  if (fired === null || fired.slice(0, 10) > now.slice(0, 10)) return false;
  const snoozed = momentOf(entry.snoozed);
  return snoozed === null || snoozed <= (momentOf(now) ?? now);
}

/** More than two minutes past its effective moment at `now`. */
export function isLate(record: StoredRecord, entry: ReminderEntry, now: string): boolean {
  const moment = effectiveMoment(record, entry);
  const elapsed = moment === null ? null : elapsedMs(moment, now);
  return elapsed !== null && elapsed > LATE_MS;
}

export interface DueReminder {
  readonly record: StoredRecord;
  readonly entry: ReminderEntry;
  readonly moment: string;
}

/** Every entry due at `now`, owners in the order of the record map. */
export function dueReminders(state: WorkspaceState, now: string): readonly DueReminder[] {
  const at = momentOf(now) ?? now;
  const due: DueReminder[] = [];
  for (const { record, entries } of reminderOwners(state)) {
    if (isClosed(record)) continue;
    for (const entry of entries) {
      if (!isDue(record, entry, at)) continue;
      const moment = effectiveMoment(record, entry);
      if (moment !== null) due.push({ record, entry, moment });
    }
  }
  return due;
}
