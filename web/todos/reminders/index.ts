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
  EVENT_REMINDER_OPTIONS,
  eventChoiceOf,
  eventReminderOffset,
  SNOOZE_KEYS,
  SNOOZE_LABELS,
  snoozeMoment,
  snoozeToDay,
  TODO_REMINDER_OPTIONS,
  todoReminderOf,
} from './choices';
export type {
  ChosenReminder,
  EventReminderChoice,
  EventReminderOption,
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
export { ReminderEngine, RETRY_MS, STALE_MS, startReminderEngine, tagOf } from './engine';
export type { EngineSchedule, Firing, ReminderEnginePorts } from './engine';
export { reminderBanner, reminderNotification, reminderRoute } from './announce';
export type { ReminderBanner, ReminderNotification } from './announce';
export { browserNotifications } from './system-notifications';
export type { NotificationApi, SystemNotifications } from './system-notifications';
export { startReminders } from './reminder-services';
export type { BannerPort, ReminderDispatch, ReminderServicePorts } from './reminder-services';
export { whileOpen } from './while-open.svelte';

/** The add-reminder popover (`openAddReminder`), loaded when something first asks for it. */
export const addReminderHost = () => import('./add-reminder-host');
