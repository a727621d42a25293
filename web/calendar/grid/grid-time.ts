import { addDays } from '../../records/index';
import { clockText, MINUTES_PER_DAY } from '../model/texts';

// Minutes on the grid: starts floored or rounded to a quarter hour and kept within the day, ends at most 24:00.

export const QUARTER = 15;
export const LAST_START = MINUTES_PER_DAY - QUARTER;

export const floorQuarter = (minutes: number): number => Math.floor(minutes / QUARTER) * QUARTER;
export const roundQuarter = (minutes: number): number => Math.round(minutes / QUARTER) * QUARTER;

export const clamp = (value: number, low: number, high: number): number =>
  Math.min(high, Math.max(low, value));

/** The date-time of a minute of a day; 24:00 and later are written on the following day. */
export function dateTimeAt(day: string, minutes: number): string {
  const extraDays = Math.floor(minutes / MINUTES_PER_DAY);
  const rest = minutes - extraDays * MINUTES_PER_DAY;
  return `${extraDays > 0 ? addDays(day, extraDays) : day}T${clockText(rest)}`;
}

/** Where a dragged block starts over a slot column: the pointer less the grab offset, on the quarter hour. */
export function blockStart(pointer: number, duration: number, grabOffset?: number): number {
  if (grabOffset === undefined) return clamp(floorQuarter(pointer), 0, LAST_START);
  return clamp(roundQuarter(pointer - grabOffset), 0, Math.max(0, MINUTES_PER_DAY - duration));
}

/** A resized block's end: on the quarter hour, at least 15 minutes after the start, at most 24:00. */
export function resizedEnd(pointer: number, start: number): number {
  return clamp(roundQuarter(pointer), start + QUARTER, MINUTES_PER_DAY);
}
