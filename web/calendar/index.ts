// Calendar: the plan's periods, the entries every source gives it and how a day lays them out, the event view and
// the event operations (a module of their own, `./ops/index`, loaded beside the operation engine).

export { calendarTimeline } from './model/event-timeline';
export { collectTimeline, entriesByDay } from './model/timeline-host';
export { layoutDay } from './model/lane-layout';
export type { PlacedEntry } from './model/lane-layout';
export { compareAllDay, compareInMonth, monthCell } from './model/ordering';
export {
  isPlanView,
  planHash,
  planPeriod,
  PLAN_VIEWS,
  stepAnchor,
  type PlanPeriod,
  type PlanView,
} from './model/period';
export { eventView, isEvent, isOwnEvent } from './model/event-view';
export type { EventView } from './model/event-view';
export { normaliseTime } from './model/normalise-time';
export { cutTitle, dayLabel, dayWord, durationText, multiDayRange, timeRange } from './model/texts';

// The calendar unit: the plan page, the new-event sheet, the sidebar entry and the view commands.
export { calendarUnit } from './unit';
