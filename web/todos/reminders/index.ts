// Reminders: when an entry fires (its moment and effective moment), its states, the snooze and preset choices, the
// texts of its notification, and the engine that fires and announces due reminders. The operations are a module of
// their own (`./ops`), loaded beside the operation engine.

export { reminderMoment, effectiveMoment, DAY_START } from './moments';
export {
  dueReminders,
  isDue,
  isFiredActive,
  isLate,
  isLive,
  LATE_MS,
  reminderOwners,
} from './states';
export type { DueReminder, ReminderOwner } from './states';
export {
  addReminderPresets,
  currentReminderChoice,
  SNOOZE_KEYS,
  SNOOZE_LABELS,
  snoozeMoment,
  snoozeToDay,
  TODO_REMINDER_OPTIONS,
  todoReminderOf,
} from './choices';
export type {
  ChosenReminder,
  ReminderPreset,
  SnoozeKey,
  TodoReminderChoice,
  TodoReminderOption,
} from './choices';
export {
  isLockScreenSafe,
  LABEL_LENGTH,
  notificationText,
  reminderLabel,
  REMINDER,
  upcomingText,
  whenOf,
} from './texts';
export type { NotificationOptions } from './texts';
export {
  awaitsAcceptance,
  canCarryReminders,
  isClosed,
  isHandled,
  keyPart,
  remindersOf,
} from './entry';
export { elapsedMs, zoneInstant } from './elapsed';
