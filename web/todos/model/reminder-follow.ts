import { addMinutes, daysBetween, instantOf, minutesOf, weekdayDate } from '../../records/index';
import { dayWord } from './texts';
import type { TodoFields } from './todo-patch';
import type { TodoView } from './view';

// When a todo is planned again its reminder moves with it, so that it still fires the same time before the todo.
// A reminder that would now lie in the past is removed rather than left to fire late.

export type FollowResult = 'none' | 'removed' | 'stays' | 'kept' | 'moved';

export interface Schedule {
  readonly day?: string | null;
  readonly time?: string | null;
}

export interface ReminderFollow {
  readonly result: FollowResult;
  /** View fields for `todoPatch`. */
  readonly patch: TodoFields;
  /** The moment the reminder fires after the change. */
  readonly at?: string;
  /** The tail of the toast. */
  readonly suffix: string;
  /** What the When picker previews. */
  readonly line: string;
}

/** A relative reminder of a todo without a time counts from 09:00 of its day. */
const DAY_START = '09:00';
const CLEARED: TodoFields = { reminder: null, fired: null, snoozed: null };

function removed(): ReminderFollow {
  return {
    result: 'removed',
    patch: CLEARED,
    suffix: ' · reminder removed',
    line: 'Reminder will be removed',
  };
}

const clock = (at: string): string => at.slice(11, 16);
const sameMoment = (a: string, b: string): boolean => instantOf(a) === instantOf(b);
const notLaterThan = (at: string, now: string): boolean =>
  (instantOf(at) ?? 0) <= (instantOf(now) ?? 0);

function landed(
  result: 'kept' | 'moved',
  at: string,
  day: string,
  today: string,
  patch: TodoFields,
): ReminderFollow {
  const atDay = at.slice(0, 10);
  return {
    result,
    patch,
    at,
    suffix:
      atDay === day
        ? ` · reminder ${clock(at)}`
        : ` · reminder ${weekdayDate(atDay, today)} ${clock(at)}`,
    line: `Reminder moves to ${dayWord(atDay, today)} ${clock(at)}`,
  };
}

export function reminderFollow(view: TodoView, next: Schedule, now: string): ReminderFollow {
  const reminder = view.reminder;
  const today = now.slice(0, 10);
  if (!reminder) return { result: 'none', patch: {}, suffix: '', line: '' };
  const day = next.day ?? undefined;
  const time = next.time ?? undefined;

  if ('offset' in reminder) {
    if (!day) return removed();
    const at = addMinutes(`${day}T${time ?? DAY_START}`, reminder.offset);
    const before = view.day
      ? addMinutes(`${view.day}T${view.time ?? DAY_START}`, reminder.offset)
      : undefined;
    if (before !== undefined && sameMoment(at, before)) return landed('kept', at, day, today, {});
    if (notLaterThan(at, now)) return removed();
    return landed('moved', at, day, today, { fired: null, snoozed: null });
  }

  const onDay = reminder.at.slice(0, 10);
  if (!day || !view.day || onDay !== view.day) {
    const stays = `${weekdayDate(onDay, today)} ${clock(reminder.at)}`;
    return {
      result: 'stays',
      patch: {},
      at: reminder.at,
      suffix: ` · reminder stays ${stays}`,
      line: `Reminder stays ${stays}`,
    };
  }
  const shift =
    daysBetween(view.day, day) * 1440 +
    (view.time && time ? minutesOf(time) - minutesOf(view.time) : 0);
  const at = addMinutes(reminder.at, shift);
  if (shift === 0) return landed('kept', at, day, today, {});
  if (notLaterThan(at, now)) return removed();
  return landed('moved', at, day, today, { reminder: { at }, fired: null, snoozed: null });
}
