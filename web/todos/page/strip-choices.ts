import { dayTimeLabel } from '../../records/index';
import type { MenuItem } from '../../runtime/index';
import { applySchedule, type ScheduleCall, type TodoReminder, type TodoView } from '../model/index';
import { reminderChoiceRows, reminderMomentText, withReminderChoice } from '../when/reminder-group';
import { repeatLabel, valueOfTodo } from '../when/when-value';
import type { PlanPreset } from '../sheet/plan-presets';

// The reminder and repeat buttons of an expanded row, and what its When button reads. A choice changes only its
// own part of the todo's schedule; the calls come from `applySchedule`, as the When picker's do.

export const REPEAT_RULES = ['daily', 'weekly', 'monthly', 'yearly'] as const;

/** The day and time when the todo's day is none of the presets beside the button; "When…" otherwise. */
export function whenButtonText(
  view: TodoView,
  presets: readonly PlanPreset[],
  today: string,
): string {
  const day = view.day;
  if (!day || presets.some((preset) => preset.day === day)) return 'When…';
  return dayTimeLabel(day, view.time, today);
}

/** When the reminder fires, or just "Reminder" when there is none. */
export function reminderButtonText(view: TodoView, today: string): string {
  return view.reminder ? reminderMomentText(valueOfTodo(view), today) : 'Reminder';
}

function withReminder(view: TodoView, reminder: TodoReminder | null): ScheduleCall[] {
  return applySchedule(view, { ...valueOfTodo(view), reminder });
}

/**
 * The todo reminder choices the todo can take (those counting from its day only when it has one), the current one
 * checked, and "No reminder" when it has one. `custom` asks for a moment of the user's own.
 */
export function reminderMenu(
  view: TodoView,
  now: string,
  apply: (calls: ScheduleCall[]) => void,
  custom: () => void,
): MenuItem[] {
  const value = valueOfTodo(view);
  const items: MenuItem[] = reminderChoiceRows(value)
    .filter((row) => !row.disabled)
    .map(({ option, checked }) => ({
      id: `reminder-${option.key}`,
      label: option.label,
      checked,
      run: () => {
        if (option.key === 'custom') return custom();
        const next = withReminderChoice(value, option.key, now);
        if (next?.reminder) apply(withReminder(view, next.reminder));
      },
    }));
  if (view.reminder) {
    items.push({
      id: 'reminder-none',
      label: 'No reminder',
      run: () => apply(withReminder(view, null)),
    });
  }
  return items;
}

/** "Never" and the four repeat rules, the current one checked. */
export function repeatMenu(view: TodoView, apply: (calls: ScheduleCall[]) => void): MenuItem[] {
  return [null, ...REPEAT_RULES].map((rule) => ({
    id: `repeat-${rule ?? 'never'}`,
    label: repeatLabel(rule ?? undefined),
    checked: (view.repeat ?? null) === rule,
    run: () => apply(applySchedule(view, { ...valueOfTodo(view), repeat: rule })),
  }));
}
