import {
  instantOf,
  itemsWithFacet,
  keyOf,
  memo,
  resolveRecord,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';

// The flat view every todo interface works from. The item keeps its schedule in two places (a day alone in the
// task, a day with a time in the time facet); the view hides that.

export const TODO_STATUSES = ['todo', 'doing', 'waiting', 'done'] as const;
export type TodoStatus = (typeof TODO_STATUSES)[number];

export type TodoReminder = { readonly at: string } | { readonly offset: number };

export interface TodoView {
  readonly id: string;
  readonly type: 'todo';
  readonly slug: string;
  readonly title: null;
  readonly aliases?: readonly string[];
  readonly archived?: string | null;
  readonly created?: string;
  readonly createdBy?: string;
  readonly updated?: string;
  readonly updatedBy?: string;
  readonly demo?: true;
  readonly ids?: readonly string[];
  readonly seeded?: true;
  readonly text: string;
  readonly done: string | null;
  readonly status: TodoStatus;
  readonly rank?: string;
  readonly day?: string;
  readonly time?: string;
  readonly duration?: number;
  readonly reminder?: TodoReminder;
  readonly fired?: string;
  readonly snoozed?: string;
  readonly accept?: boolean;
  readonly deadline?: string;
  readonly repeat?: string;
  readonly context?: string;
  readonly project?: string;
  readonly people: readonly string[];
  readonly about?: string;
}

const COMMON_KEYS = [
  'aliases',
  'archived',
  'created',
  'createdBy',
  'updated',
  'updatedBy',
  'demo',
  'ids',
  'seeded',
] as const;

type Facet = Readonly<Record<string, unknown>>;

function facet(record: StoredRecord, key: string): Facet | undefined {
  const value = record[key];
  return typeof value === 'object' && value !== null && !Array.isArray(value)
    ? (value as Facet)
    : undefined;
}

const text = (value: unknown): string | undefined =>
  typeof value === 'string' && value !== '' ? value : undefined;

function statusOf(value: unknown): TodoStatus {
  return TODO_STATUSES.find((status) => status === value) ?? 'todo';
}

/** The first reminder entry's moment and its state. */
function reminderFields(record: StoredRecord): Partial<TodoView> {
  const list = record.reminders;
  const first: unknown = Array.isArray(list) ? list[0] : undefined;
  if (typeof first !== 'object' || first === null) return {};
  const entry = first as Facet;
  const reminder: TodoReminder | undefined =
    typeof entry.at === 'string'
      ? { at: entry.at }
      : typeof entry.offset === 'number'
        ? { offset: entry.offset }
        : undefined;
  return {
    ...(reminder ? { reminder } : {}),
    ...(typeof entry.fired === 'string' ? { fired: entry.fired } : {}),
    ...(typeof entry.snoozed === 'string' ? { snoozed: entry.snoozed } : {}),
    ...(typeof entry.accept === 'boolean' ? { accept: entry.accept } : {}),
  };
}

function scheduleFields(task: Facet, time: Facet | undefined): Partial<TodoView> {
  const start = time ? text(time.start) : undefined;
  const clock = time && time.allDay !== true && start && start.length >= 16 ? start : undefined;
  const day = time ? start?.slice(0, 10) : text(task.day);
  const end = time ? text(time.end) : undefined;
  let duration: number | undefined;
  if (typeof task.duration === 'number') {
    const startAt = clock ? instantOf(clock) : null;
    const endAt = end ? instantOf(end) : null;
    duration =
      startAt !== null && endAt !== null
        ? Math.round((endAt - startAt) / 60_000)
        : clock
          ? undefined
          : task.duration;
  }
  return {
    ...(day ? { day } : {}),
    ...(clock ? { time: clock.slice(11, 16) } : {}),
    ...(duration !== undefined ? { duration } : {}),
  };
}

function linkFields(links: Facet | undefined): Partial<TodoView> {
  const place = text(links?.place);
  const project = text(links?.project);
  const about = text(links?.about);
  const context = place ?? project;
  return {
    ...(context ? { context } : {}),
    ...(project ? { project } : {}),
    ...(about ? { about } : {}),
  };
}

function peopleOf(links: Facet | undefined): readonly string[] {
  const people = links?.people;
  return Array.isArray(people) ? people.filter((id): id is string => typeof id === 'string') : [];
}

// A record object never changes, so its view can be kept for as long as the record lives: a new state that changed
// one todo rebuilds one view.
const views = new WeakMap<StoredRecord, TodoView>();

/** The view of an item with a task. */
export function todoView(item: StoredRecord): TodoView {
  const known = views.get(item);
  if (known) return known;
  const task = facet(item, 'task') ?? {};
  const links = facet(item, 'links');
  const common: Record<string, unknown> = {};
  for (const key of COMMON_KEYS) if (item[key] !== undefined) common[key] = item[key];
  const view: TodoView = {
    ...common,
    id: item.id,
    type: 'todo',
    slug: keyOf(item.id),
    title: null,
    text: typeof item.title === 'string' ? item.title : '',
    done: typeof task.done === 'string' ? task.done : null,
    status: statusOf(task.status),
    ...(text(task.rank) ? { rank: text(task.rank) } : {}),
    ...scheduleFields(task, facet(item, 'time')),
    ...reminderFields(item),
    ...(text(task.deadline) ? { deadline: text(task.deadline) } : {}),
    ...(text(task.repeat) ? { repeat: text(task.repeat) } : {}),
    ...linkFields(links),
    people: peopleOf(links),
  };
  views.set(item, view);
  return view;
}

/** The views of all todos, in the order of the record map. */
export function todoViews(state: WorkspaceState): readonly TodoView[] {
  return memo(state, 'todos.views', () => itemsWithFacet(state, 'task').map(todoView));
}

/** The todo that the id (or one of the item's further ids) names. */
export function findTodo(state: WorkspaceState, id: string): TodoView | undefined {
  const record = resolveRecord(state, id);
  return record && record.type === 'item' && facet(record, 'task') ? todoView(record) : undefined;
}
