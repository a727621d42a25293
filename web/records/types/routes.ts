import { keyOf } from '../ids/ids';
import type { StoredRecord } from '../model/record';
import { hasFacet, slugOf } from '../selectors/facets';

// Location hashes of records. Keys and slugs are URL-safe by construction.

const INBOX = '#/inbox';

function startDay(start: unknown): string {
  return typeof start === 'string' ? start.slice(0, 10) : '';
}

export function eventRoute(id: string, start: unknown): string {
  return `#/calendar/day/${startDay(start)}?sheet=event/${keyOf(id)}`;
}

export function itemRoute(record: StoredRecord): string {
  if (hasFacet(record, 'body')) return `#/notes/${slugOf(record)}`;
  if (hasFacet(record, 'task')) return `#/todos/${keyOf(record.id)}`;
  const time = record.time as { start?: unknown } | undefined;
  if (hasFacet(record, 'time') && time) return eventRoute(record.id, time.start);
  return INBOX;
}

export function folderRoute(record: StoredRecord): string {
  const tree = record.tree === 'wiki' ? 'wiki' : 'notes';
  return `#/${tree}/f/${keyOf(record.id)}`;
}

/** Pages open under their area by slug. */
export function pageRoute(area: string): (record: StoredRecord) => string {
  return (record) => `#/${area}/${slugOf(record)}`;
}

export function transcriptRoute(record: StoredRecord): string {
  return typeof record.item === 'string' ? `#/notes/${keyOf(record.item)}` : INBOX;
}
