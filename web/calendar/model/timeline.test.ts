import { describe, expect, it } from 'vitest';
import { zonedDateTime, type TimelineEntry } from '../../records/index';
import { todoTimeline } from '../../todos/index';
import { calendarWorkspace, event, TODAY, todo } from '../testing/workspace';
import { calendarTimeline } from './event-timeline';
import { firstScrollMinute, nowMinute } from './geometry';
import { compareAllDay, monthCell } from './ordering';
import { collectTimeline } from './timeline-host';

const WEEK = { from: '2026-03-02', to: '2026-03-08' };

const brief = (entry: TimelineEntry): string =>
  `${entry.kind} ${entry.id} ${entry.date}${entry.allDay ? '' : ` ${entry.start ?? ''}-${entry.end ?? ''}`}`;

describe('the calendar source', () => {
  it.each<[string, ReturnType<typeof event>, string[]]>([
    [
      'an all-day event shows on each day before its exclusive end',
      event('trip', 'Trip', '2026-03-02', '2026-03-05'),
      ['event event:trip 2026-03-02', 'event event:trip 2026-03-03', 'event event:trip 2026-03-04'],
    ],
    [
      'a timed event over midnight runs to the day of its end',
      event('night', 'Night shift', '2026-03-03T22:00', '2026-03-04T06:00'),
      ['event event:night 2026-03-03 22:00-24:00', 'event event:night 2026-03-04 00:00-06:00'],
    ],
    [
      'an event ending at midnight stays on its start day',
      event('late', 'Late', '2026-03-03T22:45', '2026-03-04T00:00'),
      ['event event:late 2026-03-03 22:45-24:00'],
    ],
    [
      'only the days inside the range are given',
      event('long', 'Long', '2026-02-25', '2026-03-04'),
      ['event event:long 2026-03-02', 'event event:long 2026-03-03'],
    ],
    [
      'an event outside the range gives nothing',
      event('later', 'Later', '2026-03-10T09:00', '2026-03-10T10:00'),
      [],
    ],
  ])('%s', (_name, record, expected) => {
    expect(calendarTimeline(calendarWorkspace([record]), WEEK).map(brief)).toEqual(expected);
  });

  it('colours the personal calendar teal and any other gray', () => {
    const own = event('own', 'Own', '2026-03-05T09:00', '2026-03-05T10:00');
    const work = event('work', 'Standup', '2026-03-05T09:00', '2026-03-05T09:15', {
      time: { source: 'google', calendar: 'Work' },
    });
    const colours = calendarTimeline(calendarWorkspace([own, work]), WEEK).map((entry) => [
      entry.id,
      entry.color,
      entry.icon,
    ]);
    expect(colours).toEqual([
      ['event:own', 'teal', 'calendar'],
      ['event:work', 'gray', 'calendar'],
    ]);
  });

  it('leaves todos with a time of their own to the todo source', () => {
    const planned = todo('call', 'Call', {
      time: {
        start: '2026-03-05T09:00:00',
        end: '2026-03-05T09:30:00',
        allDay: false,
        source: 'orbo',
      },
    });
    expect(calendarTimeline(calendarWorkspace([planned]), WEEK)).toEqual([]);
  });
});

describe('the timeline host', () => {
  it('lists events first, then todos, keeping each source in order', () => {
    const state = calendarWorkspace([
      todo('a', 'Water plants', { task: { status: 'todo', done: null, day: '2026-03-05' } }),
      event('b', 'Dentist', '2026-03-05T08:00', '2026-03-05T09:00'),
      todo('c', 'Pay rent', {
        task: { status: 'done', done: '2026-03-04T10:00:00', day: '2026-03-04' },
      }),
    ]);
    const entries = collectTimeline([todoTimeline, calendarTimeline], state, WEEK, TODAY);
    expect(entries.map((entry) => [entry.kind, entry.title, entry.done])).toEqual([
      ['event', 'Dentist', undefined],
      ['todo', 'Water plants', false],
      ['todo', 'Pay rent', true],
    ]);
  });
});

describe('ordering', () => {
  const day = '2026-03-05';
  const entry = (kind: TimelineEntry['kind'], title: string, start?: string): TimelineEntry => ({
    kind,
    id: `${kind}:${title}`,
    date: day,
    title,
    allDay: start === undefined,
    ...(start !== undefined ? { start, end: start } : {}),
  });

  it('lists a month cell timed first, by start, kind and title, and counts the rest', () => {
    const cell = monthCell(
      [
        entry('todo', 'Zebra'),
        entry('event', 'Trip'),
        entry('todo', 'Call', '09:00'),
        entry('event', 'Standup', '09:00'),
        entry('event', 'Alpha', '08:00'),
      ],
      3,
    );
    expect(cell.entries.map((item) => item.title)).toEqual(['Alpha', 'Standup', 'Call']);
    expect(cell.more).toBe(2);
  });

  it('orders the all-day row by kind, then title', () => {
    const sorted = [
      entry('todo', 'apple'),
      entry('deadline', 'Lease'),
      entry('event', 'Trip'),
      entry('event', 'Fair'),
    ]
      .sort(compareAllDay)
      .map((item) => item.title);
    expect(sorted).toEqual(['Fair', 'Trip', 'apple', 'Lease']);
  });
});

describe('the now line across daylight-saving days', () => {
  // The workspace keeps the wall clock of Europe/Ljubljana whatever the machine's zone; the tests run in New York.
  it.each([
    ['spring forward, after the gap', Date.UTC(2026, 2, 29, 1, 30), '2026-03-29', 210],
    ['spring forward, before the gap', Date.UTC(2026, 2, 29, 0, 59), '2026-03-29', 119],
    ['fall back, the first 02:30', Date.UTC(2026, 9, 25, 0, 30), '2026-10-25', 150],
    ['fall back, the second 02:30', Date.UTC(2026, 9, 25, 1, 30), '2026-10-25', 150],
    ['the machine zone changes on another day', Date.UTC(2026, 2, 8, 7, 30), '2026-03-08', 510],
  ])('%s', (_name, instant, day, minute) => {
    const now = zonedDateTime(instant);
    expect(now.slice(0, 10)).toBe(day);
    expect(nowMinute(now)).toBe(minute);
  });

  it('scrolls to two hours before now on today and to 07:00 elsewhere', () => {
    expect(firstScrollMinute('2026-03-05T10:40:00', true)).toBe(520);
    expect(firstScrollMinute('2026-03-05T01:10:00', true)).toBe(0);
    expect(firstScrollMinute('2026-03-05T10:40:00', false)).toBe(420);
  });
});
