import {
  addMinutes,
  dayTimeLabel,
  descriptorOf,
  isColour,
  projectColour,
  recordById,
  routeOf,
  shortName,
  typeOfId,
  weekdayDate,
  type Colour,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { effectiveStatus, statusLabel, type TodoView } from '../model/index';

// What one todo row shows, read from the todo's view and the records it names. Every list of todos (the todos
// page, the section on project and place pages, the calendar's and the palette's lists) draws its rows from this.

/** How long a row shows the tick of a todo being completed, while the change is applied. */
export const CHECK_HOLD_MS = 600;

export interface ContextChip {
  readonly id: string;
  readonly label: string;
  readonly href: string;
  /** The colour square of a place or project; without one the type's icon stands in. */
  readonly colour?: Colour;
  readonly icon?: string;
}

export interface ReminderBell {
  /** "HH:MM" on the todo's day (or today without a day), else the weekday date and the time. */
  readonly label: string;
  /** It went off today and the todo is still open. */
  readonly firedToday: boolean;
}

export interface RowFacts {
  readonly id: string;
  readonly text: string;
  readonly done: boolean;
  /** "Doing" or "Waiting"; nothing for an open or done todo. */
  readonly statusChip?: string;
  readonly context?: ContextChip;
  /** The day and time label; nothing for a todo without a day. */
  readonly when?: string;
  /** Open, and its day (else its deadline) lies before today. */
  readonly overdue: boolean;
  readonly bell?: ReminderBell;
  /** The deadline's weekday date. */
  readonly deadline?: string;
  /** A reminder someone else proposed that waits to be accepted. */
  readonly awaitsAccept: boolean;
  readonly hasNote: boolean;
}

/** The day (else the deadline) that decides where an open todo belongs in time. */
export const whenOf = (view: Pick<TodoView, 'day' | 'deadline'>): string | undefined =>
  view.day ?? view.deadline;

/** The moment a todo's reminder fires: an absolute one as it is, a relative one from the todo's start (09:00 for a
 *  day without a time); a relative reminder of a todo without a day has no moment. */
export function reminderMoment(view: TodoView): string | undefined {
  const reminder = view.reminder;
  if (!reminder) return undefined;
  if ('at' in reminder) return reminder.at.slice(0, 16);
  if (!view.day) return undefined;
  return addMinutes(`${view.day}T${view.time ?? '09:00'}`, reminder.offset).slice(0, 16);
}

function contextChip(
  record: StoredRecord | undefined,
  href: string | undefined,
): ContextChip | undefined {
  if (!record || href === undefined) return undefined;
  const type = typeOfId(record.id);
  const colour =
    type === 'project' ? projectColour(record) : isColour(record.color) ? record.color : undefined;
  const icon = colour ? undefined : descriptorOf(record.type)?.icon;
  return {
    id: record.id,
    label: shortName(record),
    href,
    ...(colour ? { colour } : {}),
    ...(icon ? { icon } : {}),
  };
}

function bellOf(view: TodoView, today: string, open: boolean): ReminderBell | undefined {
  const moment = reminderMoment(view);
  if (moment === undefined) return undefined;
  const day = moment.slice(0, 10);
  const time = moment.slice(11, 16);
  const label = day === (view.day ?? today) ? time : `${weekdayDate(day, today)} ${time}`;
  return { label, firedToday: open && view.fired?.slice(0, 10) === today };
}

interface Remembered {
  readonly item: StoredRecord | undefined;
  readonly context: StoredRecord | undefined;
  readonly href: string | undefined;
  readonly today: string;
  readonly facts: RowFacts;
}

// A todo's view keeps its identity while its item is unchanged, so the facts of a row are remembered per view and
// handed back as the same object while what else they read is unchanged too: a change to one todo then updates
// its own row, not every row of a long list.
const remembered = new WeakMap<TodoView, Remembered>();

export function rowFacts(view: TodoView, state: WorkspaceState, today: string): RowFacts {
  const item = recordById(state, view.id);
  const context = view.context ? recordById(state, view.context) : undefined;
  const href = context ? routeOf(context, state) : undefined;
  const last = remembered.get(view);
  if (
    last &&
    last.item === item &&
    last.context === context &&
    last.href === href &&
    last.today === today
  )
    return last.facts;
  const facts = factsOf(view, item, contextChip(context, href), today);
  remembered.set(view, { item, context, href, today, facts });
  return facts;
}

function factsOf(
  view: TodoView,
  item: StoredRecord | undefined,
  context: ContextChip | undefined,
  today: string,
): RowFacts {
  const status = effectiveStatus(view);
  const done = status === 'done';
  const when = whenOf(view);
  const bell = bellOf(view, today, !done);
  return {
    id: view.id,
    text: view.text,
    done,
    ...(status === 'doing' || status === 'waiting' ? { statusChip: statusLabel(status) } : {}),
    ...(context ? { context } : {}),
    ...(view.day ? { when: dayTimeLabel(view.day, view.time, today) } : {}),
    overdue: !done && view.archived == null && when !== undefined && when < today,
    ...(bell ? { bell } : {}),
    ...(view.deadline ? { deadline: weekdayDate(view.deadline, today) } : {}),
    awaitsAccept: view.accept === false,
    hasNote: typeof item?.body === 'object' && item.body !== null,
  };
}
