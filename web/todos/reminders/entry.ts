import type { ReminderEntry, StoredRecord } from '../../records/index';

export { MOMENT_SHAPE, momentOf } from '../../records/index';

// Reading reminder entries as they are stored. Entries come from journals, imports and other devices, so every field
// is read defensively: a field of the wrong kind counts as absent.

/** Types whose records never carry reminders. */
const NO_REMINDERS = new Set(['folder', 'settings', 'proposal', 'mark']);

export const canCarryReminders = (record: StoredRecord): boolean => !NO_REMINDERS.has(record.type);

export const textField = (entry: ReminderEntry, key: string): string | undefined => {
  const value = entry[key];
  return typeof value === 'string' && value !== '' ? value : undefined;
};

/** The record's entries that have a key; a list of another shape is none. */
export function remindersOf(record: StoredRecord): readonly ReminderEntry[] {
  const list: unknown = record.reminders;
  if (!Array.isArray(list)) return [];
  return list.filter(
    (entry): entry is ReminderEntry =>
      typeof entry === 'object' &&
      entry !== null &&
      typeof (entry as { key?: unknown }).key === 'string',
  );
}

export const isHandled = (entry: ReminderEntry): boolean =>
  textField(entry, 'handled') !== undefined;
export const awaitsAcceptance = (entry: ReminderEntry): boolean => entry.accept === false;

type Facet = Readonly<Record<string, unknown>>;

export function facetOf(record: StoredRecord, key: string): Facet | undefined {
  const value = record[key];
  return typeof value === 'object' && value !== null && !Array.isArray(value)
    ? (value as Facet)
    : undefined;
}

/** An owner is closed when its task is done or it is archived: its reminders are silent. */
export function isClosed(record: StoredRecord): boolean {
  if (typeof record.archived === 'string' && record.archived !== '') return true;
  const task = facetOf(record, 'task');
  return (
    task !== undefined &&
    (task.status === 'done' || (typeof task.done === 'string' && task.done !== ''))
  );
}

/** The part of an id after its first colon, whatever its prefix. */
export function keyPart(id: string): string {
  const colon = id.indexOf(':');
  return colon < 0 ? id : id.slice(colon + 1);
}
