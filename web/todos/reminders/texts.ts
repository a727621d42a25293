import type { ReminderEntry, StoredRecord } from '../../records/index';
import { textField } from './entry';
import { effectiveMoment } from './moments';

// How a reminder reads: its label, its moment in toasts, and the text of its system notification.

export const REMINDER = 'Reminder';
export const LABEL_LENGTH = 80;

/** The entry's label, else the record's title, else "Reminder". */
export function reminderLabel(record: StoredRecord, entry: ReminderEntry): string {
  const label = textField(entry, 'label')?.trim();
  if (label) return label;
  const title = typeof record.title === 'string' ? record.title.trim() : '';
  return title || REMINDER;
}

export { upcomingText, whenOf } from '../../records/index';

export interface NotificationOptions {
  /** Keep the text off the lock screen: only the time shows. */
  readonly lockScreenSafe: boolean;
}

const TAG_WORD = /(^|\s)#[^\s#]+/gu;

/** The body of a reminder's system notification. */
export function notificationText(
  record: StoredRecord,
  entry: ReminderEntry,
  options: NotificationOptions,
): string {
  if (options.lockScreenSafe) {
    const moment = effectiveMoment(record, entry);
    return moment ? `${REMINDER} · ${moment.slice(11, 16)}` : REMINDER;
  }
  const text = reminderLabel(record, entry).replace(TAG_WORD, ' ').replace(/\s+/gu, ' ').trim();
  return text || REMINDER;
}

/** The setting that decides how much a notification tells; safe unless the owner turned it off. */
export function isLockScreenSafe(settings: StoredRecord | undefined): boolean {
  const group = settings?.reminders;
  if (typeof group !== 'object' || group === null) return true;
  return (group as { lockScreenSafe?: unknown }).lockScreenSafe !== false;
}
