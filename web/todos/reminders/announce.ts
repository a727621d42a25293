import {
  recordById,
  routeOf,
  SETTINGS_ID,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { elapsedMs } from './elapsed';
import type { Firing } from './engine';
import { facetOf, keyPart } from './entry';
import { effectiveMoment } from './moments';
import { LATE_MS } from './states';
import { isLockScreenSafe, notificationText, reminderLabel, REMINDER } from './texts';

// What a firing shows: the banner's title and meta line, the system notification's text, and where either leads.

export interface ReminderBanner {
  readonly title: string;
  readonly meta: string;
  /** The owner's id. */
  readonly todo: string;
  readonly key: string;
}

/**
 * The banner of a firing. Its time is the entry's effective moment after the firing (which took any snooze away), so
 * a snoozed reminder tells its own time and that it is late.
 */
export function reminderBanner(firing: Firing): ReminderBanner {
  const moment = effectiveMoment(firing.record, firing.entry) ?? firing.fired;
  const late = (elapsedMs(moment, firing.fired) ?? 0) > LATE_MS ? ' (late)' : '';
  return {
    title: reminderLabel(firing.record, firing.entry),
    meta: `${REMINDER} · ${moment.slice(11, 16)}${late}`,
    todo: firing.record.id,
    key: firing.entry.key,
  };
}

/** Where a reminder leads: the todo for a record with a task, else the record's own page. */
export function reminderRoute(record: StoredRecord, state: WorkspaceState): string {
  return facetOf(record, 'task') ? `#/todos/${keyPart(record.id)}` : routeOf(record, state);
}

export interface ReminderNotification {
  readonly text: string;
  readonly tag: string;
}

/** The system notification of a firing; the owner's setting decides whether it may tell more than the time. */
export function reminderNotification(firing: Firing, state: WorkspaceState): ReminderNotification {
  const lockScreenSafe = isLockScreenSafe(recordById(state, SETTINGS_ID));
  return {
    text: notificationText(firing.record, firing.entry, { lockScreenSafe }),
    tag: firing.tag,
  };
}
