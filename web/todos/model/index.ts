// The todo model: the flat view of an item with a task, its statuses and contexts, the manual order, the repeat
// rule, how a reminder follows a new plan, and the translation of view fields back into the item.

export { findTodo, TODO_STATUSES, todoView, todoViews } from './view';
export type { TodoReminder, TodoStatus, TodoView } from './view';
export { effectiveStatus, isTodoStatus, statusLabel } from './status';
export { isPlaceId, isProjectId, placeOf, projectAfterContext, projectOf } from './contexts';
export { EXTERNAL_EVENT_SCHEDULE, TIMED_TODO_MINUTES, todoPatch } from './todo-patch';
export type { TodoFields } from './todo-patch';
export { isValidKey, KEY_DIGITS, keyBetween, keysBetween } from './rank-keys';
export { compareByRank, minimumRank, rankForNew, rankOf } from './rank';
export { nextRepeatDay } from './repeat';
export { reminderFollow } from './reminder-follow';
export type { FollowResult, ReminderFollow, Schedule } from './reminder-follow';
export { applySchedule } from './apply-schedule';
export type { NewSchedule, ScheduleCall } from './apply-schedule';
export {
  ACTIVITY_TEXT_LENGTH,
  activityText,
  dayWord,
  shortText,
  TOAST_TEXT_LENGTH,
  toastText,
  whenText,
} from './texts';
export { todoTimeline } from './timeline';
