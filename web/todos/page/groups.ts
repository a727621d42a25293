import {
  addDays,
  monthLabel,
  recordById,
  recordsOfType,
  weekdayDate,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import {
  compareByRank,
  effectiveStatus,
  placeOf,
  projectOf,
  statusLabel,
  type TodoStatus,
  type TodoView,
} from '../model/index';
import { doneThisWeek, isDone } from './todo-views';

// The groups of the todos list: by day, status, project, none, and by completion day in the Done view. Empty
// groups are left out; `accepts` says what dropping todos on a group means.

export type Grouping = 'project' | 'day' | 'status' | 'none';
export const GROUPINGS: readonly Grouping[] = ['project', 'day', 'status', 'none'];
export const GROUPING_LABELS: Readonly<Record<Grouping, string>> = {
  project: 'Project',
  day: 'Day',
  status: 'Status',
  none: 'None',
};

export type GroupAccepts = 'day' | 'nodate' | 'project' | 'status' | 'done';

export interface TodoGroup {
  readonly key: string;
  readonly label: string;
  readonly todos: readonly TodoView[];
  readonly day?: string;
  readonly status?: TodoStatus;
  readonly rec?: StoredRecord;
  /** Shown in the warning colour. */
  readonly danger?: boolean;
  /** Collapsed unless opened. */
  readonly closed?: boolean;
  /** Behind "Show older" in the Done view. */
  readonly older?: boolean;
  /** The count text when it is more than the number. */
  readonly countText?: string;
  readonly accepts?: GroupAccepts;
}

const DAY_GROUP_SPAN = 14;
const OLDER_AFTER_DAYS = 29;
const collator = new Intl.Collator('sl');

const whenOf = (view: TodoView): string | undefined => view.day ?? view.deadline;

/** Timed before untimed, timed by time, then the manual order. */
function byTimeThenRank(a: TodoView, b: TodoView): number {
  if (a.time !== b.time) {
    if (a.time === undefined) return 1;
    if (b.time === undefined) return -1;
    return a.time < b.time ? -1 : 1;
  }
  return compareByRank(a, b);
}

function byWhenThenTime(a: TodoView, b: TodoView): number {
  const whenA = whenOf(a) ?? '';
  const whenB = whenOf(b) ?? '';
  return whenA !== whenB ? (whenA < whenB ? -1 : 1) : byTimeThenRank(a, b);
}

/** Newest completion first, then the manual order. */
function byCompletion(a: TodoView, b: TodoView): number {
  const doneA = a.done ?? '';
  const doneB = b.done ?? '';
  return doneA !== doneB ? (doneA > doneB ? -1 : 1) : compareByRank(a, b);
}

function dayGroupLabel(day: string, today: string): { key: string; label: string } {
  if (day === today) return { key: 'today', label: 'Today' };
  if (day === addDays(today, 1)) return { key: 'tomorrow', label: 'Tomorrow' };
  return { key: day, label: weekdayDate(day, today) };
}

export function groupByDay(rows: readonly TodoView[], today: string): TodoGroup[] {
  const overdue: TodoView[] = [];
  const days = new Map<string, TodoView[]>();
  const months = new Map<string, TodoView[]>();
  const undated: TodoView[] = [];
  const last = addDays(today, DAY_GROUP_SPAN);
  for (const view of rows) {
    const when = whenOf(view);
    if (when === undefined) undated.push(view);
    else if (when < today && !isDone(view)) overdue.push(view);
    else if (when <= last) days.set(when, [...(days.get(when) ?? []), view]);
    else {
      const month = when.slice(0, 7);
      months.set(month, [...(months.get(month) ?? []), view]);
    }
  }
  const groups: TodoGroup[] = [];
  if (overdue.length > 0)
    groups.push({
      key: 'overdue',
      label: 'Overdue',
      todos: overdue.sort(byWhenThenTime),
      danger: true,
    });
  for (const day of [...days.keys()].sort()) {
    const todos = (days.get(day) ?? []).sort(byTimeThenRank);
    groups.push({ ...dayGroupLabel(day, today), todos, day, accepts: 'day' });
  }
  for (const month of [...months.keys()].sort()) {
    const todos = (months.get(month) ?? []).sort(byWhenThenTime);
    groups.push({ key: `month:${month}`, label: monthLabel(`${month}-01`, today), todos });
  }
  if (undated.length > 0)
    groups.push({
      key: 'nodate',
      label: 'No date',
      todos: undated.sort(compareByRank),
      accepts: 'nodate',
    });
  return groups;
}

const OPEN_STATUSES: readonly TodoStatus[] = ['doing', 'todo', 'waiting'];

export function groupByStatus(rows: readonly TodoView[], today: string): TodoGroup[] {
  const groups: TodoGroup[] = [];
  for (const status of OPEN_STATUSES) {
    const todos = rows.filter((view) => effectiveStatus(view) === status).sort(compareByRank);
    if (todos.length > 0)
      groups.push({ key: status, label: statusLabel(status), todos, status, accepts: 'status' });
  }
  const done = rows.filter((view) => isDone(view) && doneThisWeek(view, today)).sort(byCompletion);
  if (done.length > 0) {
    groups.push({
      key: 'done',
      label: 'Done',
      todos: done,
      status: 'done',
      closed: true,
      countText: `${done.length} · last 7 days`,
      accepts: 'done',
    });
  }
  return groups;
}

const PROJECT_STATUS_ORDER: Readonly<Record<string, number>> = { Active: 0, Paused: 1 };

function projectStatusRank(project: StoredRecord): number {
  const status = typeof project.status === 'string' ? project.status : '';
  return PROJECT_STATUS_ORDER[status] ?? 2;
}

const titleOf = (record: StoredRecord): string =>
  typeof record.title === 'string' ? record.title : record.slug;

export function groupByProject(rows: readonly TodoView[], state: WorkspaceState): TodoGroup[] {
  const byRecord = new Map<string, TodoView[]>();
  const loose: TodoView[] = [];
  for (const view of rows) {
    const project = projectOf(view);
    const place = placeOf(view);
    const home =
      project && recordById(state, project)
        ? project
        : place && recordById(state, place)
          ? place
          : undefined;
    if (home) byRecord.set(home, [...(byRecord.get(home) ?? []), view]);
    else loose.push(view);
  }
  const projects = recordsOfType(state, 'project')
    .filter((project) => project.archived == null || byRecord.has(project.id))
    .slice()
    .sort(
      (a, b) =>
        projectStatusRank(a) - projectStatusRank(b) || collator.compare(titleOf(a), titleOf(b)),
    );
  const places = recordsOfType(state, 'place')
    .slice()
    .sort((a, b) => collator.compare(titleOf(a), titleOf(b)));
  const groups: TodoGroup[] = [];
  for (const rec of projects) {
    const todos = byRecord.get(rec.id);
    if (todos)
      groups.push({
        key: `p:${rec.id}`,
        label: titleOf(rec),
        todos: todos.sort(compareByRank),
        rec,
        accepts: 'project',
      });
  }
  for (const rec of places) {
    const todos = byRecord.get(rec.id);
    if (todos)
      groups.push({
        key: `at:${rec.id}`,
        label: titleOf(rec),
        todos: todos.sort(compareByRank),
        rec,
      });
  }
  if (loose.length > 0)
    groups.push({
      key: 'noproject',
      label: 'No project',
      todos: loose.sort(compareByRank),
      accepts: 'project',
    });
  return groups;
}

export function groupNone(rows: readonly TodoView[]): TodoGroup[] {
  return rows.length > 0
    ? [{ key: 'all', label: 'All', todos: [...rows].sort(compareByRank) }]
    : [];
}

/** The Done view: one group per completion day, newest first; those over 29 days old wait behind "Show older". */
export function groupByCompletionDay(rows: readonly TodoView[], today: string): TodoGroup[] {
  const days = new Map<string, TodoView[]>();
  for (const view of rows) {
    const day = view.done?.slice(0, 10);
    if (day) days.set(day, [...(days.get(day) ?? []), view]);
  }
  const oldest = addDays(today, -OLDER_AFTER_DAYS);
  return [...days.keys()]
    .sort()
    .reverse()
    .map((day) => ({
      key: day,
      label:
        day === today
          ? 'Today'
          : day === addDays(today, -1)
            ? 'Yesterday'
            : weekdayDate(day, today),
      todos: (days.get(day) ?? []).sort(byCompletion),
      day,
      ...(day < oldest ? { older: true } : {}),
    }));
}

export function groupTodos(
  rows: readonly TodoView[],
  grouping: Grouping | 'completion',
  state: WorkspaceState,
  today: string,
): TodoGroup[] {
  switch (grouping) {
    case 'day':
      return groupByDay(rows, today);
    case 'status':
      return groupByStatus(rows, today);
    case 'project':
      return groupByProject(rows, state);
    case 'none':
      return groupNone(rows);
    case 'completion':
      return groupByCompletionDay(rows, today);
  }
}
