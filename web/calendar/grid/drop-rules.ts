import { addDays, daysBetween } from '../../records/index';
import { cutTitle, dayLabel, dayWord, timeRange } from '../model/texts';
import { blockStart, dateTimeAt } from './grid-time';

// What each drop target of the plan does with a dropped entry: refuse it with its text, change nothing, or name
// the operations and the toast that replaces their own.

export const DROP_TARGETS = [
  'calendar.slot',
  'calendar.allday',
  'calendar.month',
  'calendar.list',
] as const;
export type DropTargetName = (typeof DROP_TARGETS)[number];

export const EVENTS_MOVE_IN_GOOGLE = 'Google events move in Google';
export const MOVE_EVENTS_IN_WEEK = 'Move events in Week or Day';
export const ONLY_TODOS_LOSE_DATE = 'Only todos can lose their date';

/** What is being dragged, as the grid knows it. */
export interface DraggedEntry {
  readonly kind: 'event' | 'todo' | 'deadline';
  readonly id: string;
  readonly title: string;
  /** Events: whether the workspace's own (only those move). */
  readonly own: boolean;
  readonly allDay: boolean;
  /** The day it is on now; none for an unplanned todo. */
  readonly day?: string;
  /** Minutes of the day, for timed entries. */
  readonly start?: number;
  /** Minutes the block lasts in the grid. */
  readonly duration: number;
  /** Whole days an all-day event covers. */
  readonly days?: number;
}

/** Where the pointer let go. */
export type DropPlace =
  | {
      readonly target: 'calendar.slot';
      readonly day: string;
      readonly pointer: number;
      readonly grabOffset?: number;
    }
  | { readonly target: 'calendar.allday' | 'calendar.month'; readonly day: string }
  | { readonly target: 'calendar.list' };

export interface DropCall {
  readonly op: string;
  readonly args: Readonly<Record<string, unknown>>;
}

export type DropOutcome =
  | { readonly kind: 'refused'; readonly message: string }
  | { readonly kind: 'unchanged' }
  | { readonly kind: 'apply'; readonly call: DropCall; readonly toast?: string };

/** The refusal of an entry that cannot move at all, before any target is asked. */
export function pickUpRefusal(entry: DraggedEntry): string | null {
  if (entry.kind === 'deadline') return `Change the date on ${cutTitle(entry.title)}`;
  if (entry.kind === 'event' && !entry.own) {
    return `${cutTitle(entry.title)} comes from Google Calendar. Change it there.`;
  }
  return null;
}

const refused = (message: string): DropOutcome => ({ kind: 'refused', message });
const UNCHANGED: DropOutcome = { kind: 'unchanged' };

/** The label shown while hovering the place. */
export function hoverLabel(entry: DraggedEntry, place: DropPlace): string {
  if (place.target === 'calendar.list') return 'No date';
  if (place.target !== 'calendar.slot') return dayLabel(place.day);
  const start = blockStart(place.pointer, entry.duration, place.grabOffset);
  return `${dayLabel(place.day)} · ${timeRange(start, start + entry.duration)}`;
}

export function dropOutcome(entry: DraggedEntry, place: DropPlace, today: string): DropOutcome {
  const early = pickUpRefusal(entry);
  if (early !== null) return refused(early);
  const title = cutTitle(entry.title);
  switch (place.target) {
    case 'calendar.slot': {
      const start = blockStart(place.pointer, entry.duration, place.grabOffset);
      if (entry.kind === 'todo') {
        const time = dateTimeAt(place.day, start).slice(11, 16);
        if (!entry.allDay && entry.day === place.day && entry.start === start) return UNCHANGED;
        return {
          kind: 'apply',
          call: { op: 'todo.plan', args: { id: entry.id, day: place.day, time } },
        };
      }
      if (!entry.allDay && entry.day === place.day && entry.start === start) return UNCHANGED;
      const end = start + entry.duration;
      return {
        kind: 'apply',
        call: {
          op: 'event.edit',
          args: {
            id: entry.id,
            fields: {
              start: dateTimeAt(place.day, start),
              end: dateTimeAt(place.day, end),
              allDay: false,
            },
          },
        },
        toast: `Moved ${title} · ${dayWord(place.day, today)} ${timeRange(start, end)}`,
      };
    }
    case 'calendar.allday': {
      if (entry.kind === 'todo') {
        if (entry.allDay && entry.day === place.day) return UNCHANGED;
        return {
          kind: 'apply',
          call: { op: 'todo.plan', args: { id: entry.id, day: place.day, time: null } },
        };
      }
      if (entry.allDay && entry.day === place.day) return UNCHANGED;
      const days = entry.allDay ? Math.max(1, entry.days ?? 1) : 1;
      return {
        kind: 'apply',
        call: {
          op: 'event.edit',
          args: {
            id: entry.id,
            fields: { start: place.day, end: addDays(place.day, days), allDay: true },
          },
        },
        toast: `Moved ${title} · ${dayWord(place.day, today)}`,
      };
    }
    case 'calendar.month': {
      if (entry.kind === 'event') return refused(MOVE_EVENTS_IN_WEEK);
      if (entry.day === place.day) return UNCHANGED;
      return { kind: 'apply', call: { op: 'todo.plan', args: { id: entry.id, day: place.day } } };
    }
    case 'calendar.list': {
      if (entry.kind === 'event') return refused(ONLY_TODOS_LOSE_DATE);
      if (entry.day === undefined && entry.start === undefined) return UNCHANGED;
      return { kind: 'apply', call: { op: 'todo.unplan', args: { id: entry.id } } };
    }
  }
}

/** The whole days an all-day event covers, from its start and exclusive end. */
export const allDayLength = (start: string, end: string): number =>
  Math.max(1, daysBetween(start.slice(0, 10), end.slice(0, 10)));
