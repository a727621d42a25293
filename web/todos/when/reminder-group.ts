import { addMinutes, weekdayDate } from '../../records/index';
import { DAY_START } from '../reminders/moments';
import {
  currentReminderChoice,
  TODO_REMINDER_OPTIONS,
  todoReminderOf,
  type TodoReminderOption,
} from '../reminders/choices';
import type { WhenValue } from './when-value';

// The reminder group of the When picker: the moment the value's reminder names and the todo reminder choices,
// the relative ones only for a value with a day.

export const NEEDS_A_DAY = 'Needs a day';

export interface ReminderChoiceRow {
  readonly option: TodoReminderOption;
  readonly disabled: boolean;
  readonly checked: boolean;
}

/** When the value's reminder fires: "Fri 18. 12. 09:45"; "Needs a day" for a relative one without a day. */
export function reminderMomentText(value: WhenValue, today: string): string {
  const reminder = value.reminder;
  if (!reminder) return 'None';
  const at =
    'at' in reminder
      ? reminder.at
      : value.day
        ? addMinutes(`${value.day}T${value.time ?? DAY_START}`, reminder.offset)
        : undefined;
  return at ? `${weekdayDate(at.slice(0, 10), today)} ${at.slice(11, 16)}` : NEEDS_A_DAY;
}

export function reminderChoiceRows(value: WhenValue): ReminderChoiceRow[] {
  const current = currentReminderChoice(value.reminder);
  return TODO_REMINDER_OPTIONS.map((option) => ({
    option,
    disabled: option.needsDay && !value.day,
    checked: current === option.key,
  }));
}

/** The value with the choice's reminder; null for "Custom…" and for a choice the value cannot take. */
export function withReminderChoice(value: WhenValue, key: string, now: string): WhenValue | null {
  const reminder = todoReminderOf(key, now, value.day);
  return reminder ? { ...value, reminder } : null;
}
