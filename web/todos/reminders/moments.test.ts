import { describe, expect, it } from 'vitest';
import type { ReminderEntry, StoredRecord } from '../../records/index';
import { person, todo } from '../../records/testing/fixtures';
import { effectiveMoment, reminderMoment } from './moments';

const timed = (start: string, allDay = false): Record<string, unknown> => ({
  time: { start, end: start, allDay, source: 'orbo' },
});
const onDay = (day: string, deadline?: string): Record<string, unknown> => ({
  task: { status: 'todo', done: null, day, ...(deadline ? { deadline } : {}) },
});

// Europe/Ljubljana moved its clocks forward on 2026-03-29 (02:00 → 03:00) and back on 2026-10-25 (03:00 → 02:00);
// moments are wall-clock readings, so offsets count wall-clock minutes across both.
describe('reminderMoment', () => {
  it.each<[string, StoredRecord, Omit<ReminderEntry, 'key'>, string | null]>([
    ['an absolute moment', todo('a', 'A'), { at: '2026-10-23T17:00:00' }, '2026-10-23T17:00:00'],
    [
      'an absolute moment without seconds',
      todo('a', 'A'),
      { at: '2026-10-23T17:00' },
      '2026-10-23T17:00:00',
    ],
    ['an absolute moment that is no date-time', todo('a', 'A'), { at: 'friday' }, null],
    [
      '15 min before a time',
      todo('a', 'A', timed('2026-10-21T10:00:00')),
      { offset: -15 },
      '2026-10-21T09:45:00',
    ],
    [
      'before a time, across midnight',
      todo('a', 'A', timed('2026-10-21T00:10:00')),
      { offset: -30 },
      '2026-10-20T23:40:00',
    ],
    [
      'after a time, across midnight',
      todo('a', 'A', timed('2026-12-31T23:50:00')),
      { offset: 20 },
      '2027-01-01T00:10:00',
    ],
    [
      'a day before an all-day start counts from 09:00',
      todo('a', 'A', timed('2026-10-21', true)),
      { offset: -1440 },
      '2026-10-20T09:00:00',
    ],
    [
      'a task day counts from 09:00',
      todo('a', 'A', onDay('2026-10-22')),
      { offset: -60 },
      '2026-10-22T08:00:00',
    ],
    [
      'the time wins over the task day',
      todo('a', 'A', { ...onDay('2026-10-22'), ...timed('2026-10-23T14:00:00') }),
      { offset: 0 },
      '2026-10-23T14:00:00',
    ],
    [
      'from the deadline at 09:00',
      todo('a', 'A', onDay('2026-10-22', '2026-10-30')),
      { offset: -120, from: 'deadline' },
      '2026-10-30T07:00:00',
    ],
    [
      'from a deadline that is not set',
      todo('a', 'A', onDay('2026-10-22')),
      { offset: -120, from: 'deadline' },
      null,
    ],
    ['relative without a day or time', todo('a', 'A'), { offset: -15 }, null],
    ['relative on a page without a time', person('ana', 'Ana'), { offset: 0 }, null],
    ['an offset that is no number', todo('a', 'A', onDay('2026-10-22')), { offset: '-15' }, null],
    [
      '1 h before 03:30 when clocks go forward',
      todo('a', 'A', timed('2026-03-29T03:30:00')),
      { offset: -60 },
      '2026-03-29T02:30:00',
    ],
    [
      'across the night clocks go forward',
      todo('a', 'A', timed('2026-03-29T08:00:00')),
      { offset: -480 },
      '2026-03-29T00:00:00',
    ],
    [
      '1 h before 03:30 when clocks go back',
      todo('a', 'A', timed('2026-10-25T03:30:00')),
      { offset: -60 },
      '2026-10-25T02:30:00',
    ],
    [
      'a day before, across the night clocks go back',
      todo('a', 'A', timed('2026-10-26T09:00:00')),
      { offset: -1440 },
      '2026-10-25T09:00:00',
    ],
  ])('%s', (_, record, entry, expected) => {
    expect(reminderMoment(record, { key: 'r1', ...entry })).toBe(expected);
  });
});

describe('effectiveMoment', () => {
  const planned = todo('a', 'A', timed('2026-10-21T10:00:00'));
  const unplanned = todo('b', 'B');
  it.each<[string, StoredRecord, Omit<ReminderEntry, 'key'>, string | null]>([
    [
      'the snooze replaces the moment',
      planned,
      { offset: -15, snoozed: '2026-10-21T11:00' },
      '2026-10-21T11:00:00',
    ],
    ['without a snooze, the moment', planned, { offset: -15 }, '2026-10-21T09:45:00'],
    [
      'a snooze that is no date-time counts as none',
      planned,
      { offset: -15, snoozed: 'later' },
      '2026-10-21T09:45:00',
    ],
    [
      'a snooze gives a moment to a reminder without one',
      unplanned,
      { offset: -15, snoozed: '2026-10-22T08:00:00' },
      '2026-10-22T08:00:00',
    ],
    ['no snooze and no moment', unplanned, { offset: -15 }, null],
  ])('%s', (_, record, entry, expected) => {
    expect(effectiveMoment(record, { key: 'r1', ...entry })).toBe(expected);
  });
});
