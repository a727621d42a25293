import type { TodoReminder, TodoView } from '../model/index';

// What the When picker edits: a todo's day, time, duration, reminder and repeat, all at once.

export type WhenMode = 'when' | 'reminder';

export interface WhenValue {
  readonly day?: string;
  readonly time?: string;
  readonly duration?: number;
  readonly reminder?: TodoReminder;
  readonly repeat?: string;
}

export const DEFAULT_DURATION = 30;

const REPEAT_LABELS: Readonly<Record<string, string>> = {
  daily: 'Every day',
  weekly: 'Every week',
  monthly: 'Every month',
  yearly: 'Every year',
};

/** "Every day" … for a repeat rule; "Never" without one. */
export function repeatLabel(repeat: string | undefined): string {
  if (!repeat) return 'Never';
  return REPEAT_LABELS[repeat] ?? repeat;
}

/** "<n> min" below an hour, else "<h> h" with a decimal comma when not whole (1,5 h). */
export function durationLabel(minutes: number): string {
  if (minutes < 60) return `${minutes} min`;
  const hours = Math.round((minutes / 60) * 10) / 10;
  return `${String(hours).replace('.', ',')} h`;
}

/**
 * What a change reports: the time and duration only go with a day, and values that are not there are left out,
 * so a listener can pass the result straight to `applySchedule`.
 */
export function reportOf(value: WhenValue): WhenValue {
  const day = value.day;
  return {
    ...(day ? { day } : {}),
    ...(day && value.time ? { time: value.time } : {}),
    ...(day && value.time && value.duration !== undefined ? { duration: value.duration } : {}),
    ...(value.reminder ? { reminder: value.reminder } : {}),
    ...(value.repeat ? { repeat: value.repeat } : {}),
  };
}

/** The schedule of a todo as the picker edits it. */
export function valueOfTodo(todo: TodoView): WhenValue {
  return {
    ...(todo.day ? { day: todo.day } : {}),
    ...(todo.time ? { time: todo.time } : {}),
    ...(todo.duration !== undefined ? { duration: todo.duration } : {}),
    ...(todo.reminder ? { reminder: todo.reminder } : {}),
    ...(todo.repeat ? { repeat: todo.repeat } : {}),
  };
}
