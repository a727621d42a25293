import {
  addDays,
  itemBySlug,
  recordsOfType,
  resolveRecord,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import {
  effectiveStatus,
  findTodo,
  placeOf,
  projectOf,
  todoViews,
  type TodoView,
} from '../model/index';

// The views of the todos page (the fixed ones, one per project and one per place), which todos each lists, and
// which view an address names. A todo's *when* is its day, else its deadline.

export type FixedViewKind = 'all' | 'today' | 'upcoming' | 'anytime' | 'done';

export type PageView =
  | { readonly kind: FixedViewKind; readonly key: FixedViewKind }
  | { readonly kind: 'project' | 'place'; readonly key: string; readonly rec: StoredRecord };

export const FIXED_VIEWS: readonly { kind: FixedViewKind; label: string; icon: string }[] = [
  { kind: 'all', label: 'All', icon: 'list-todo' },
  { kind: 'today', label: 'Today', icon: 'sun' },
  { kind: 'upcoming', label: 'Upcoming', icon: 'calendar' },
  { kind: 'anytime', label: 'Anytime', icon: 'circle-dashed' },
  { kind: 'done', label: 'Done', icon: 'check' },
];

const fixed = (kind: FixedViewKind): PageView => ({ kind, key: kind });

export const isDone = (view: TodoView): boolean => effectiveStatus(view) === 'done';
const isOpen = (view: TodoView): boolean => !isDone(view) && view.archived == null;
const whenOf = (view: TodoView): string | undefined => view.day ?? view.deadline;

/** Completed today or up to six days before. */
export function doneThisWeek(view: TodoView, today: string): boolean {
  const day = view.done?.slice(0, 10);
  return day !== undefined && day <= today && day >= addDays(today, -6);
}

/** Whether an open todo (or a done one, as if reopened) belongs to a view. */
function belongs(view: TodoView, page: PageView, today: string): boolean {
  const when = whenOf(view);
  switch (page.kind) {
    case 'all':
      return true;
    case 'today':
      return when !== undefined && when <= today;
    case 'upcoming':
      return when !== undefined && when > today;
    case 'anytime':
      return when === undefined;
    case 'done':
      return false;
    case 'project':
      return projectOf(view) === page.rec.id;
    case 'place':
      return placeOf(view) === page.rec.id;
  }
}

/** The rows of a view in its list layout. */
export function viewRows(state: WorkspaceState, page: PageView, today: string): TodoView[] {
  const rows: TodoView[] = [];
  for (const view of todoViews(state)) {
    if (view.archived != null) continue;
    if (page.kind === 'done') {
      if (isDone(view)) rows.push(view);
    } else if (page.kind === 'project' || page.kind === 'place') {
      if (belongs(view, page, today) && (!isDone(view) || doneThisWeek(view, today)))
        rows.push(view);
    } else if (!isDone(view) && belongs(view, page, today)) {
      rows.push(view);
    }
  }
  return rows;
}

/** The rows of a view on the board: the fixed views also show what was done this week and would belong. */
export function boardRows(state: WorkspaceState, page: PageView, today: string): TodoView[] {
  const rows = viewRows(state, page, today);
  if (page.kind === 'project' || page.kind === 'place' || page.kind === 'done') return rows;
  for (const view of todoViews(state)) {
    if (
      view.archived == null &&
      isDone(view) &&
      doneThisWeek(view, today) &&
      belongs(view, page, today)
    )
      rows.push(view);
  }
  return rows;
}

/** A view's count of open rows (none for Done), and whether one of them is overdue. */
export function viewCount(
  state: WorkspaceState,
  page: PageView,
  today: string,
): { count: number; overdue: boolean } {
  if (page.kind === 'done') return { count: 0, overdue: false };
  const open = viewRows(state, page, today).filter(isOpen);
  return {
    count: open.length,
    overdue: open.some((view) => {
      const when = whenOf(view);
      return when !== undefined && when < today;
    }),
  };
}

export interface ResolvedView {
  readonly view: PageView;
  /** The todo the address names, to be opened in its view. */
  readonly todo?: TodoView;
  readonly notice?: string;
}

const FIXED_KINDS: ReadonlySet<string> = new Set(['today', 'upcoming', 'anytime', 'done']);

function bySlug(state: WorkspaceState, type: 'project' | 'place', slug: string) {
  return recordsOfType(state, type).find((record) => record.slug === slug);
}

/** The view that the router's parameters name, falling back to all todos with a notice. */
export function resolveView(
  state: WorkspaceState,
  params: Readonly<Record<string, string>>,
): ResolvedView {
  const { view = 'all', slug = '', todo } = params;
  if (todo !== undefined) {
    const item = itemBySlug(state, todo) ?? resolveRecord(state, `todo:${todo}`);
    const found = item ? findTodo(state, item.id) : undefined;
    if (!found)
      return { view: fixed('all'), notice: 'That todo no longer exists. Showing all todos.' };
    return { view: fixed(isDone(found) ? 'done' : 'all'), todo: found };
  }
  if (view === 'project' || view === 'place') {
    const rec = bySlug(state, view, slug);
    if (rec)
      return { view: { kind: view, key: `${view === 'project' ? 'p' : 'at'}:${rec.id}`, rec } };
    const word = view === 'project' ? 'project' : 'place';
    return { view: fixed('all'), notice: `There's no ${word} ‘${slug}’. Showing all todos.` };
  }
  return { view: fixed(FIXED_KINDS.has(view) ? (view as FixedViewKind) : 'all') };
}

/** The address of a view. */
export function viewRoute(page: PageView): string {
  if (page.kind === 'project') return `#/todos/p/${page.rec.slug}`;
  if (page.kind === 'place') return `#/todos/at/${page.rec.slug}`;
  return page.kind === 'all' ? '#/todos' : `#/todos/${page.kind}`;
}

/** The sidebar's badge: open todos whose day is today or earlier. */
export function dueCount(state: WorkspaceState, today: string): number {
  return todoViews(state).filter(
    (view) => isOpen(view) && view.day !== undefined && view.day <= today,
  ).length;
}
