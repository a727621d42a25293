import {
  addDays,
  addMinutes,
  minutesOf,
  mondayOf,
  weekdayDate,
  weekdayOf,
} from '../../records/index';
import { DAY_START } from './moments';

// The moments offered wherever a reminder is put off or added. `now` is a wall-clock date-time of the workspace zone.

export const SNOOZE_KEYS = ['tomorrow', 'next-week', '1h', 'evening'] as const;
export type SnoozeKey = (typeof SNOOZE_KEYS)[number] | '3h';

export const SNOOZE_LABELS: Readonly<Record<(typeof SNOOZE_KEYS)[number], string>> = {
  tomorrow: 'Tomorrow 09:00',
  'next-week': 'Next week',
  '1h': 'In 1 hour',
  evening: 'This evening',
};

const EVENING = '18:00';
const at = (day: string, time: string): string => `${day}T${time}:00`;
const dayOfNow = (now: string): string => now.slice(0, 10);
const seconds = (now: string): string => (now.length === 16 ? `${now}:00` : now.slice(0, 19));

/** The moment a snooze choice names at `now`; null for a key it does not know. */
export function snoozeMoment(key: string, now: string): string | null {
  const today = dayOfNow(now);
  switch (key) {
    case 'tomorrow':
      return at(addDays(today, 1), DAY_START);
    case 'next-week':
      return at(addDays(mondayOf(today), 7), DAY_START);
    case '1h':
      return addMinutes(seconds(now), 60);
    case '3h':
      return addMinutes(seconds(now), 180);
    case 'evening':
      return now.slice(11, 16) < EVENING ? at(today, EVENING) : at(addDays(today, 1), EVENING);
    default:
      return null;
  }
}

/** Snoozing to a picked day: 09:00 of it (of today for an earlier day), or 09:00 tomorrow once that has passed. */
export function snoozeToDay(day: string, now: string): string {
  const today = dayOfNow(now);
  const moment = at(day < today ? today : day, DAY_START);
  return moment <= seconds(now) ? at(addDays(today, 1), DAY_START) : moment;
}

export interface ReminderPreset {
  readonly label: string;
  /** The weekday date of its day. */
  readonly date: string;
  readonly at: string;
}

/** "Today 18:00" is offered only while there is time left to think about it. */
const LAST_CALL_FOR_TODAY = minutesOf('17:30');

/** The presets of the add-reminder list at `now`. */
export function addReminderPresets(now: string): readonly ReminderPreset[] {
  const today = dayOfNow(now);
  const tomorrow = addDays(today, 1);
  // The next Monday strictly after today: a week ahead when today is a Monday.
  const monday = addDays(today, 7 - ((weekdayOf(today) + 6) % 7));
  const presets: ReminderPreset[] = [];
  if (minutesOf(now.slice(11, 16)) < LAST_CALL_FOR_TODAY) {
    presets.push({ label: 'Today 18:00', date: weekdayDate(today, today), at: at(today, EVENING) });
  }
  presets.push(
    { label: 'Tomorrow 09:00', date: weekdayDate(tomorrow, today), at: at(tomorrow, DAY_START) },
    { label: 'Next Monday 09:00', date: weekdayDate(monday, today), at: at(monday, DAY_START) },
  );
  return presets;
}

export type TodoReminderChoice = 'start' | '15m' | '1h' | 'evening' | 'tomorrow9' | 'custom';

export interface TodoReminderOption {
  readonly key: Exclude<TodoReminderChoice, 'custom'> | 'custom';
  readonly label: string;
  /** Counts from the todo's day: offered only when it has one. */
  readonly needsDay: boolean;
}

export const TODO_REMINDER_OPTIONS: readonly TodoReminderOption[] = [
  { key: 'start', label: 'At start', needsDay: true },
  { key: '15m', label: '15 min before', needsDay: true },
  { key: '1h', label: '1 h before', needsDay: true },
  { key: 'evening', label: 'Evening before 18:00', needsDay: true },
  { key: 'tomorrow9', label: 'Tomorrow 09:00', needsDay: false },
  { key: 'custom', label: 'Custom…', needsDay: false },
];

/** Offsets of the relative choices, and `1d`, which older entries use. */
const CHOICE_OFFSETS: Readonly<Record<string, number>> = {
  start: 0,
  '15m': -15,
  '1h': -60,
  '1d': -1440,
};

export type ChosenReminder = { readonly at: string } | { readonly offset: number };

/**
 * The reminder a todo choice names for a todo planned on `day`, or null when it needs a day the todo lacks or is
 * `custom`, which the picker asks for instead. Relative choices count from the todo's time, so they follow a new plan.
 */
export function todoReminderOf(
  key: string,
  now: string,
  day: string | undefined,
): ChosenReminder | null {
  if (key === 'tomorrow9') return { at: at(addDays(dayOfNow(now), 1), DAY_START) };
  if (!day) return null;
  if (key === 'evening') return { at: at(addDays(day, -1), EVENING) };
  const offset = CHOICE_OFFSETS[key];
  return offset === undefined ? null : { offset };
}

/** Which choice a reminder stands for: absolute reminders and unlisted offsets are `custom`. */
export function currentReminderChoice(
  reminder: ChosenReminder | undefined,
): TodoReminderChoice | null {
  if (!reminder) return null;
  if ('at' in reminder) return 'custom';
  const found = Object.entries(CHOICE_OFFSETS).find(
    ([key, offset]) => offset === reminder.offset && key !== '1d',
  );
  return found ? (found[0] as TodoReminderChoice) : 'custom';
}

export type EventReminderChoice = 'none' | 'start' | '15m' | '1h' | '1d' | 'custom';

export interface EventReminderOption {
  readonly key: EventReminderChoice;
  readonly label: string;
}

/** An event's reminder counts from its start; "Custom…" asks for a moment instead. */
export const EVENT_REMINDER_OPTIONS: readonly EventReminderOption[] = [
  { key: 'none', label: 'None' },
  { key: 'start', label: 'At start' },
  { key: '15m', label: '15 min before' },
  { key: '1h', label: '1 h before' },
  { key: '1d', label: '1 day before' },
  { key: 'custom', label: 'Custom…' },
];

/** The offset an event choice names; null for `none` and `custom`. */
export function eventReminderOffset(key: EventReminderChoice): number | null {
  return CHOICE_OFFSETS[key] ?? null;
}

/** Which event choice an offset stands for: offsets not in the list are `custom`. */
export function eventChoiceOf(offset: number): EventReminderChoice {
  const found = EVENT_REMINDER_OPTIONS.find((option) => CHOICE_OFFSETS[option.key] === offset);
  return found ? found.key : 'custom';
}
