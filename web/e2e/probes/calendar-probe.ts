// Loaded into a plain page in Chromium by the calendar's benchmark: the plan page's week view over a workspace of
// 500 events and 2,000 planned todos (its first paint and one step of a drag), against plain elements for the same
// week's entries. Every figure is measured inside the page and includes the layout the change forces.
import { flushSync, mount, unmount } from 'svelte';
import {
  addDays,
  baselineRecords,
  buildState,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { calendarTimeline } from '../../calendar/index';
import { busyWeekRecords } from '../../calendar/testing/busy-week';
import PlanPage from '../../calendar/views/PlanPage.svelte';
import type { PlanPorts } from '../../calendar/views/ports';
import { todoTimeline } from '../../todos/index';

export const MONDAY = '2026-03-02';
const WEEK_DAYS = Array.from({ length: 7 }, (_, day) => addDays(MONDAY, day));
const pad = (value: number): string => String(value).padStart(2, '0');

interface PlainEntry {
  readonly day: string;
  readonly title: string;
  /** Minutes after midnight; null for all-day entries and todos without a time. */
  readonly start: number | null;
  readonly end: number | null;
}

let state: WorkspaceState = buildState(baselineRecords(), [], 1);
let records: StoredRecord[] = [];

/** Replaces the workspace with `events` events over the week and `todos` todos planned over two weeks. */
function fill(events: number, todos: number): void {
  records = busyWeekRecords(MONDAY, events, todos);
  state = buildState([...baselineRecords(), ...records], [], 1);
}

const noop = (): void => undefined;

function ports(): PlanPorts {
  return {
    model: { state, today: MONDAY, now: `${MONDAY}T10:00:00`, phone: false, width: 1280 },
    sources: () => [todoTimeline, calendarTimeline],
    dispatch: () => Promise.resolve(null),
    go: noop,
    setQuery: noop,
    openSheet: noop,
    pick: noop,
    toast: noop,
    pref: () => undefined,
    setPref: noop,
  };
}

/** A box the size of the workspace's page area. */
function pageArea(): HTMLElement {
  const box = document.createElement('div');
  box.style.cssText = 'width:1280px;height:800px;overflow:auto;display:flex;flex-direction:column';
  document.getElementById('app')!.append(box);
  return box;
}

/** Reading a size makes the browser lay the change out now, so a figure holds style and layout too. */
const settle = (target: HTMLElement): number => target.getBoundingClientRect().height;

/** The week view from mounting to laid out, in milliseconds; also how many entries it put in the page. */
function firstPaint(): { ms: number; entries: number } {
  const target = pageArea();
  const start = performance.now();
  const view = mount(PlanPage, {
    target,
    props: { params: { view: 'week', date: MONDAY }, query: new URLSearchParams(), ports: ports() },
  });
  flushSync();
  settle(target);
  const ms = performance.now() - start;
  const entries = target.querySelectorAll('[data-entry]').length;
  void unmount(view);
  target.remove();
  if (entries === 0) throw new Error('the week view painted no entries');
  return { ms, entries };
}

const pointer = (type: string, x: number, y: number): PointerEvent =>
  new PointerEvent(type, {
    pointerId: 7,
    button: 0,
    clientX: x,
    clientY: y,
    bubbles: true,
    cancelable: true,
  });

/**
 * One step of dragging an event across the week, from the pointer's move until the ghost, the drop place and its
 * label are laid out: the median of `steps` moves over a painted week.
 */
function dragMove(steps: number): number {
  const target = pageArea();
  const view = mount(PlanPage, {
    target,
    props: { params: { view: 'week', date: MONDAY }, query: new URLSearchParams(), ports: ports() },
  });
  flushSync();
  // A block the pointer can reach: brought into sight, and not under the all-day row.
  const block = [...target.querySelectorAll<HTMLElement>('.block.event')].find((candidate) => {
    candidate.scrollIntoView({ block: 'center' });
    const rect = candidate.getBoundingClientRect();
    const hit = document.elementFromPoint(rect.left + 5, rect.top + 5);
    return rect.height > 30 && hit?.closest('.block') === candidate;
  });
  if (!block) throw new Error('no event block in sight to drag');
  const start = block.getBoundingClientRect();
  const x = start.left + 5;
  const y = start.top + 5;
  block.dispatchEvent(pointer('pointerdown', x, y));
  // Past the distance that makes a press a drag.
  window.dispatchEvent(pointer('pointermove', x + 20, y + 20));
  flushSync();
  const times: number[] = [];
  for (let step = 1; step <= steps; step++) {
    const began = performance.now();
    window.dispatchEvent(
      pointer('pointermove', x + 20 + (step % 5) * 60, y + 20 + (step % 7) * 12),
    );
    flushSync();
    settle(target);
    times.push(performance.now() - began);
  }
  const dragging = target.querySelector('.drop-label, .ghost') !== null;
  window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
  window.dispatchEvent(pointer('pointercancel', x, y));
  void unmount(view);
  target.remove();
  if (!dragging) throw new Error('the moves dragged nothing');
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)] ?? 0;
}

const minutes = (time: string): number =>
  Number(time.slice(11, 13)) * 60 + Number(time.slice(14, 16));

/** The week's entries read plainly from the records: events by their start day, todos by their planned day. */
function plainEntries(): PlainEntry[] {
  const week = new Set(WEEK_DAYS);
  const found: PlainEntry[] = [];
  for (const record of records) {
    const time = record['time'] as { start: string; end: string; allDay: boolean } | undefined;
    const task = record['task'] as { day?: string } | undefined;
    const title = String(record.title);
    if (time && week.has(time.start.slice(0, 10))) {
      const day = time.start.slice(0, 10);
      found.push(
        time.allDay
          ? { day, title, start: null, end: null }
          : { day, title, start: minutes(time.start), end: minutes(time.end) },
      );
    } else if (task?.day && week.has(task.day)) {
      found.push({ day: task.day, title, start: null, end: null });
    }
  }
  return found;
}

/**
 * The same week as plain elements: seven columns, each with its untimed entries on top and its timed ones placed
 * absolutely by start and length, sorted by day and start.
 */
function plainPaint(): number {
  const target = pageArea();
  const start = performance.now();
  const entries = plainEntries().sort(
    (a, b) => a.day.localeCompare(b.day) || (a.start ?? -1) - (b.start ?? -1),
  );
  const grid = document.createElement('div');
  grid.style.cssText = 'display:grid;grid-template-columns:repeat(7,1fr)';
  const columns = new Map<string, { top: HTMLElement; body: HTMLElement }>();
  for (const day of WEEK_DAYS) {
    const column = document.createElement('div');
    const heading = document.createElement('h2');
    heading.textContent = day;
    const top = document.createElement('ul');
    const body = document.createElement('div');
    body.style.cssText = 'position:relative;height:1440px';
    column.append(heading, top, body);
    grid.append(column);
    columns.set(day, { top, body });
  }
  for (const entry of entries) {
    const column = columns.get(entry.day);
    if (!column) continue;
    if (entry.start === null || entry.end === null) {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = entry.title;
      item.append(button);
      column.top.append(item);
    } else {
      const block = document.createElement('button');
      block.type = 'button';
      block.style.cssText = `position:absolute;left:0;right:0;top:${String(entry.start)}px;height:${String(entry.end - entry.start)}px`;
      const title = document.createElement('span');
      title.textContent = entry.title;
      const times = document.createElement('span');
      times.textContent = `${pad(Math.floor(entry.start / 60))}:${pad(entry.start % 60)}`;
      block.append(title, times);
      column.body.append(block);
    }
  }
  target.append(grid);
  settle(target);
  const elapsed = performance.now() - start;
  target.remove();
  return elapsed;
}

export const calendarProbe = { fill, firstPaint, plainPaint, dragMove };
export type CalendarProbe = typeof calendarProbe;

(globalThis as unknown as { calendarProbe: CalendarProbe }).calendarProbe = calendarProbe;
document.documentElement.dataset['probe'] = 'ready';
