import {
  addDays,
  hasFacet,
  noteTitle,
  recordById,
  slugOf,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';

// What the item sheet shows of an item and where it goes after a change: its id from the sheet address, the
// texts for a missing item, its header, the facets it can still gain, the first time slot it gets, and the sheet
// or page that shows what remains once the facet it was opened for is gone.

export type ItemSheetKind = 'item' | 'todo' | 'event';

export const isItemSheetKind = (kind: string): kind is ItemSheetKind =>
  kind === 'item' || kind === 'todo' || kind === 'event';

/** The record id a sheet argument names: a bare key takes the prefix of the sheet's kind. */
export function sheetRecordId(kind: ItemSheetKind, id: string): string {
  return id.includes(':') ? id : `${kind}:${id}`;
}

const MISSING: Readonly<Record<ItemSheetKind, string>> = {
  event: 'This event is no longer in the calendar.',
  todo: 'This todo was deleted.',
  item: 'This item was deleted.',
};

export const missingText = (kind: ItemSheetKind): string => MISSING[kind];

interface TimeFacet {
  readonly start: string;
  readonly end: string;
  readonly allDay?: boolean;
  readonly calendar?: string;
  readonly source?: string;
}

function timeOf(record: StoredRecord): TimeFacet | null {
  const time = record.time as Partial<TimeFacet> | undefined;
  return time && typeof time.start === 'string' && typeof time.end === 'string'
    ? (time as TimeFacet)
    : null;
}

/** An event: an item whose time names a calendar. */
export function isEvent(record: StoredRecord): boolean {
  const calendar = timeOf(record)?.calendar;
  return typeof calendar === 'string' && calendar !== '';
}

/** An event that came from an outside calendar: its time and title change there. */
export function isReadOnlyEvent(record: StoredRecord): boolean {
  const source = timeOf(record)?.source;
  return isEvent(record) && source !== undefined && source !== 'orbo';
}

/** A plain note: an item with a body and neither a task nor a time. */
export const isOnlyNote = (record: StoredRecord): boolean =>
  hasFacet(record, 'body') && !hasFacet(record, 'task') && !hasFacet(record, 'time');

export function sheetIcon(record: StoredRecord): string {
  if (hasFacet(record, 'task')) return 'check';
  return isEvent(record) ? 'calendar' : 'note';
}

export function sheetTitle(record: StoredRecord): string {
  const title = noteTitle(record);
  return title !== '' ? title : isEvent(record) ? 'Event' : '';
}

/** The meta line: where an event comes from, or "Note" for an item that is no todo. */
export function sheetMeta(record: StoredRecord): string | null {
  if (isEvent(record)) {
    const origin = isReadOnlyEvent(record) ? 'read-only' : 'made in Sorn Voice';
    return `Event · ${String(timeOf(record)?.calendar)} · ${origin}`;
  }
  return hasFacet(record, 'task') ? null : 'Note';
}

interface Links {
  readonly people?: readonly string[];
  readonly project?: string;
  readonly place?: string;
  readonly about?: string;
}

export const linksOf = (record: StoredRecord): Links =>
  typeof record.links === 'object' && record.links !== null ? (record.links as Links) : {};

/** Items and pages whose note is about `id`: they have a body and `links.about` names it. */
export function notesAbout(state: WorkspaceState, id: string): StoredRecord[] {
  const found: StoredRecord[] = [];
  for (const record of state.recs.values()) {
    if (record.id !== id && hasFacet(record, 'body') && linksOf(record).about === id)
      found.push(record);
  }
  return found;
}

export type AddFacet = 'time' | 'todo' | 'note' | 'people' | 'context';

export interface AddButton {
  readonly facet: AddFacet;
  readonly label: string;
}

/** The add row: a button for each facet the item lacks. */
export function addButtons(state: WorkspaceState, record: StoredRecord): AddButton[] {
  const buttons: AddButton[] = [];
  const task = hasFacet(record, 'task');
  if (!task && !hasFacet(record, 'time')) buttons.push({ facet: 'time', label: 'Time' });
  if (!task) buttons.push({ facet: 'todo', label: 'Todo' });
  if (!hasFacet(record, 'body') && notesAbout(state, record.id).length === 0)
    buttons.push({ facet: 'note', label: 'Note' });
  const links = linksOf(record);
  if ((links.people ?? []).length === 0) buttons.push({ facet: 'people', label: 'People' });
  if (links.place === undefined && links.project === undefined)
    buttons.push({ facet: 'context', label: 'Place/Project' });
  return buttons;
}

const pad = (value: number): string => String(value).padStart(2, '0');

/**
 * The hour an item gains as its first time: on the note's day, else today; today from the next full hour (23:00 at
 * the latest), other days from 09:00; one hour long, or up to midnight when it starts at 23:00.
 */
export function firstSlot(
  today: string,
  now: string,
  noteDay?: string,
): { start: string; end: string } {
  const day = noteDay ?? today;
  const hour = day === today ? Math.min(Number(now.slice(11, 13)) + 1, 23) : 9;
  const start = `${day}T${pad(hour)}:00:00`;
  const end = hour === 23 ? `${addDays(day, 1)}T00:00:00` : `${day}T${pad(hour + 1)}:00:00`;
  return { start, end };
}

export type SheetSettling =
  | { readonly to: 'stay' }
  | { readonly to: 'sheet'; readonly kind: 'todo' | 'event'; readonly id: string }
  | { readonly to: 'page'; readonly hash: string }
  | { readonly to: 'close' };

const keyOf = (id: string): string => id.slice(id.indexOf(':') + 1);

/** Where the sheet goes after a change: it stays while its facet is there, else it shows what remains. */
export function settleSheet(state: WorkspaceState, kind: ItemSheetKind, id: string): SheetSettling {
  const record = recordById(state, id);
  if (!record) return { to: 'close' };
  const task = hasFacet(record, 'task');
  const event = isEvent(record);
  const kept = kind === 'todo' ? task : kind === 'event' ? event : task || event;
  if (kept) return { to: 'stay' };
  if (task) return { to: 'sheet', kind: 'todo', id: keyOf(record.id) };
  if (event) return { to: 'sheet', kind: 'event', id: keyOf(record.id) };
  if (hasFacet(record, 'body')) return { to: 'page', hash: `#/notes/${slugOf(record)}` };
  return kind === 'item' ? { to: 'stay' } : { to: 'close' };
}

/** The day the calendar shows an item on: its todo's day, else its time's day, else today. */
export function calendarDayOf(record: StoredRecord, today: string): string {
  const day = (record.task as { day?: unknown } | undefined)?.day;
  if (typeof day === 'string' && /^\d{4}-\d{2}-\d{2}$/.test(day)) return day;
  const start = timeOf(record)?.start;
  if (start && /^\d{4}-\d{2}-\d{2}/.test(start)) return start.slice(0, 10);
  return today;
}
