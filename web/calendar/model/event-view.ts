import {
  addDays,
  isValidDay,
  type LinksFacet,
  type StoredRecord,
  type TimeFacet,
} from '../../records/index';

// An event is an item whose time names a calendar. The view is what the plan, its sheet and search read of one.

export const PERSONAL_CALENDAR = 'Personal';
export const OWN_SOURCE = 'orbo';

export interface EventView {
  readonly id: string;
  readonly type: 'event';
  readonly slug: string;
  readonly title: string;
  readonly start: string;
  readonly end: string;
  readonly allDay: boolean;
  readonly calendar: string;
  readonly attendees: readonly string[];
  readonly source: string;
  readonly uid?: string;
  readonly location?: string;
  readonly description?: string;
  readonly context?: string;
  readonly [key: string]: unknown;
}

const FACET_KEYS: ReadonlySet<string> = new Set([
  'task',
  'time',
  'body',
  'links',
  'reminders',
  'audio',
]);

export function timeFacetOf(record: StoredRecord): TimeFacet | undefined {
  const time = record.time;
  return typeof time === 'object' && time !== null ? (time as TimeFacet) : undefined;
}

/** True for an item whose time names a calendar. */
export function isEvent(record: StoredRecord): boolean {
  if (record.type !== 'item') return false;
  const calendar = timeFacetOf(record)?.calendar;
  return typeof calendar === 'string' && calendar !== '';
}

/** Only the workspace's own events can be moved, resized and deleted. */
export function isOwnEvent(record: StoredRecord): boolean {
  return timeFacetOf(record)?.source === OWN_SOURCE;
}

export function eventView(record: StoredRecord): EventView {
  const time = timeFacetOf(record);
  const links = (record.links ?? {}) as LinksFacet;
  const own: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(record)) if (!FACET_KEYS.has(key)) own[key] = value;
  const context = links.place ?? links.project;
  return {
    ...own,
    id: record.id,
    type: 'event',
    slug: record.slug,
    title: typeof record.title === 'string' ? record.title : '',
    start: time?.start ?? '',
    end: time?.end ?? '',
    allDay: time?.allDay === true,
    calendar: time?.calendar ?? PERSONAL_CALENDAR,
    attendees: links.people ?? [],
    source: time?.source ?? OWN_SOURCE,
    ...(time?.uid !== undefined ? { uid: time.uid } : {}),
    ...(time?.location !== undefined ? { location: time.location } : {}),
    ...(time?.description !== undefined ? { description: time.description } : {}),
    ...(context !== undefined ? { context } : {}),
  };
}

/** The first and last day an event covers: an all-day end is exclusive, a timed one runs to its end's day. */
export function eventDays(
  start: string,
  end: string,
  allDay: boolean,
): { first: string; last: string } | null {
  const first = start.slice(0, 10);
  if (!isValidDay(first)) return null;
  const endDay = end.slice(0, 10);
  if (!isValidDay(endDay)) return { first, last: first };
  if (allDay) {
    // An end on or before the start still shows the start day rather than nothing.
    return { first, last: endDay > first ? addDays(endDay, -1) : first };
  }
  // A timed event that ends exactly at midnight has nothing on its end day.
  const last = end.slice(11, 16) === '00:00' && endDay > first ? addDays(endDay, -1) : endDay;
  return { first, last: last < first ? first : last };
}
