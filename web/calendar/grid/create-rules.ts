import { addDays, daysBetween } from '../../records/index';
import { cutTitle, dayLabel, dayWord, multiDayRange, timeRange } from '../model/texts';
import { clamp, dateTimeAt, floorQuarter, QUARTER } from './grid-time';

// Creating on the grid: the ghost a press, a double press or a drag makes, the keyboard's slot cursor, and the
// event or todo the create popover makes of a ghost.

export const ADD_A_TITLE = 'Add a title';
export const DOUBLE_PRESS_MS = 450;
export const DOUBLE_PRESS_PX = 8;
export const DRAG_START_PX = 4;

export interface Ghost {
  readonly day: string;
  /** The last day of an all-day range. */
  readonly lastDay: string;
  readonly start: number;
  readonly end: number;
  readonly allDay: boolean;
}

/** A single press: 30 minutes from the pressed quarter hour, starting at the latest at 23:30. */
export function clickGhost(day: string, minute: number): Ghost {
  const start = Math.min(floorQuarter(minute), 1410);
  return { day, lastDay: day, start, end: start + 30, allDay: false };
}

/** A second press close by: an hour from the pressed half hour, starting at the latest at 23:00. */
export function doubleClickGhost(day: string, minute: number): Ghost {
  const start = Math.min(Math.floor(minute / 30) * 30, 1380);
  return { day, lastDay: day, start, end: start + 60, allDay: false };
}

/** A drag from one minute to another: both floored, the end a quarter hour after the later one. */
export function dragGhost(day: string, from: number, to: number): Ghost {
  const a = clamp(floorQuarter(from), 0, 1425);
  const b = clamp(floorQuarter(to), 0, 1425);
  return { day, lastDay: day, start: Math.min(a, b), end: Math.max(a, b) + QUARTER, allDay: false };
}

/** A drag across all-day or month cells. */
export function dayRangeGhost(a: string, b: string): Ghost {
  const [day, lastDay] = a <= b ? [a, b] : [b, a];
  return { day, lastDay, start: 0, end: 0, allDay: true };
}

/** The floating label of a day range: the range (the day label for one day) and its number of days. */
export function dayRangeLabel(ghost: Ghost, today: string): string {
  const range =
    ghost.day === ghost.lastDay
      ? dayLabel(ghost.day)
      : multiDayRange(ghost.day, ghost.lastDay, today);
  const count = daysBetween(ghost.day, ghost.lastDay) + 1;
  return `${range} · ${count} ${count === 1 ? 'day' : 'days'}`;
}

/** The range line of the popover: the day and the times, or the first and last day labels. */
export function ghostRangeText(ghost: Ghost): string {
  if (!ghost.allDay) return `${dayLabel(ghost.day)} · ${timeRange(ghost.start, ghost.end)}`;
  return ghost.day === ghost.lastDay
    ? dayLabel(ghost.day)
    : `${dayLabel(ghost.day)}–${dayLabel(ghost.lastDay)}`;
}

/** The fields of `event.create` for a ghost. */
export function eventFields(ghost: Ghost, title: string): Record<string, unknown> {
  if (ghost.allDay)
    return { title, start: ghost.day, end: addDays(ghost.lastDay, 1), allDay: true };
  return {
    title,
    start: dateTimeAt(ghost.day, ghost.start),
    end: dateTimeAt(ghost.day, ghost.end),
    allDay: false,
  };
}

/**
 * The arguments of `todo.add` for a ghost: the typed line (its context, people and reminder are read from it) and
 * the ghost's own schedule as fields, which win over a day the line may name: a time and duration when timed, a
 * deadline on the last of several days.
 */
export function todoFields(ghost: Ghost, text: string): Record<string, unknown> {
  if (!ghost.allDay) {
    return {
      text,
      fields: {
        day: ghost.day,
        time: dateTimeAt(ghost.day, ghost.start).slice(11, 16),
        duration: ghost.end - ghost.start,
      },
    };
  }
  return {
    text,
    fields: { day: ghost.day, ...(ghost.lastDay !== ghost.day ? { deadline: ghost.lastDay } : {}) },
  };
}

export function createdToast(ghost: Ghost, title: string, today: string): string {
  const name = cutTitle(title);
  if (ghost.allDay) return `Created ${name} · ${multiDayRange(ghost.day, ghost.lastDay, today)}`;
  return `Created ${name} · ${dayWord(ghost.day, today)} ${timeRange(ghost.start, ghost.end)}`;
}

const RECOGNISED = /(^|\s)[#@]\S+/g;

/** The title left after the context and people parts are taken out; "Add a title" when nothing is left. */
export function titleProblem(title: string): string | null {
  return title.replace(RECOGNISED, ' ').replace(/\s+/g, ' ').trim() === '' ? ADD_A_TITLE : null;
}

/** The keyboard's slot cursor. */
export interface SlotCursor {
  readonly dayIndex: number;
  readonly start: number;
  /** The far end of a Shift selection, as a slot start. */
  readonly anchor: number;
}

export function initialCursor(
  days: readonly string[],
  today: string,
  nowMinute: number,
): SlotCursor {
  const at = days.indexOf(today);
  const start = at >= 0 ? floorQuarter(nowMinute) : 540;
  return { dayIndex: Math.max(0, at), start, anchor: start };
}

export function moveCursor(
  cursor: SlotCursor,
  key: 'ArrowUp' | 'ArrowDown' | 'ArrowLeft' | 'ArrowRight',
  extend: boolean,
  dayCount: number,
): SlotCursor {
  if (key === 'ArrowLeft' || key === 'ArrowRight') {
    const dayIndex = clamp(cursor.dayIndex + (key === 'ArrowLeft' ? -1 : 1), 0, dayCount - 1);
    return { ...cursor, dayIndex };
  }
  const start = clamp(cursor.start + (key === 'ArrowUp' ? -QUARTER : QUARTER), 0, 1425);
  return { dayIndex: cursor.dayIndex, start, anchor: extend ? cursor.anchor : start };
}

/** The ghost of a cursor's selection: a single slot gives 30 minutes. */
export function cursorGhost(cursor: SlotCursor, days: readonly string[]): Ghost {
  const day = days[cursor.dayIndex] ?? days[0] ?? '';
  if (cursor.anchor === cursor.start) return clickGhost(day, cursor.start);
  const start = Math.min(cursor.anchor, cursor.start);
  return {
    day,
    lastDay: day,
    start,
    end: Math.max(cursor.anchor, cursor.start) + QUARTER,
    allDay: false,
  };
}

export function cursorLabel(cursor: SlotCursor, days: readonly string[]): string {
  const day = dayLabel(days[cursor.dayIndex] ?? '');
  if (cursor.anchor === cursor.start) return `${day} ${timeRange(cursor.start, 0).slice(0, 5)}`;
  const ghost = cursorGhost(cursor, days);
  return `${day} ${timeRange(ghost.start, ghost.end)}`;
}

/** How far above or below a row of day cells the pointer may stray and still pick a cell. */
export const CELL_REACH_PX = 40;

export interface CellBox {
  readonly day: string;
  readonly left: number;
  readonly right: number;
  readonly top: number;
  readonly bottom: number;
}

/**
 * The day of the cell under the pointer while a range of days is dragged: of the cells spanning its x, the nearest
 * within 40 pixels vertically; null when none is that close.
 */
export function dayAtPoint(cells: readonly CellBox[], x: number, y: number): string | null {
  let found: string | null = null;
  let nearest = CELL_REACH_PX;
  for (const cell of cells) {
    if (x < cell.left || x >= cell.right) continue;
    const distance = y < cell.top ? cell.top - y : y > cell.bottom ? y - cell.bottom : 0;
    if (distance <= nearest) {
      nearest = distance;
      found = cell.day;
      if (distance === 0) break;
    }
  }
  return found;
}
