import {
  addMinutes,
  isValidDay,
  shortName,
  typeOfId,
  weekdayDate,
  type StoredRecord,
} from '../../records/index';
import { invalid, isPlainObject, stringArg, type OpContext } from '../../records/ops/index';
import {
  activityText,
  isProjectId,
  isTodoStatus,
  isValidKey,
  rankForNew,
  TIMED_TODO_MINUTES,
  toastText,
  whenText,
  type TodoFields,
  type TodoReminder,
} from '../model/index';
import { parseQuick } from '../quick-add/index';
import { createTodo } from './create-todo';
import {
  BAD_DAY,
  BAD_DURATION,
  BAD_TIME,
  CLOCK_TIME,
  defineTodoOp,
  isPositiveInteger,
  projectArg,
} from './todo-item';

// Adding a todo: a typed line read by quick add, over the defaults of the page it was typed on (its day, context
// or project), with explicit fields over both.

type Input = Record<string, unknown>;

interface LineInput {
  readonly input: Input;
  /** The line named a duration of its own ("for 45 min"), not the one every time gets. */
  readonly namedDuration: boolean;
}

/** The defaults with what the line says laid over them. */
function withLine(ctx: OpContext, text: string, defaults: Input): LineInput {
  const parsed = parseQuick(text, { today: ctx.today, state: ctx.state });
  const input: Input = { ...defaults, text: parsed.title };
  if (parsed.context !== undefined) input.context = parsed.context;
  const people = Array.isArray(defaults.people) ? (defaults.people as unknown[]) : [];
  input.people = [...new Set([...people, ...parsed.people])];
  for (const key of ['day', 'time', 'duration', 'reminder', 'deadline', 'repeat'] as const) {
    if (parsed[key] !== undefined) input[key] = parsed[key];
  }
  // "Call Alex fri" typed where the default is a time today: the line's day has no time.
  if (parsed.day !== undefined && parsed.time === undefined) delete input.time;
  return { input, namedDuration: parsed.chips.some((chip) => chip.kind === 'duration') };
}

function dayArg(value: unknown): string | undefined {
  if (value === undefined || value === null || value === '') return undefined;
  if (typeof value !== 'string' || !isValidDay(value)) throw invalid(BAD_DAY, 'day');
  return value;
}

function reminderArg(value: unknown): TodoReminder | undefined {
  if (!isPlainObject(value)) return undefined;
  if (typeof value.at === 'string') return { at: value.at };
  if (typeof value.offset === 'number') return { offset: value.offset };
  return undefined;
}

const stringOrUndefined = (value: unknown): string | undefined =>
  typeof value === 'string' && value !== '' ? value : undefined;

function reminderMoment(reminder: TodoReminder, day?: string, time?: string): string | undefined {
  if ('at' in reminder) return reminder.at;
  return day ? addMinutes(`${day}T${time ?? '09:00'}`, reminder.offset) : undefined;
}

function contextName(record: StoredRecord | undefined): string | undefined {
  if (!record) return undefined;
  const type = typeOfId(record.id);
  return type === 'project' || type === 'place' ? shortName(record) : undefined;
}

defineTodoOp({
  name: 'todo.add',
  label: 'Add todo',
  ids: ['id'],
  exec(ctx, args) {
    const id = stringArg(args, 'id') ?? '';
    if (typeOfId(id) !== 'item' || !/^[a-z]+:\S{1,200}$/.test(id)) throw invalid('Bad todo id');
    const defaults = isPlainObject(args.defaults) ? args.defaults : {};
    const fieldsArg = isPlainObject(args.fields) ? args.fields : {};
    const line = stringArg(args, 'text');
    const read = line !== undefined ? withLine(ctx, line, defaults) : undefined;
    const input: Input = { ...(read ? read.input : defaults), ...fieldsArg };
    const callDuration =
      fieldsArg.duration !== undefined ||
      read?.namedDuration === true ||
      defaults.duration !== undefined
        ? input.duration
        : undefined;

    const text = (typeof input.text === 'string' ? input.text : '').trim();
    if (text === '') throw invalid("A todo can't be empty", 'text');
    let day = dayArg(input.day);
    const status = input.status ?? 'todo';
    if (!isTodoStatus(status)) throw invalid('Bad status', 'status');
    const projectGiven = input.project !== undefined && input.project !== null;
    const project = projectGiven ? projectArg(ctx, input.project) : undefined;
    const time = stringOrUndefined(input.time);
    if (time !== undefined && !CLOCK_TIME.test(time)) throw invalid(BAD_TIME, 'time');
    const durationValue = input.duration ?? undefined;
    if (durationValue !== undefined && !isPositiveInteger(durationValue)) {
      throw invalid(BAD_DURATION, 'duration');
    }

    if (time !== undefined && day === undefined) day = ctx.today;
    const duration = durationValue ?? (time !== undefined ? TIMED_TODO_MINUTES : undefined);
    const contextGiven = stringOrUndefined(input.context);
    const context = contextGiven ? (ctx.resolve(contextGiven)?.id ?? contextGiven) : project;
    if (
      fieldsArg.project !== undefined &&
      fieldsArg.project !== null &&
      isProjectId(context) &&
      context !== project
    ) {
      throw invalid(
        'A todo has one project, and its context names another one. Pick one of them.',
        'project',
      );
    }
    const done = status === 'done' ? ctx.now : null;
    const rank =
      typeof input.rank === 'string' && isValidKey(input.rank) ? input.rank : rankForNew(ctx.state);
    const reminder = reminderArg(input.reminder);
    const deadline = stringOrUndefined(input.deadline);
    const people = Array.isArray(input.people)
      ? input.people.filter((person): person is string => typeof person === 'string')
      : [];
    const fields: TodoFields & { text: string } = {
      text,
      status,
      done,
      rank,
      ...(day !== undefined ? { day } : {}),
      ...(time !== undefined ? { time } : {}),
      ...(duration !== undefined ? { duration } : {}),
      ...(reminder ? { reminder } : {}),
      ...(deadline ? { deadline } : {}),
      ...(stringOrUndefined(input.repeat) ? { repeat: stringOrUndefined(input.repeat) } : {}),
      ...(context ? { context } : {}),
      ...(project ? { project } : {}),
      ...(people.length > 0 ? { people } : {}),
      ...(stringOrUndefined(input.about) ? { about: stringOrUndefined(input.about) } : {}),
    };
    const notes = typeof input.notes === 'string' ? input.notes : undefined;
    createTodo(ctx, id, fields, notes);

    ctx.log('created', id, `Added ${activityText(text)}`);
    const name = toastText(text);
    const parts = [`Added ${name}`];
    const where = contextName(context ? ctx.get(context) : undefined);
    if (where) parts.push(where);
    if (day !== undefined || !context) {
      const shown = isPositiveInteger(callDuration) ? callDuration : undefined;
      parts.push(whenText(day, time, ctx.today, shown));
    }
    if (deadline && deadline !== day) parts.push(`due ${whenText(deadline, undefined, ctx.today)}`);
    const moment = reminder ? reminderMoment(reminder, day, time) : undefined;
    if (moment) {
      const clock = moment.slice(11, 16);
      parts.push(
        moment.slice(0, 10) === day
          ? `reminder ${clock}`
          : `reminder ${weekdayDate(moment.slice(0, 10), ctx.today)} ${clock}`,
      );
    }
    return { toast: { text: parts.join(' · '), undo: true, name } };
  },
});
