import { addMinutes, daysBetween, weekdayDate } from '../../records/index';

// How a todo is named in toasts and activity lines, and how its day and time read there.

export const TOAST_TEXT_LENGTH = 32;
export const ACTIVITY_TEXT_LENGTH = 48;

/** The text cut to `limit` characters, ending in "…" when it was longer. */
export function shortText(text: string, limit: number): string {
  const characters = Array.from(text);
  if (characters.length <= limit) return text;
  return `${characters
    .slice(0, limit - 1)
    .join('')
    .trimEnd()}…`;
}

export const toastText = (text: string): string => shortText(text, TOAST_TEXT_LENGTH);
export const activityText = (text: string): string => shortText(text, ACTIVITY_TEXT_LENGTH);

/** "today", "tomorrow" or the weekday date. */
export function dayWord(day: string, today: string): string {
  const ahead = daysBetween(today, day);
  if (ahead === 0) return 'today';
  if (ahead === 1) return 'tomorrow';
  return weekdayDate(day, today);
}

/**
 * When a todo is planned, for toasts: "no date", or the day word, then the time, then "–" and the end time when a
 * duration is to be shown.
 */
export function whenText(
  day: string | undefined,
  time: string | undefined,
  today: string,
  duration?: number,
): string {
  if (!day) return 'no date';
  if (!time) return dayWord(day, today);
  const start = `${dayWord(day, today)} ${time}`;
  if (duration === undefined) return start;
  return `${start}–${addMinutes(`${day}T${time}`, duration).slice(11, 16)}`;
}
