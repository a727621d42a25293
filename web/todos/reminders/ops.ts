import { type ReminderEntry, type StoredRecord } from '../../records/index';
import {
  defineOp,
  invalid,
  isPlainObject,
  notFound,
  OWNER_ROLES,
  stringArg,
  type OpContext,
  type OpDefinition,
  type OpArgs,
} from '../../records/ops/index';
import { mustTodo, patchTodo } from '../ops/todo-item';
import { canCarryReminders, isHandled, momentOf, remindersOf } from './entry';
import { reminderMoment } from './moments';
import { LABEL_LENGTH, reminderLabel, whenOf } from './texts';

// The reminder operations. Importing this module registers them with the operation engine; the application loads it
// beside the todo operations.

export const RECORD_NOT_FOUND = 'Record not found';
export const NO_REMINDERS_HERE = "Reminders don't go on this";
export const REMINDER_NOT_FOUND = 'Reminder not found';
export const NEEDS_A_KEY = 'A reminder needs a key';
export const PICK_WHEN = 'Pick when';
export const REMINDER_EXISTS = 'That reminder exists already';
export const BAD_REMINDER = 'Bad reminder';

interface Owner {
  readonly record: StoredRecord;
  readonly entries: readonly ReminderEntry[];
}

function mustOwner(ctx: OpContext, args: OpArgs): Owner {
  const record = ctx.get(stringArg(args, 'id') ?? '');
  if (!record) throw notFound(RECORD_NOT_FOUND);
  if (!canCarryReminders(record)) throw invalid(NO_REMINDERS_HERE, 'id');
  return { record, entries: remindersOf(record) };
}

function mustEntry(owner: Owner, args: OpArgs): { entry: ReminderEntry; index: number } {
  const key = stringArg(args, 'key');
  const index = owner.entries.findIndex((entry) => entry.key === key);
  const entry = owner.entries[index];
  if (!entry) throw notFound(REMINDER_NOT_FOUND, 'key');
  return { entry, index };
}

/** A moment argument: absent is `fallback`, anything but a date-time is refused. */
function momentArg(args: OpArgs, name: string, fallback?: string): string {
  const value = args[name];
  if (value === undefined && fallback !== undefined) return fallback;
  const moment = momentOf(value);
  if (moment === null) throw invalid(PICK_WHEN, name);
  return moment;
}

/** The list with one entry replaced; undefined values remove their keys. */
function withEntry(
  entries: readonly ReminderEntry[],
  index: number,
  fields: Readonly<Record<string, unknown>>,
): ReminderEntry[] {
  return entries.map((entry, at) => {
    if (at !== index) return entry;
    const next: Record<string, unknown> = { ...entry };
    for (const [key, value] of Object.entries(fields)) {
      if (value === undefined) delete next[key];
      else next[key] = value;
    }
    return next as ReminderEntry;
  });
}

const listOrNone = (entries: readonly ReminderEntry[]): readonly ReminderEntry[] | undefined =>
  entries.length > 0 ? entries : undefined;

/** The moment fields of a new entry: exactly one valid `at` or finite `offset` (with its `from`). */
function momentFields(entry: Readonly<Record<string, unknown>>): Record<string, unknown> {
  const hasAt = entry.at !== undefined;
  const hasOffset = entry.offset !== undefined;
  if (hasAt === hasOffset) throw invalid(PICK_WHEN, 'entry');
  if (hasAt) {
    const at = momentOf(entry.at);
    if (at === null) throw invalid(PICK_WHEN, 'entry');
    return { at };
  }
  const { offset, from } = entry;
  if (typeof offset !== 'number' || !Number.isFinite(offset)) throw invalid(PICK_WHEN, 'entry');
  if (from !== undefined && from !== 'time' && from !== 'deadline')
    throw invalid(PICK_WHEN, 'entry');
  return { offset, ...(from !== undefined ? { from } : {}) };
}

function labelOf(value: unknown): string | undefined {
  if (typeof value !== 'string') return undefined;
  const label = Array.from(value.trim()).slice(0, LABEL_LENGTH).join('').trim();
  return label === '' ? undefined : label;
}

type ReminderOpDefinition = Omit<OpDefinition, 'mode' | 'undoable' | 'roles'>;

function defineReminderOp(definition: ReminderOpDefinition): OpDefinition {
  return defineOp({ mode: 'offline', undoable: true, roles: OWNER_ROLES, ...definition });
}

defineReminderOp({
  name: 'reminder.add',
  label: 'Remind',
  // An event's reminder is changed by taking the old one off and adding the new one as one step.
  bulk: true,
  exec(ctx, args) {
    const owner = mustOwner(ctx, args);
    const key = stringArg(args, 'key');
    if (!key) throw invalid(NEEDS_A_KEY, 'key');
    const given = args.entry;
    if (!isPlainObject(given)) throw invalid(PICK_WHEN, 'entry');
    const moment = momentFields(given);
    if (owner.entries.some((entry) => entry.key === key)) throw invalid(REMINDER_EXISTS, 'key');
    const label = labelOf(given.label);
    const entry: ReminderEntry = { key, ...moment, ...(label !== undefined ? { label } : {}) };
    const record = ctx.patch(owner.record.id, { reminders: [...owner.entries, entry] });
    ctx.log('reminder', record.id, 'Added a reminder');
    const at = reminderMoment(record, entry);
    const when = at === null ? '' : ` · ${whenOf(at, ctx.today)}`;
    return {
      toast: { text: `Added a reminder${when} · ${reminderLabel(record, entry)}`, undo: true },
    };
  },
});

defineReminderOp({
  name: 'reminder.remove',
  label: 'Remove reminder',
  bulk: true,
  exec(ctx, args) {
    const owner = mustOwner(ctx, args);
    const { index } = mustEntry(owner, args);
    const rest = owner.entries.filter((_, at) => at !== index);
    ctx.patch(owner.record.id, { reminders: listOrNone(rest) });
    ctx.log('reminder', owner.record.id, 'Removed a reminder');
    return { toast: { text: 'Removed the reminder', undo: true } };
  },
});

defineReminderOp({
  name: 'reminder.snooze',
  label: 'Snooze',
  exec(ctx, args) {
    const owner = mustOwner(ctx, args);
    const { index } = mustEntry(owner, args);
    const until = momentArg(args, 'until');
    ctx.patch(owner.record.id, { reminders: withEntry(owner.entries, index, { snoozed: until }) });
    const text = `Snoozed until ${whenOf(until, ctx.today)}`;
    ctx.log('snoozed', owner.record.id, text);
    return { toast: { text, undo: true } };
  },
});

/** The owner's task is done. Archived owners still record a firing; the engine never asks for one. */
function taskDone(record: StoredRecord): boolean {
  const task = record.task;
  if (!isPlainObject(task)) return false;
  return task.status === 'done' || (typeof task.done === 'string' && task.done !== '');
}

defineOp({
  name: 'reminder.fire',
  label: 'Reminder',
  mode: 'offline',
  undoable: false,
  roles: ['rule'],
  exec(ctx, args) {
    const owner = mustOwner(ctx, args);
    const { entry, index } = mustEntry(owner, args);
    const at = momentArg(args, 'at', ctx.now);
    if (taskDone(owner.record) || isHandled(entry) || entry.accept === false) return undefined;
    const reminders = withEntry(owner.entries, index, { snoozed: undefined, fired: at });
    ctx.patch(owner.record.id, { reminders }, { stamp: false });
    ctx.log('fired', owner.record.id, `Reminder fired at ${at.slice(11, 16)}`);
    return undefined;
  },
});

defineReminderOp({
  name: 'reminder.handle',
  label: 'Done',
  exec(ctx, args) {
    const owner = mustOwner(ctx, args);
    const { entry, index } = mustEntry(owner, args);
    const at = momentArg(args, 'at', ctx.now);
    if (isHandled(entry)) return undefined;
    const record = ctx.patch(owner.record.id, {
      reminders: withEntry(owner.entries, index, { handled: at }),
    });
    ctx.log('reminder', record.id, 'Handled a reminder');
    return { toast: { text: `Done · ${reminderLabel(record, entry)}`, undo: true } };
  },
});

defineReminderOp({
  name: 'reminder.accept',
  label: 'Accept',
  exec(ctx, args) {
    const owner = mustOwner(ctx, args);
    if (!owner.entries.some((entry) => entry.accept === false)) return undefined;
    const reminders = owner.entries.map((entry) => {
      const next: Record<string, unknown> = { ...entry };
      delete next.accept;
      return next as ReminderEntry;
    });
    ctx.patch(owner.record.id, { reminders });
    ctx.log('accepted', owner.record.id, 'Accepted the reminder');
    return undefined;
  },
});

defineReminderOp({
  name: 'todo.remind',
  label: 'Remind',
  exec(ctx, args) {
    const todo = mustTodo(ctx, args);
    const given = args.reminder;
    if (given === null || given === undefined) {
      if (!todo.view.reminder) return undefined;
      patchTodo(ctx, todo, { reminder: null, fired: null, snoozed: null, accept: null });
      ctx.log('reminder', todo.item.id, 'Removed the reminder');
      return undefined;
    }
    const reminder = isPlainObject(given) ? todoReminderArg(given) : null;
    if (reminder === null) throw invalid(BAD_REMINDER, 'reminder');
    patchTodo(ctx, todo, { reminder, fired: null, snoozed: null, accept: null });
    ctx.log('reminder', todo.item.id, 'Set a reminder');
    return undefined;
  },
});

function todoReminderArg(
  given: Readonly<Record<string, unknown>>,
): { at: string } | { offset: number } | null {
  if (given.at !== undefined) {
    const at = momentOf(given.at);
    return at === null ? null : { at };
  }
  const offset = given.offset;
  return typeof offset === 'number' && Number.isFinite(offset) ? { offset } : null;
}
