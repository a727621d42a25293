import {
  daysBetween,
  partsOf,
  rangeText,
  SHORT_WEEKDAYS,
  weekdayDate,
  weekdayOf,
} from '../../records/index';

// The small texts the plan and its grid share: day labels, day words, time ranges, durations and cut titles.

export const MINUTES_PER_DAY = 1440;
export const PLAN_TITLE_LENGTH = 32;
export const MESSAGE_TITLE_LENGTH = 48;

const pad = (value: number): string => String(value).padStart(2, '0');

/** The short weekday and the day and month: *Thu 5. 3.* */
export function dayLabel(day: string): string {
  const { month, day: date } = partsOf(day);
  return `${SHORT_WEEKDAYS[weekdayOf(day)] ?? ''} ${date}. ${month}.`;
}

/** "today", "tomorrow", or the day label. */
export function dayWord(day: string, today: string): string {
  const ahead = daysBetween(today, day);
  if (ahead === 0) return 'today';
  if (ahead === 1) return 'tomorrow';
  return dayLabel(day);
}

/** Hours:minutes of a minute of the day; the end of the day and anything after it read 24:00. */
export function clockText(minutes: number): string {
  if (minutes >= MINUTES_PER_DAY) return '24:00';
  const whole = Math.max(0, Math.round(minutes));
  return `${pad(Math.floor(whole / 60))}:${pad(whole % 60)}`;
}

/** *09:00–10:30* */
export function timeRange(start: number, end: number): string {
  return `${clockText(start)}–${clockText(end)}`;
}

/** *45 min*, *1 h*, *1 h 05* */
export function durationText(minutes: number): string {
  if (minutes < 60) return `${minutes} min`;
  const hours = Math.floor(minutes / 60);
  const rest = minutes % 60;
  return rest === 0 ? `${hours} h` : `${hours} h ${pad(rest)}`;
}

/** The day word for one day, else the range with month and year written once where they repeat. */
export function multiDayRange(first: string, last: string, today: string): string {
  if (first === last) return dayWord(first, today);
  return rangeText(first, last, today);
}

/** The text cut to `limit` characters: its first limit − 1, trailing spaces removed, and "…". */
export function cutTitle(title: string, limit = PLAN_TITLE_LENGTH): string {
  const characters = Array.from(title);
  if (characters.length <= limit) return title;
  return `${characters
    .slice(0, limit - 1)
    .join('')
    .trimEnd()}…`;
}

/** Titles in operation messages: 48 characters at most. */
export const messageTitle = (title: string): string => cutTitle(title, MESSAGE_TITLE_LENGTH);

/** Day labels in operation messages: the year joins when it is not today's. */
export const messageDay = (day: string, today: string): string => weekdayDate(day, today);

/** Minutes of the day of `HH:MM` (or of a date-time's time part). */
export function minuteOfDay(time: string): number {
  const text = time.length > 5 ? time.slice(11, 16) : time;
  const [hours = '0', minutes = '0'] = text.split(':');
  return Number(hours) * 60 + Number(minutes);
}
