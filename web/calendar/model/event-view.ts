import { addDays, type LinksFacet, type StoredRecord, type TimeFacet } from '../../records/index';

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
const DAY_TEXT = /^(\d{4})-(\d{2})-(\d{2})$/;
const MONTH_DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31] as const;

/**
 * Whether the text is a day that exists. Read for every event on every paint of the plan, so it is plain
 * arithmetic rather than a round trip through a date object.
 */
export function isDayText(text: string): boolean {
  const match = DAY_TEXT.exec(text);
  if (!match) return false;
  const year = Number(match[1]);
  const month = Number(match[2]);
  const day = Number(match[3]);
  if (month < 1 || month > 12 || day < 1) return false;
  const leap = year % 4 === 0 && (year % 100 !== 0 || year % 400 === 0);
  return day <= (month === 2 && leap ? 29 : (MONTH_DAYS[month - 1] ?? 0));
}

export function eventDays(
  start: string,
  end: string,
  allDay: boolean,
): { first: string; last: string } | null {
  const first = start.slice(0, 10);
  if (!isDayText(first)) return null;
  const endDay = end.slice(0, 10);
  if (!isDayText(endDay)) return { first, last: first };
  if (allDay) {
    // An end on or before the start still shows the start day rather than nothing.
    return { first, last: endDay > first ? addDays(endDay, -1) : first };
  }
  // A timed event that ends exactly at midnight has nothing on its end day.
  const last = end.slice(11, 16) === '00:00' && endDay > first ? addDays(endDay, -1) : endDay;
  return { first, last: last < first ? first : last };
}
