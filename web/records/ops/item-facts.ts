import type { StoredRecord } from '../model/record';
import { hasFacet } from '../selectors/facets';
import { instantOf } from '../dates/days';
import { isPlainObject } from './args';

// What the generic property and link calls need to know about an item: its facets read defensively, and its day,
// time and duration as planning sees them.

export const ORBO_SOURCE = 'orbo';

export function facetOf(record: StoredRecord, facet: string): Record<string, unknown> | undefined {
  const value = record[facet];
  return isPlainObject(value) ? value : undefined;
}

/** Has any of the facets that make an item a todo, event, note or reminder. */
export function isItemSubject(record: StoredRecord | undefined): boolean {
  return (
    hasFacet(record, 'task') ||
    hasFacet(record, 'time') ||
    hasFacet(record, 'body') ||
    hasFacet(record, 'reminders')
  );
}

/** An item whose time comes from a calendar outside the workspace. */
export function isExternalEvent(record: StoredRecord): boolean {
  const time = facetOf(record, 'time');
  return time !== undefined && time.source !== ORBO_SOURCE;
}

/** `task.day`, else the day of `time.start`. */
export function dayOf(record: StoredRecord): string | undefined {
  const day = facetOf(record, 'task')?.day;
  if (typeof day === 'string' && day) return day;
  const start = facetOf(record, 'time')?.start;
  return typeof start === 'string' && start.length >= 10 ? start.slice(0, 10) : undefined;
}

/** The hour and minute of `time.start` when the time is not all-day. */
export function timeOf(record: StoredRecord): string | undefined {
  const time = facetOf(record, 'time');
  if (!time || time.allDay === true || typeof time.start !== 'string') return undefined;
  return time.start.length >= 16 ? time.start.slice(11, 16) : undefined;
}

/** `task.duration`, else the whole minutes between `time.start` and `time.end`. */
export function durationOf(record: StoredRecord): number | undefined {
  const duration = facetOf(record, 'task')?.duration;
  if (typeof duration === 'number') return duration;
  const time = facetOf(record, 'time');
  if (!time || typeof time.start !== 'string' || typeof time.end !== 'string') return undefined;
  const start = instantOf(time.start);
  const end = instantOf(time.end);
  return start === null || end === null ? undefined : Math.round((end - start) / 60_000);
}

export function linksOf(record: StoredRecord): Record<string, unknown> {
  return facetOf(record, 'links') ?? {};
}

export function remindersOf(record: StoredRecord): readonly Record<string, unknown>[] {
  const list = record.reminders;
  return Array.isArray(list) ? list.filter(isPlainObject) : [];
}
