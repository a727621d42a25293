import type { StoredRecord, WorkspaceState } from '../model/record';
import { hasFacet } from '../selectors/facets';
import { recordById } from '../selectors/records';
import type { RecordNames } from './descriptor';
import { roleMessage } from './roles';

// Why a record cannot be deleted; null when it can.

const OUTSIDE_EVENT = 'Events from Google Calendar are changed there.';

export function itemDeletable(record: StoredRecord): string | null {
  const time = record.time as { source?: unknown } | undefined;
  if (!time || time.source === 'orbo') return null;
  if (hasFacet(record, 'task') || hasFacet(record, 'body')) {
    return `${OUTSIDE_EVENT} Remove the todo or the note on its own.`;
  }
  return OUTSIDE_EVENT;
}

export function eventDeletable(record: StoredRecord): string | null {
  return record.source === 'orbo' ? null : OUTSIDE_EVENT;
}

export function folderDeletable(
  record: StoredRecord,
  state: WorkspaceState,
  names: RecordNames,
): string | null {
  if (record.locked === true) {
    const message = typeof record.role === 'string' ? roleMessage(record.role) : undefined;
    return message ?? 'This folder is locked.';
  }
  const owner = typeof record.bind === 'string' ? recordById(state, record.bind) : undefined;
  if (owner) {
    const label = names.typeLabel(owner.type).toLowerCase();
    return `Belongs to ${names.title(owner)}. Delete the ${label} instead.`;
  }
  return null;
}

export function personDeletable(record: StoredRecord): string | null {
  return record.isYou === true ? "This is you. It can't be deleted." : null;
}

export function settingsDeletable(): string {
  return "Settings can't be deleted.";
}
