// The week view's entries with 500 events and 2,000 planned todos in the vault: collecting them from every
// source, grouping by day and laying out each day's lanes, against a plain sort of the same entries; and the work of
// one drag move (the drop place's label), against formatting the same time range alone. Goal: at most 1.5× the plain
// figure. The browser's own paint is not part of these figures: calendar-browser.bench.ts measures the week view's
// first paint in Chromium.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/calendar.bench.ts
import { bench, describe } from 'vitest';
import { addDays, baselineRecords, buildState, type TimelineEntry } from '../records';
import { busyWeekRecords } from '../calendar/testing/busy-week';
import { todoTimeline } from '../todos/index';
import {
  calendarTimeline,
  collectTimeline,
  entriesByDay,
  layoutDay,
  timeRange,
} from '../calendar/index';
import { hoverLabel, type DraggedEntry } from '../calendar/grid/drop-rules';

const MONDAY = '2026-03-02';
const WEEK = { from: MONDAY, to: addDays(MONDAY, 6) };

const records = busyWeekRecords(MONDAY, 500, 2000);
const state = buildState([...baselineRecords(), ...records], [], 1);
const sources = [todoTimeline, calendarTimeline];
const plain: TimelineEntry[] = collectTimeline(sources, state, WEEK, MONDAY);

describe('week view entries (500 events, 2,000 planned todos)', () => {
  bench('collect, group and lay out the week', () => {
    const byDay = entriesByDay(collectTimeline(sources, state, WEEK, MONDAY));
    for (const entries of byDay.values()) layoutDay(entries);
  });
  bench('plain: sort the same entries by day and start', () => {
    [...plain].sort(
      (a, b) => a.date.localeCompare(b.date) || (a.start ?? '').localeCompare(b.start ?? ''),
    );
  });
});

const dragged: DraggedEntry = {
  kind: 'event',
  id: 'event:e1',
  title: 'Meeting 1',
  own: true,
  allDay: false,
  day: MONDAY,
  start: 600,
  duration: 60,
};
let pointer = 0;

describe('a drag move', () => {
  bench('the drop place and its label', () => {
    pointer = (pointer + 7) % 1440;
    hoverLabel(dragged, { target: 'calendar.slot', day: MONDAY, pointer, grabOffset: 10 });
  });
  bench('plain: the time range alone', () => {
    pointer = (pointer + 7) % 1440;
    timeRange(pointer, pointer + 60);
  });
});
