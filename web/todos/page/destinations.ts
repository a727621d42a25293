import {
  displayTitle,
  recordById,
  recordsOfType,
  weekdayDate,
  type WorkspaceState,
} from '../../records/index';
import {
  effectiveStatus,
  projectOf,
  statusLabel,
  TODO_STATUSES,
  type TodoStatus,
  type TodoView,
} from '../model/index';

// Where todos can be moved on the todos page, by dragging or through the "Move to…" picker, and the operation
// calls each move makes. A destination is the key of a drop: a status, Done, a project (or none), a day, no date,
// or "keep" (a new place in the manual order only).

export type Destination =
  | { readonly kind: 'status'; readonly status: TodoStatus }
  | { readonly kind: 'done' }
  | { readonly kind: 'project'; readonly project: string | null }
  | { readonly kind: 'day'; readonly day: string }
  | { readonly kind: 'nodate' }
  | { readonly kind: 'keep' };

export interface Call {
  readonly op: string;
  readonly args: Readonly<Record<string, unknown>>;
}

export const ALREADY_THERE = 'Already there';
export const NO_DROPS = 'This group takes no drops';
export const VIEW_DROPS_ONLY = 'Drop on a project, Today or Anytime';

const TOAST_LIMIT = 32;
const collator = new Intl.Collator('sl');

/** Whether the todo is already where the destination would put it. */
export function isThere(view: TodoView, to: Destination): boolean {
  switch (to.kind) {
    case 'status':
      return effectiveStatus(view) === to.status;
    case 'done':
      return effectiveStatus(view) === 'done';
    case 'project':
      return (projectOf(view) ?? null) === to.project;
    case 'day':
      return view.day === to.day;
    case 'nodate':
      return view.day === undefined && view.time === undefined;
    case 'keep':
      return true;
  }
}

/** The calls that move the todos there; `ranks` gives the new places in the manual order, when dropped between. */
export function moveCalls(
  todos: readonly TodoView[],
  to: Destination,
  ranks?: ReadonlyMap<string, string>,
): Call[] {
  const calls: Call[] = [];
  for (const view of todos) {
    const rank = ranks?.get(view.id);
    const newRank = rank !== undefined && rank !== view.rank ? { rank } : {};
    const there = isThere(view, to);
    const rankOnly = (): void => {
      if ('rank' in newRank) calls.push({ op: 'todo.move', args: { id: view.id, ...newRank } });
    };
    if (there) {
      rankOnly();
      continue;
    }
    switch (to.kind) {
      case 'status':
        calls.push({ op: 'todo.move', args: { id: view.id, status: to.status, ...newRank } });
        break;
      case 'done':
        calls.push({ op: 'todo.move', args: { id: view.id, status: 'done', ...newRank } });
        break;
      case 'project':
        calls.push({ op: 'todo.move', args: { id: view.id, project: to.project, ...newRank } });
        break;
      case 'day':
        calls.push({ op: 'todo.plan', args: { id: view.id, day: to.day } });
        rankOnly();
        break;
      case 'nodate':
        calls.push({ op: 'todo.unplan', args: { id: view.id } });
        rankOnly();
        break;
      case 'keep':
        break;
    }
  }
  return calls;
}

const projectTitle = (state: WorkspaceState, id: string | null, today: string): string => {
  const rec = id ? recordById(state, id) : undefined;
  return rec ? displayTitle(rec, state, today) : 'No project';
};

/** The destination's name in labels and toasts. */
export function destinationName(to: Destination, state: WorkspaceState, today: string): string {
  switch (to.kind) {
    case 'status':
      return statusLabel(to.status);
    case 'done':
      return 'Done';
    case 'project':
      return projectTitle(state, to.project, today);
    case 'day':
      return weekdayDate(to.day, today);
    case 'nodate':
      return 'No date';
    case 'keep':
      return '';
  }
}

/** The label shown while todos hover over the destination; empty when every one is already there. */
export function hoverLabel(
  todos: readonly TodoView[],
  to: Destination,
  state: WorkspaceState,
  today: string,
): string {
  if (to.kind === 'keep' || todos.every((view) => isThere(view, to))) return '';
  if (to.kind === 'day') return `Plan for ${weekdayDate(to.day, today)}`;
  if (to.kind === 'nodate' || to.kind === 'done') return destinationName(to, state, today);
  return `Move to ${destinationName(to, state, today)}`;
}

/**
 * The toast of a move of several todos (its label as one transaction); a single todo shows its operation's own.
 * `onToday` words a drop on the Today view.
 */
export function moveText(
  count: number,
  to: Destination,
  state: WorkspaceState,
  today: string,
  onToday = false,
): string | undefined {
  if (count < 2) return undefined;
  const todos = `${count} todos`;
  switch (to.kind) {
    case 'done':
      return `Done · ${todos}`;
    case 'nodate':
      return `Unplanned ${todos}`;
    case 'day':
      return `Planned ${todos} · ${onToday ? 'Today' : weekdayDate(to.day, today)}`;
    case 'keep':
      return `Moved ${todos}`;
    default:
      return `Moved ${todos} to ${destinationName(to, state, today)}`.slice(0, TOAST_LIMIT);
  }
}

/** A destination of the "Move to…" picker, under its heading. */
export interface PickedDestination {
  readonly group: 'Status' | 'Projects' | 'When';
  readonly label: string;
  readonly to: Destination;
  /** Why it is offered but cannot be picked. */
  readonly refusal: string | null;
}

/** Every destination the picker offers, a destination that would change nothing disabled with its reason. */
export function pickerDestinations(
  todos: readonly TodoView[],
  state: WorkspaceState,
  today: string,
): PickedDestination[] {
  const refusal = (to: Destination): string | null =>
    todos.every((view) => isThere(view, to)) ? ALREADY_THERE : null;
  const entry = (
    group: PickedDestination['group'],
    label: string,
    to: Destination,
  ): PickedDestination => ({ group, label, to, refusal: refusal(to) });
  const statuses = TODO_STATUSES.map((status) =>
    entry(
      'Status',
      statusLabel(status),
      status === 'done' ? { kind: 'done' } : { kind: 'status', status },
    ),
  );
  const projects = recordsOfType(state, 'project')
    .filter((rec) => rec.archived == null && rec.status !== 'Done')
    .map((rec) => ({ id: rec.id, title: displayTitle(rec, state, today) }))
    .sort((a, b) => collator.compare(a.title, b.title))
    .map(({ id, title }) => entry('Projects', title, { kind: 'project', project: id }));
  return [
    ...statuses,
    entry('Projects', 'No project', { kind: 'project', project: null }),
    ...projects,
    entry('When', 'No date', { kind: 'nodate' }),
    entry('When', 'Today', { kind: 'day', day: today }),
  ];
}

/** The heading of the "Move to…" picker. */
export function pickerTitle(todos: readonly TodoView[]): string {
  const only = todos.length === 1 ? todos[0] : undefined;
  return only ? `Move ${only.text} to…` : `Move ${todos.length} todos to…`;
}
