import { typeOfId, type StoredRecord } from '../../records/index';
import {
  forbidden,
  invalid,
  isPlainObject,
  notFound,
  type OpContext,
} from '../../records/ops/index';
import { dayLabel, messageDay, messageTitle, minuteOfDay } from '../model/texts';
import { OWN_SOURCE, timeFacetOf } from '../model/event-view';
import type { NormalTime } from '../model/normalise-time';

// What the event operations share: the messages, reading the optional fields, and building the time and links
// facets from event fields.

export const EVENT_NOT_FOUND = 'Event not found';
export const OUTSIDE_EVENT = 'This event comes from Google Calendar. Change it there.';
export const NEEDS_TITLE = 'An event needs a title';

/** The item a call names, when it has a time; `not-found` otherwise. */
export function mustTimed(ctx: OpContext, id: unknown): StoredRecord {
  const item = typeof id === 'string' ? ctx.get(id) : undefined;
  if (!item || item.type !== 'item' || !timeFacetOf(item)) throw notFound(EVENT_NOT_FOUND);
  return item;
}

export function mustOwn(item: StoredRecord): void {
  if (timeFacetOf(item)?.source !== OWN_SOURCE) throw forbidden(OUTSIDE_EVENT);
}

export function titleArg(value: unknown): string {
  const title = typeof value === 'string' ? value.trim() : '';
  if (title === '') throw invalid(NEEDS_TITLE, 'title');
  return title;
}

/** A trimmed text, or undefined when empty or absent. */
export function trimmedText(value: unknown): string | undefined {
  if (typeof value !== 'string') return undefined;
  const trimmed = value.trim();
  return trimmed === '' ? undefined : trimmed;
}

export function peopleArg(ctx: OpContext, value: unknown): string[] {
  if (value === undefined || value === null) return [];
  if (!Array.isArray(value)) throw invalid('Attendees must be a list', 'attendees');
  const people: string[] = [];
  for (const entry of value) {
    const record = typeof entry === 'string' ? ctx.resolve(entry) : undefined;
    if (!record || record.type !== 'person')
      throw invalid("That can't be an attendee", 'attendees');
    if (!people.includes(record.id)) people.push(record.id);
  }
  return people;
}

/** The links entry of a context: a project or a place, refused otherwise. */
export function contextLink(ctx: OpContext, value: unknown): { project?: string; place?: string } {
  const record = typeof value === 'string' && value !== '' ? ctx.resolve(value) : undefined;
  const type = record ? typeOfId(record.id) : '';
  if (!record || (type !== 'project' && type !== 'place')) {
    throw invalid(
      `An event's context is a project or a place, and ${String(value)} is neither. Link it under People or ` +
        'About instead.',
      'context',
    );
  }
  return type === 'place' ? { place: record.id } : { project: record.id };
}

export interface TimeFields {
  readonly calendar?: string;
  readonly source?: string;
  readonly location?: string;
  readonly uid?: string;
  readonly description?: string;
}

/** The time facet: the base, then the time, then the fields given; absent values are left out. */
export function buildTime(
  base: Readonly<Record<string, unknown>> | undefined,
  time: NormalTime,
  fields: TimeFields,
): Record<string, unknown> {
  const facet: Record<string, unknown> = { ...(base ?? {}), ...time };
  for (const [key, value] of Object.entries(fields)) {
    if (value === undefined) delete facet[key];
    else facet[key] = value;
  }
  return facet;
}

/** The links with new people and context laid over the item's current ones; undefined when none remain. */
export function buildLinks(
  current: unknown,
  people: readonly string[] | undefined,
  context: { project?: string; place?: string } | null | undefined,
): Record<string, unknown> | undefined {
  const links: Record<string, unknown> = isPlainObject(current) ? { ...current } : {};
  if (people !== undefined) {
    if (people.length > 0) links.people = [...people];
    else delete links.people;
  }
  if (context !== undefined) {
    delete links.project;
    delete links.place;
    if (context !== null) Object.assign(links, context);
  }
  return Object.keys(links).length > 0 ? links : undefined;
}

/** "<day>" and, for timed results, a space and the start time: the words of toasts and activity. */
export function whenWords(time: NormalTime, today: string): string {
  const day = messageDay(time.start, today);
  return time.allDay ? day : `${day} ${time.start.slice(11, 16)}`;
}

export { dayLabel, messageTitle, minuteOfDay };
