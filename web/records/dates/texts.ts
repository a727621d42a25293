// The short date texts of the interface: *5. 3.*, with the year only when it is not the current one.

import { daysBetween, partsOf, weekdayOf } from './days';
import { LONG_MONTHS, LONG_WEEKDAYS, SHORT_MONTHS, SHORT_WEEKDAYS } from './names';

const yearOf = (day: string | undefined): number | null => (day ? partsOf(day).year : null);

const shortWeekday = (day: string): string => SHORT_WEEKDAYS[weekdayOf(day)] ?? '';

/** *5. 3.* when the day is in today's year, else *5. 3. 2026* (also when no today is given). */
export function dateText(day: string, today?: string): string {
  const { year, month, day: date } = partsOf(day);
  const text = `${date}. ${month}.`;
  return year === yearOf(today) ? text : `${text} ${year}`;
}

/** Short weekday and date text: *Fri 17. 10.* */
export function weekdayDate(day: string, today: string): string {
  return `${shortWeekday(day)} ${dateText(day, today)}`;
}

/** "Today", "Tomorrow", the weekday for 2 to 6 days ahead, else the weekday date; then the time when given. */
export function dayTimeLabel(
  day: string | null | undefined,
  time: string | null | undefined,
  today: string,
): string {
  if (!day) return time ?? '';
  const ahead = daysBetween(today, day);
  const dayLabel =
    ahead === 0
      ? 'Today'
      : ahead === 1
        ? 'Tomorrow'
        : ahead >= 2 && ahead <= 6
          ? shortWeekday(day)
          : weekdayDate(day, today);
  return time ? `${dayLabel} ${time}` : dayLabel;
}

/** When something happened: "today", the weekday for 1 to 6 days ago, else the date text. */
export function pastDayText(dateTime: string, today: string): string {
  const day = dateTime.slice(0, 10);
  const ago = daysBetween(day, today);
  if (ago === 0) return 'today';
  if (ago >= 1 && ago <= 6) return shortWeekday(day);
  return dateText(day, today);
}

/** *5.–9. 3.*, *28. 2.–3. 3.*, or two full dates across years; the year follows when it is not today's. */
export function rangeText(a: string, b: string, today?: string): string {
  const from = partsOf(a);
  const to = partsOf(b);
  if (from.year !== to.year) return `${dateText(a)}–${dateText(b)}`;
  const text =
    from.month === to.month
      ? `${from.day}.–${to.day}. ${to.month}.`
      : `${from.day}. ${from.month}.–${to.day}. ${to.month}.`;
  return from.year === yearOf(today) ? text : `${text} ${from.year}`;
}

/** Short month name, with the year when it is not today's: *Oct*, *Oct 2024*. */
export function monthLabel(day: string, today: string): string {
  const { year, month } = partsOf(day);
  const name = SHORT_MONTHS[month - 1] ?? '';
  return year === yearOf(today) ? name : `${name} ${year}`;
}

/** *Fri 17 Oct* */
export function shortDate(day: string): string {
  const { month, day: date } = partsOf(day);
  return `${shortWeekday(day)} ${date} ${SHORT_MONTHS[month - 1] ?? ''}`;
}

/** *Friday, 17 October 2025* */
export function longDate(day: string): string {
  const { year, month, day: date } = partsOf(day);
  return `${LONG_WEEKDAYS[weekdayOf(day)] ?? ''}, ${date} ${LONG_MONTHS[month - 1] ?? ''} ${year}`;
}
