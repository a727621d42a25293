import {
  addDays,
  folderPath,
  isValidDay,
  itemBySlug,
  LONG_MONTHS,
  mondayOf,
  noteTitle,
  partsOf,
  rangeText,
  recordById,
  recordsOfType,
  dateText,
  FACET_KINDS,
  type FolderRecord,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import type { Route } from '../router/routes';

// The path shown in the page bar: computed from the route, the workspace state and today. Pure.

export interface Crumb {
  readonly label: string;
  readonly href?: string;
  /** The record the entry stands for. */
  readonly id?: string;
  /** The last entry may be renamed in place. */
  readonly renamable?: boolean;
  /** Quieter text shown after " · ". */
  readonly dim?: string;
}

const TODO_VIEW_NAMES: Readonly<Record<string, string>> = {
  today: 'Today',
  upcoming: 'Upcoming',
  anytime: 'Anytime',
  done: 'Done',
};

const OBJECT_BASE_LABELS: Readonly<Record<string, string>> = {
  projects: 'Todos',
  places: 'Todos',
  people: 'People',
  invoices: 'Business',
};

const NOTES: Crumb = { label: 'Notes', href: '#/notes' };
const TODOS: Crumb = { label: 'Todos', href: '#/todos' };
const CALENDAR: Crumb = { label: 'Calendar', href: '#/calendar' };

function titleOf(record: StoredRecord): string {
  return typeof record.title === 'string' ? record.title : record.slug;
}

function folderCrumb(folder: FolderRecord): Crumb {
  const key = folder.id.slice(folder.id.indexOf(':') + 1);
  return {
    label: folder.title ? folder.title : folder.dir,
    href: `#/${folder.tree === 'wiki' ? 'wiki' : 'notes'}/f/${key}`,
    id: folder.id,
  };
}

function planPath(params: Readonly<Record<string, string>>, today: string): Crumb[] {
  const { view, date } = params;
  if (!date || !isValidDay(date.length === 7 ? `${date}-01` : date)) return [CALENDAR];
  if (view === 'day') return [CALENDAR, { label: dateText(date, today) }];
  if (view === 'week') {
    const monday = mondayOf(date);
    return [CALENDAR, { label: rangeText(monday, addDays(monday, 6), today) }];
  }
  const { year, month } = partsOf(`${date.slice(0, 7)}-01`);
  return [CALENDAR, { label: `${LONG_MONTHS[month - 1] ?? ''} ${year}` }];
}

function bySlug(state: WorkspaceState, type: string, slug: string): StoredRecord | undefined {
  return recordsOfType(state, type).find((record) => record.slug === slug);
}

function todosPath(params: Readonly<Record<string, string>>, state: WorkspaceState): Crumb[] {
  const { view = 'all', slug, todo } = params;
  if ((view === 'project' || view === 'place') && slug) {
    const record = bySlug(state, view, slug);
    if (record) return [TODOS, { label: titleOf(record), id: record.id, renamable: true }];
  }
  if (todo) {
    const record = FACET_KINDS.map((kind) => recordById(state, `${kind}:${todo}`)).find(Boolean);
    const task = record?.task as { status?: unknown } | undefined;
    return [TODOS, { label: task?.status === 'done' ? 'Done' : 'All' }];
  }
  const name = TODO_VIEW_NAMES[view];
  return name ? [TODOS, { label: name }] : [{ label: 'Todos' }];
}

function notesPath(params: Readonly<Record<string, string>>, state: WorkspaceState): Crumb[] {
  if (params.slug) {
    const note = itemBySlug(state, params.slug);
    if (note) {
      const folders = note.body ? folderPath(state, note.body.folder) : [];
      return [
        NOTES,
        ...folders.map(folderCrumb),
        { label: noteTitle(note), id: note.id, renamable: !note.body?.date },
      ];
    }
  }
  if (params.folder) {
    const folders = folderPath(state, `folder:${params.folder}`);
    const last = folders.at(-1);
    if (last) {
      const crumbs = folders.map(folderCrumb);
      const fixed = last.locked || typeof last.bind === 'string';
      crumbs[crumbs.length - 1] = {
        label: crumbs.at(-1)?.label ?? '',
        id: last.id,
        renamable: !fixed,
      };
      return [{ label: 'Notes' }, ...crumbs];
    }
  }
  return [{ label: 'Notes' }];
}

/** The whole path of a route; empty for routes this build does not render. */
export function breadcrumbPath(
  route: Route,
  state: WorkspaceState,
  today: string,
  resolve: (route: Extract<Route, { kind: 'object' }>) => StoredRecord | undefined,
): Crumb[] {
  switch (route.kind) {
    case 'settings':
      return [{ label: 'Settings' }];
    case 'notfound':
      return [{ label: 'Not found' }];
    case 'object': {
      const base = OBJECT_BASE_LABELS[route.base] ?? route.base;
      const record = resolve(route);
      return [
        { label: base },
        record ? { label: titleOf(record), id: record.id } : { label: 'Not found' },
      ];
    }
    case 'page':
      if (route.page === 'plan') return planPath(route.params, today);
      if (route.page === 'todos') return todosPath(route.params, state);
      if (route.page === 'notes') return notesPath(route.params, state);
      return [];
    default:
      return [];
  }
}

/** What the page bar shows: the first and the last entry, a first "Notes" standing for the recordings. */
export function shownCrumbs(path: readonly Crumb[]): Crumb[] {
  const first = path[0];
  if (!first) return [];
  const shownFirst: Crumb =
    first.label === 'Notes' ? { label: 'Recordings', href: '#/notes' } : first;
  const last = path.length > 1 ? path[path.length - 1] : undefined;
  return last ? [shownFirst, last] : [shownFirst];
}
