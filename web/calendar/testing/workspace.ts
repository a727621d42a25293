import {
  baselineRecords,
  buildState,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { common, person, place, project, todo } from '../../records/testing/fixtures';

// A small workspace for the calendar tests: a place, a project, two people, and whatever events and todos a test
// adds. Today is Thursday 5 March 2026.

export const TODAY = '2026-03-05';
export const NOW = '2026-03-05T10:00:00';

export const HOME = 'place:home';
export const GARDEN = 'project:garden';
export const ALEX = 'person:alex';
export const SAM = 'person:sam';

export const CONTEXT_RECORDS: readonly StoredRecord[] = [
  place('home', 'Home'),
  project('garden', 'Garden'),
  person('alex', 'Alex Moss'),
  person('sam', 'Sam Reed'),
];

export function calendarWorkspace(extra: readonly StoredRecord[] = []): WorkspaceState {
  return buildState([...baselineRecords(), ...CONTEXT_RECORDS, ...extra], [], 3);
}

/** An event item: all-day when both ends are days, else timed. */
export function event(
  key: string,
  title: string,
  start: string,
  end: string,
  extra: Record<string, unknown> = {},
): StoredRecord {
  const allDay = start.length === 10;
  const { time, ...rest } = extra;
  return {
    ...common(`event:${key}`, 'item', key, title),
    time: {
      start: allDay ? start : `${start}:00`,
      end: allDay ? end : `${end}:00`,
      allDay,
      source: 'orbo',
      calendar: 'Personal',
      ...(time as Record<string, unknown> | undefined),
    },
    ...rest,
  };
}

export { todo };
