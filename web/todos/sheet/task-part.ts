import {
  recordById,
  weekdayDate,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { effectiveStatus, findTodo, statusLabel, type TodoView } from '../model/index';

// What the task part of the item sheet shows for a todo: the status line, whether the task can be taken off the
// item, whether its schedule belongs to a calendar, and which of the todo's properties the part lists itself.

/** The item sheet's runner of changes: one at a time, and it follows the item when a facet goes. */
export type TaskRunner = (op: string, args: Readonly<Record<string, unknown>>) => Promise<unknown>;

const SCHEDULE_AND_LINK_KEYS = [
  'day',
  'time',
  'duration',
  'reminder',
  'repeat',
  'status',
  'context',
  'project',
  'place',
  'people',
  'about',
] as const;

export interface TaskPart {
  readonly view: TodoView;
  readonly item: StoredRecord;
  readonly done: boolean;
  /** "Todo · Done <weekday date>" or "Todo · <status>". */
  readonly statusText: string;
  /** The item is something besides a todo (an event or a note), so only the task can go. */
  readonly removable: boolean;
  /** Its time names a calendar: the calendar plans it, not the todo. */
  readonly calendarEvent: boolean;
  /** The property list leaves these out: the part shows them in its own ways. */
  readonly excluded: readonly string[];
}

const isObject = (value: unknown): value is Readonly<Record<string, unknown>> =>
  typeof value === 'object' && value !== null;

/** A bare key names a todo. */
export const todoIdOf = (id: string): string => (id.includes(':') ? id : `todo:${id}`);

export function taskPart(state: WorkspaceState, id: string, today: string): TaskPart | undefined {
  const view = findTodo(state, todoIdOf(id));
  const item = view ? recordById(state, view.id) : undefined;
  if (!view || !item) return undefined;
  const status = effectiveStatus(view);
  const done = status === 'done';
  const hasBody = isObject(item.body);
  const time = isObject(item.time) ? item.time : undefined;
  return {
    view,
    item,
    done,
    statusText:
      done && view.done
        ? `Todo · Done ${weekdayDate(view.done.slice(0, 10), today)}`
        : `Todo · ${statusLabel(status)}`,
    removable: hasBody || time !== undefined,
    calendarEvent: typeof time?.calendar === 'string' && time.calendar !== '',
    excluded: hasBody ? [...SCHEDULE_AND_LINK_KEYS, 'notes'] : SCHEDULE_AND_LINK_KEYS,
  };
}
