import { minuteOfDay } from './texts';

// Where moments sit in the time grid: minutes times the hour's height over 60.

export const SLOT_MINUTES = 15;
export const SLOTS_PER_DAY = 96;
export const MORNING_MINUTE = 7 * 60;
const LOOK_BACK_MINUTES = 120;

export const minuteToPixels = (minutes: number, hourHeight: number): number =>
  (minutes * hourHeight) / 60;

export const pixelsToMinute = (pixels: number, hourHeight: number): number =>
  (pixels * 60) / hourHeight;

/** The minute of the day of a wall-clock date-time of the workspace. */
export const nowMinute = (now: string): number => minuteOfDay(now.slice(11, 16));

/** The minute that the body scrolls to on first show: two hours before now on today, else 07:00. */
export function firstScrollMinute(now: string, todayShown: boolean): number {
  if (!todayShown) return MORNING_MINUTE;
  return Math.max(0, nowMinute(now) - LOOK_BACK_MINUTES);
}

/** Hour labels closer than this to the current time's label would overlap it. */
export const NOW_LABEL_CLEARANCE_MINUTES = 20;

/** Whether the gutter's label of `hour` gives way to the current time's label, shown at `minute` when today is. */
export function hourHidesForNow(hour: number, minute: number, todayShown: boolean): boolean {
  return todayShown && Math.abs(hour * 60 - minute) < NOW_LABEL_CLEARANCE_MINUTES;
}
