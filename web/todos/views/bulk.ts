import { effectiveStatus, statusLabel, type TodoStatus, type TodoView } from '../model/index';
import type { Call } from '../page/destinations';
import { countText } from './selection';

// The actions on a selection of todos: the calls each makes and the text that labels them as one transaction
// and is shown as its toast. A selection over the limit is refused, so one action never grows without bound.

export const BULK_LIMIT = 1000;
export const OVER_LIMIT = `Select at most ${countText(BULK_LIMIT)}`;
const TOAST_LIMIT = 32;

export type BulkAction = 'done' | 'day' | 'status' | 'project' | 'delete';

export interface BulkActionInfo {
  readonly key: BulkAction;
  readonly label: string;
  /** The operations its calls may use. */
  readonly ops: readonly string[];
  readonly kbd?: string;
  readonly danger?: boolean;
}

export const BULK_ACTIONS: readonly BulkActionInfo[] = [
  { key: 'done', label: 'Done', ops: ['todo.toggle'], kbd: 'd' },
  { key: 'day', label: 'Set day…', ops: ['todo.plan', 'todo.unplan'] },
  { key: 'status', label: 'Status', ops: ['todo.move'] },
  { key: 'project', label: 'Move to project…', ops: ['todo.move'] },
  { key: 'delete', label: 'Delete', ops: ['delete'], danger: true },
];

export const NEEDS_CONNECTION = 'Needs connection';
/** The operations above that the engine runs only while the vault is connected (its `online` mode). */
export const ONLINE_OPS: ReadonlySet<string> = new Set(['delete']);

export const todosText = (n: number): string => (n === 1 ? '1 todo' : `${countText(n)} todos`);

export interface BulkPlan {
  readonly calls: readonly Call[];
  readonly text: string;
}

/** Done: completes the open ones, or reopens all when every one is done already. */
export function doneAction(todos: readonly TodoView[], now: string): BulkPlan {
  const allDone = todos.every((view) => effectiveStatus(view) === 'done');
  const chosen = allDone ? todos : todos.filter((view) => effectiveStatus(view) !== 'done');
  return {
    calls: chosen.map((view) => ({ op: 'todo.toggle', args: { id: view.id, at: now } })),
    text: allDone ? `Reopened ${todosText(todos.length)}` : `Done · ${todosText(todos.length)}`,
  };
}

export function dayAction(todos: readonly TodoView[], day: string | null): BulkPlan {
  return day === null
    ? {
        calls: todos.map((view) => ({ op: 'todo.unplan', args: { id: view.id } })),
        text: `Unplanned ${todosText(todos.length)}`,
      }
    : {
        calls: todos.map((view) => ({ op: 'todo.plan', args: { id: view.id, day } })),
        text: `Planned ${todosText(todos.length)}`,
      };
}

export function statusAction(
  todos: readonly TodoView[],
  status: TodoStatus,
  now: string,
): BulkPlan {
  return {
    calls: todos.map((view) => ({ op: 'todo.move', args: { id: view.id, status, at: now } })),
    text: `Moved ${todosText(todos.length)} to ${statusLabel(status)}`.slice(0, TOAST_LIMIT),
  };
}

export function projectAction(
  todos: readonly TodoView[],
  project: string | null,
  title: string,
): BulkPlan {
  return {
    calls: todos.map((view) => ({ op: 'todo.move', args: { id: view.id, project } })),
    text: `Moved ${todosText(todos.length)} to ${project ? title : 'No project'}`.slice(
      0,
      TOAST_LIMIT,
    ),
  };
}

export function deleteAction(todos: readonly TodoView[]): BulkPlan {
  return {
    calls: todos.map((view) => ({ op: 'delete', args: { id: view.id } })),
    text: `Deleted ${todosText(todos.length)}`,
  };
}

/**
 * Why an action cannot run on a selection of this size, or null; without an action, why none can. Offline, an
 * action whose calls need the connection is refused up front rather than failing on its first call.
 */
export function bulkRefusal(count: number, action?: BulkAction, online = true): string | null {
  if (count > BULK_LIMIT) return OVER_LIMIT;
  const ops = BULK_ACTIONS.find((info) => info.key === action)?.ops ?? [];
  if (!online && ops.some((op) => ONLINE_OPS.has(op))) return NEEDS_CONNECTION;
  return null;
}

/** The question before a danger action that reaches rows the user cannot see. */
export function hiddenConfirm(label: string, count: number, hiddenCount: number) {
  return {
    title: `${label} ${todosText(count)}, including ${countText(hiddenCount)} hidden by the filter?`,
    message: 'Undo brings them back.',
    confirm: `${label} ${countText(count)}`,
  };
}
