// Clock, days and typed values of the workspace. Everything works on strings — days `YYYY-MM-DD`, date-times
// `YYYY-MM-DDTHH:MM[:SS]`, times `HH:MM` — in the wall-clock time of Europe/Ljubljana, never the machine's zone.
//
// Parsers return null when the text names nothing. Arithmetic and date texts throw a RangeError when given a
// string that is not a day or date-time at all; an impossible day of the right shape (2025-02-30) rolls over.

export {
  WORKSPACE_ZONE,
  zonedDateTime,
  createClock,
  systemClock,
  now,
  iso,
  today,
} from './zone-clock';
export type { Clock } from './zone-clock';
export {
  ymd,
  instantOf,
  partsOf,
  isValidDay,
  addDays,
  addMinutes,
  daysBetween,
  weekdayOf,
  mondayOf,
  monthStart,
  daysInMonth,
  addMonths,
  minutesOf,
  hhmm,
} from './days';
export {
  SHORT_WEEKDAYS,
  LONG_WEEKDAYS,
  SHORT_MONTHS,
  LONG_MONTHS,
  weekdayNumber,
  monthNumber,
} from './names';
export {
  dateText,
  weekdayDate,
  dayTimeLabel,
  pastDayText,
  rangeText,
  monthLabel,
  shortDate,
  longDate,
} from './texts';
export { parseDay } from './parse-day';
export type { ParseDayOptions } from './parse-day';
export { parseTime } from './parse-time';
export { parseMonth } from './parse-month';
export {
  DATE_VALUE_MESSAGE,
  TIME_VALUE_MESSAGE,
  readDateValue,
  readTimeValue,
} from './typed-values';
export type { TypedValue } from './typed-values';
