import { TODO_STATUSES, type TodoStatus, type TodoView } from './view';

// Statuses in board order. `done` is set exactly while the status is `done`; the view's `done` wins when a stored
// todo disagrees.

const LABELS: Readonly<Record<TodoStatus, string>> = {
  todo: 'To do',
  doing: 'Doing',
  waiting: 'Waiting',
  done: 'Done',
};

export function isTodoStatus(value: unknown): value is TodoStatus {
  return TODO_STATUSES.some((status) => status === value);
}

export function statusLabel(status: TodoStatus): string {
  return LABELS[status];
}

export function effectiveStatus(view: Pick<TodoView, 'done' | 'status'>): TodoStatus {
  if (view.done) return 'done';
  return view.status === 'doing' || view.status === 'waiting' ? view.status : 'todo';
}
