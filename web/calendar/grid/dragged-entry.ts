import {
  daysBetween,
  recordById,
  type TimelineEntry,
  type WorkspaceState,
} from '../../records/index';
import { findTodo, TIMED_TODO_MINUTES } from '../../todos/index';
import { isOwnEvent, timeFacetOf } from '../model/event-view';
import { minuteOfDay } from '../model/texts';
import { allDayLength, type DraggedEntry } from './drop-rules';

// What a drag carries of a plan entry: the length it keeps (a todo's duration or 30 minutes; an event's length,
// at least 15; an hour for an all-day event dragged into the grid) and whether it may move at all.

const ALL_DAY_IN_GRID = 60;
const SHORTEST = 15;

export function draggedOf(state: WorkspaceState, entry: TimelineEntry): DraggedEntry {
  const base = {
    kind: entry.kind,
    id: entry.id,
    title: entry.title,
    allDay: entry.allDay,
    day: entry.date,
    ...(entry.allDay || entry.start === undefined ? {} : { start: minuteOfDay(entry.start) }),
  };
  if (entry.kind === 'todo') {
    const todo = findTodo(state, entry.id);
    return { ...base, own: true, duration: todo?.duration ?? TIMED_TODO_MINUTES };
  }
  const record = recordById(state, entry.id);
  const time = record ? timeFacetOf(record) : undefined;
  if (entry.kind !== 'event' || !record || !time)
    return { ...base, own: false, duration: ALL_DAY_IN_GRID };
  if (time.allDay) {
    return {
      ...base,
      day: time.start.slice(0, 10),
      own: isOwnEvent(record),
      duration: ALL_DAY_IN_GRID,
      days: allDayLength(time.start, time.end),
    };
  }
  const length =
    daysBetween(time.start.slice(0, 10), time.end.slice(0, 10)) * 1440 +
    minuteOfDay(time.end) -
    minuteOfDay(time.start);
  return {
    ...base,
    day: time.start.slice(0, 10),
    start: minuteOfDay(time.start),
    own: isOwnEvent(record),
    duration: Math.max(SHORTEST, length),
  };
}

/** Whether an event entry may be moved: what `draggedOf` calls `own`, without working out the rest. */
export function movableEvent(state: WorkspaceState, entry: TimelineEntry): boolean {
  if (entry.kind !== 'event') return false;
  const record = recordById(state, entry.id);
  return record !== undefined && timeFacetOf(record) !== undefined && isOwnEvent(record);
}

/** A todo from the lane, which may have no day at all. */
export function draggedTodo(state: WorkspaceState, id: string): DraggedEntry | null {
  const todo = findTodo(state, id);
  if (!todo) return null;
  return {
    kind: 'todo',
    id: todo.id,
    title: todo.text,
    own: true,
    allDay: todo.time === undefined,
    ...(todo.day !== undefined ? { day: todo.day } : {}),
    ...(todo.time !== undefined ? { start: minuteOfDay(todo.time) } : {}),
    duration: todo.duration ?? TIMED_TODO_MINUTES,
  };
}
