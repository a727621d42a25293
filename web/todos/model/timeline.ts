import {
  addMinutes,
  itemsWithFacet,
  type DayRange,
  type TimelineEntry,
  type WorkspaceState,
} from '../../records/index';
import { TIMED_TODO_MINUTES } from './todo-patch';
import { todoView } from './view';

// What todos put on the calendar: every planned todo in the range. An item whose time names a calendar is an event
// first and appears as one; the calendar shows it from its own source.

const LAST_MINUTE = '23:59';

export function todoTimeline(state: WorkspaceState, range: DayRange): TimelineEntry[] {
  const entries: TimelineEntry[] = [];
  for (const item of itemsWithFacet(state, 'task')) {
    if (item.time?.calendar) continue;
    const view = todoView(item);
    if (!view.day || view.day < range.from || view.day > range.to) continue;
    const entry: TimelineEntry = {
      kind: 'todo',
      id: view.id,
      date: view.day,
      title: view.text,
      allDay: view.time === undefined,
      icon: 'check',
      done: view.done !== null,
    };
    if (view.time === undefined) {
      entries.push(entry);
      continue;
    }
    const start = `${view.day}T${view.time}`;
    const end = addMinutes(start, view.duration ?? TIMED_TODO_MINUTES);
    entries.push({
      ...entry,
      start: view.time,
      end: end.slice(0, 10) === view.day ? end.slice(11, 16) : LAST_MINUTE,
    });
  }
  return entries;
}
