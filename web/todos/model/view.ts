import {
  instantOf,
  minutesOf,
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

type Writable = { -readonly [K in keyof TodoView]?: TodoView[K] };

/** The first reminder entry's moment and its state. */
function addReminder(view: Writable, record: StoredRecord): void {
  const list = record.reminders;
  const first: unknown = Array.isArray(list) ? list[0] : undefined;
  if (typeof first !== 'object' || first === null) return;
  const entry = first as Facet;
  if (typeof entry.at === 'string') view.reminder = { at: entry.at };
  else if (typeof entry.offset === 'number') view.reminder = { offset: entry.offset };
  if (typeof entry.fired === 'string') view.fired = entry.fired;
  if (typeof entry.snoozed === 'string') view.snoozed = entry.snoozed;
  if (typeof entry.accept === 'boolean') view.accept = entry.accept;
}

/** Whole minutes from one date-time to another; most todos start and end on one day, read without a calendar. */
function minutesBetween(start: string, end: string): number | undefined {
  if (start.length >= 16 && end.length >= 16 && start.slice(0, 10) === end.slice(0, 10)) {
    return minutesOf(end.slice(11, 16)) - minutesOf(start.slice(11, 16));
  }
  const from = instantOf(start);
  const to = instantOf(end);
  return from === null || to === null ? undefined : Math.round((to - from) / 60_000);
}

function addSchedule(view: Writable, task: Facet, time: Facet | undefined): void {
  const start = time ? text(time.start) : undefined;
  const clock = time && time.allDay !== true && start && start.length >= 16 ? start : undefined;
  const day = time ? start?.slice(0, 10) : text(task.day);
  if (day) view.day = day;
  if (clock) view.time = clock.slice(11, 16);
  if (typeof task.duration !== 'number') return;
  if (!clock) {
    view.duration = task.duration;
    return;
  }
  const end = text(time?.end);
  const minutes = end ? minutesBetween(clock, end) : undefined;
  if (minutes !== undefined) view.duration = minutes;
}

function addLinks(view: Writable, links: Facet | undefined): void {
  const place = text(links?.place);
  const project = text(links?.project);
  const about = text(links?.about);
  const context = place ?? project;
  if (context) view.context = context;
  if (project) view.project = project;
  if (about) view.about = about;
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
  const view: Writable = {};
  for (const key of COMMON_KEYS)
    if (item[key] !== undefined) (view as Record<string, unknown>)[key] = item[key];
  view.id = item.id;
  view.type = 'todo';
  view.slug = keyOf(item.id);
  view.title = null;
  view.text = typeof item.title === 'string' ? item.title : '';
  view.done = typeof task.done === 'string' ? task.done : null;
  view.status = statusOf(task.status);
  const rank = text(task.rank);
  if (rank) view.rank = rank;
  addSchedule(view, task, facet(item, 'time'));
  addReminder(view, item);
  const deadline = text(task.deadline);
  if (deadline) view.deadline = deadline;
  const repeat = text(task.repeat);
  if (repeat) view.repeat = repeat;
  addLinks(view, links);
  view.people = peopleOf(links);
  const done = view as TodoView;
  views.set(item, done);
  return done;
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
