import { compareByRank, effectiveStatus, type TodoStatus, type TodoView } from '../model/index';
import { doneThisWeek } from './todo-views';

// The board: four status columns. Done holds only what was done in the last seven days, newest first, and is
// collapsed unless opened.

export interface BoardColumn {
  readonly status: TodoStatus;
  readonly label: string;
  readonly empty: string;
  readonly todos: readonly TodoView[];
}

const COLUMNS: readonly Omit<BoardColumn, 'todos'>[] = [
  { status: 'todo', label: 'To do', empty: 'Nothing to do' },
  { status: 'doing', label: 'Doing', empty: 'Nothing in progress' },
  { status: 'waiting', label: 'Waiting', empty: 'Nothing waiting' },
  { status: 'done', label: 'Done', empty: 'Nothing done' },
];

function byCompletion(a: TodoView, b: TodoView): number {
  const doneA = a.done ?? '';
  const doneB = b.done ?? '';
  return doneA !== doneB ? (doneA > doneB ? -1 : 1) : compareByRank(a, b);
}

export function boardColumns(rows: readonly TodoView[], today: string): BoardColumn[] {
  return COLUMNS.map((column) => {
    const todos = rows.filter((view) => effectiveStatus(view) === column.status);
    if (column.status === 'done') {
      return {
        ...column,
        todos: todos.filter((view) => doneThisWeek(view, today)).sort(byCompletion),
      };
    }
    return { ...column, todos: [...todos].sort(compareByRank) };
  });
}

/** The column a step to the left or right reaches; none past the ends. */
export function columnStep(status: TodoStatus, step: -1 | 1): TodoStatus | undefined {
  const at = COLUMNS.findIndex((column) => column.status === status);
  return COLUMNS[at + step]?.status;
}

/**
 * Where focus goes on ArrowLeft or ArrowRight: the nearest non-empty column that way, at the same position
 * (clamped to its length).
 */
export function neighbourCard(
  columns: readonly BoardColumn[],
  id: string,
  step: -1 | 1,
): string | undefined {
  const from = columns.findIndex((column) => column.todos.some((view) => view.id === id));
  if (from < 0) return undefined;
  const position = columns[from]?.todos.findIndex((view) => view.id === id) ?? 0;
  for (let at = from + step; at >= 0 && at < columns.length; at += step) {
    const todos = columns[at]?.todos ?? [];
    if (todos.length > 0) return todos[Math.min(position, todos.length - 1)]?.id;
  }
  return undefined;
}

/** A card's accessible label: its text, column, when, context and whether it has a note. */
export function cardLabel(
  text: string,
  column: string,
  when: string | undefined,
  context: string | undefined,
  hasNote: boolean,
): string {
  return [text, column, when, context, hasNote ? 'has a note' : undefined]
    .filter((part): part is string => part !== undefined && part !== '')
    .join(', ');
}
