import type { TimelineEntry } from '../../records/index';
import { kindRank } from './timeline-host';

// The orders entries are listed in: a month cell, and the all-day row of the time grid.

const compareTitles = (a: TimelineEntry, b: TimelineEntry): number =>
  a.title.localeCompare(b.title);

const isTimed = (entry: TimelineEntry): boolean => !entry.allDay && entry.start !== undefined;

/** Timed before all-day, then by start (entries without one last), kind and title. */
export function compareInMonth(a: TimelineEntry, b: TimelineEntry): number {
  const timed = Number(isTimed(b)) - Number(isTimed(a));
  if (timed !== 0) return timed;
  if (a.start !== b.start) {
    if (a.start === undefined) return 1;
    if (b.start === undefined) return -1;
    return a.start < b.start ? -1 : 1;
  }
  return kindRank(a) - kindRank(b) || compareTitles(a, b);
}

export function compareAllDay(a: TimelineEntry, b: TimelineEntry): number {
  return kindRank(a) - kindRank(b) || compareTitles(a, b);
}

/** What a month cell lists: its first entries in month order and how many more there are. */
export function monthCell(
  entries: readonly TimelineEntry[],
  shown: number,
): { entries: TimelineEntry[]; more: number } {
  const sorted = [...entries].sort(compareInMonth);
  return { entries: sorted.slice(0, shown), more: Math.max(0, sorted.length - shown) };
}
