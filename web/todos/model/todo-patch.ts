import { addMinutes, forbidden, instantOf, type StoredRecord } from '../../records/index';
import { isPlaceId, isProjectId } from './contexts';
import { todoView, type TodoReminder, type TodoStatus, type TodoView } from './view';

// Translates changes of view fields back into the item's facets. Null clears a field; a field left out keeps its
// value. The result is a record patch: a facet set to undefined is removed.

export interface TodoFields {
  readonly text?: string;
  readonly status?: TodoStatus;
  readonly done?: string | null;
  readonly rank?: string | null;
  readonly day?: string | null;
  readonly time?: string | null;
  readonly duration?: number | null;
  readonly reminder?: TodoReminder | null;
  readonly fired?: string | null;
  readonly snoozed?: string | null;
  readonly accept?: boolean | null;
  readonly deadline?: string | null;
  readonly repeat?: string | null;
  readonly context?: string | null;
  readonly project?: string | null;
  readonly people?: readonly string[] | null;
  readonly about?: string | null;
}

export const EXTERNAL_EVENT_SCHEDULE = 'This event comes from Google Calendar. Change it there.';
export const TIMED_TODO_MINUTES = 30;

type Facet = Readonly<Record<string, unknown>>;

const given = (fields: TodoFields, ...keys: (keyof TodoFields)[]): boolean =>
  keys.some((key) => fields[key] !== undefined);

function facet(record: StoredRecord, key: string): Facet | undefined {
  const value = record[key];
  return typeof value === 'object' && value !== null && !Array.isArray(value)
    ? (value as Facet)
    : undefined;
}

/** A plain object without the keys whose value is undefined. */
function compact(entries: Readonly<Record<string, unknown>>): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(entries)) if (value !== undefined) out[key] = value;
  return out;
}

/** The view with the fields laid over it; null becomes absent. */
interface Merged {
  readonly text: string;
  readonly status: TodoStatus;
  readonly done?: string;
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

function merge(view: TodoView, fields: TodoFields): Merged {
  const pick = <K extends keyof TodoFields & keyof TodoView>(key: K) => {
    const value = fields[key] === undefined ? view[key] : fields[key];
    return value === null ? undefined : value;
  };
  return {
    text: fields.text ?? view.text,
    status: fields.status ?? view.status,
    done: pick('done') ?? undefined,
    rank: pick('rank'),
    day: pick('day'),
    time: pick('time'),
    duration: pick('duration'),
    reminder: pick('reminder'),
    fired: pick('fired'),
    snoozed: pick('snoozed'),
    accept: pick('accept'),
    deadline: pick('deadline'),
    repeat: pick('repeat'),
    context: pick('context'),
    project: pick('project'),
    people: pick('people') ?? [],
    about: pick('about'),
  };
}

function eventMinutes(time: Facet | undefined): number | undefined {
  const start = typeof time?.start === 'string' ? instantOf(time.start) : null;
  const end = typeof time?.end === 'string' ? instantOf(time.end) : null;
  return start === null || end === null ? undefined : Math.round((end - start) / 60_000);
}

function taskOf(
  item: StoredRecord,
  next: Merged,
  scheduleTouched: boolean,
): Record<string, unknown> {
  const previousDay = facet(item, 'task')?.day;
  return compact({
    status: next.done
      ? 'done'
      : next.status === 'doing' || next.status === 'waiting'
        ? next.status
        : 'todo',
    done: next.done ?? null,
    rank: next.rank,
    day: scheduleTouched ? (next.time ? undefined : next.day) : previousDay,
    deadline: next.deadline,
    repeat: next.repeat,
    duration: next.duration,
  });
}

function timeOf(item: StoredRecord, next: Merged): Record<string, unknown> | undefined {
  if (!next.day || !next.time) return undefined;
  const previous = facet(item, 'time');
  const start = `${next.day}T${next.time}:00`;
  const minutes = next.duration ?? eventMinutes(previous) ?? TIMED_TODO_MINUTES;
  return {
    ...(previous ?? { source: 'orbo' }),
    start,
    end: addMinutes(start, minutes),
    allDay: false,
  };
}

function remindersOf(item: StoredRecord, next: Merged): readonly unknown[] | undefined {
  const list = Array.isArray(item.reminders) ? (item.reminders as readonly unknown[]) : [];
  const [first, ...rest] = list;
  const previous: Facet =
    typeof first === 'object' && first !== null && !Array.isArray(first) ? (first as Facet) : {};
  const entries = [...rest];
  if (next.reminder) {
    const moment =
      'at' in next.reminder
        ? { at: next.reminder.at }
        : {
            offset: next.reminder.offset,
            ...(typeof previous.offset === 'number' && previous.from !== undefined
              ? { from: previous.from }
              : {}),
          };
    entries.unshift(
      compact({
        ...moment,
        key: typeof previous.key === 'string' && previous.key ? previous.key : 'r1',
        label: previous.label,
        by: previous.by,
        fired: next.fired,
        snoozed: next.snoozed,
        accept: next.accept,
      }),
    );
  }
  return entries.length > 0 ? entries : undefined;
}

function linksOf(item: StoredRecord, next: Merged): Record<string, unknown> | undefined {
  const previous = facet(item, 'links');
  // A position inside a recording belongs to the subject; it stays while the subject does.
  const aboutAt =
    next.about !== undefined && next.about === previous?.about ? previous.aboutAt : undefined;
  const links = compact({
    people: next.people.length > 0 ? next.people : undefined,
    project: isProjectId(next.context) ? next.context : next.project,
    place: isPlaceId(next.context) ? next.context : undefined,
    about: next.about,
    aboutAt,
  });
  return Object.keys(links).length > 0 ? links : undefined;
}

/** The record patch that gives the item the view fields. */
export function todoPatch(item: StoredRecord, fields: TodoFields): Record<string, unknown> {
  const next = merge(todoView(item), fields);
  const patch: Record<string, unknown> = {};
  const scheduleTouched = given(fields, 'day', 'time', 'duration');
  if (fields.text !== undefined) patch.title = fields.text;
  const time = facet(item, 'time');
  if (scheduleTouched && time && time.source !== 'orbo') throw forbidden(EXTERNAL_EVENT_SCHEDULE);
  if (scheduleTouched || given(fields, 'status', 'done', 'rank', 'deadline', 'repeat')) {
    patch.task = taskOf(item, next, scheduleTouched);
  }
  if (scheduleTouched) patch.time = timeOf(item, next);
  if (given(fields, 'reminder', 'fired', 'snoozed', 'accept')) {
    patch.reminders = remindersOf(item, next);
  }
  if (given(fields, 'context', 'project', 'people', 'about')) patch.links = linksOf(item, next);
  return patch;
}
