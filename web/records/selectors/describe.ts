import type { StoredRecord, WorkspaceState } from '../model/record';
import type { RecordNames } from '../types/descriptor';
import { descriptorOf } from '../types/lookup';

// How a record presents itself: names, titles, routes and whether it may go.

const WORD_FAMILY = /(?:^|[^\p{L}\p{N}])family(?![\p{L}\p{N}])/iu;

/** A short form of the record's name for tight places; empty for none. */
export function shortName(record: StoredRecord | undefined | null): string {
  if (!record) return '';
  const title = typeof record.title === 'string' ? record.title : '';
  if (record.type === 'org')
    return typeof record.short === 'string' && record.short ? record.short : title;
  if (record.type !== 'person') return title;
  const words = title.trim().split(/\s+/).filter(Boolean);
  if (words.length < 2 || title.includes('&') || WORD_FAMILY.test(title)) return title;
  return words[0] ?? title;
}

/** "Deleted" for no record; the title; else what the type makes of the record; else the slug. */
export function displayTitle(
  record: StoredRecord | undefined | null,
  state: WorkspaceState,
  today?: string,
): string {
  if (!record) return 'Deleted';
  if (typeof record.title === 'string' && record.title) return record.title;
  const derived = descriptorOf(record.type)?.title?.(record, state, today);
  return derived ? derived : record.slug;
}

export function routeOf(record: StoredRecord | undefined | null, state: WorkspaceState): string {
  if (!record) return '#/inbox';
  const route = descriptorOf(record.type)?.route;
  return route ? route(record, state) : '#/inbox';
}

/** Why the record cannot be deleted, or null. */
export function deletableReason(record: StoredRecord, state: WorkspaceState): string | null {
  const deletable = descriptorOf(record.type)?.deletable;
  if (!deletable) return null;
  const names: RecordNames = {
    title: (other) => displayTitle(other, state),
    typeLabel: (type) => descriptorOf(type)?.label ?? type,
  };
  return deletable(record, state, names);
}
