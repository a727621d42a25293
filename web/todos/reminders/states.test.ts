import { describe, expect, it } from 'vitest';
import { buildState, type ReminderEntry, type StoredRecord } from '../../records/index';
import { folder, person, todo } from '../../records/testing/fixtures';
import { dueReminders, isDue, isFiredActive, isLate, reminderOwners } from './states';

const NOW = '2026-10-21T10:00:00';
const planned = (extra: Record<string, unknown> = {}): StoredRecord =>
  todo('t', 'Call Alex', {
    time: {
      start: '2026-10-21T10:00:00',
      end: '2026-10-21T10:30:00',
      allDay: false,
      source: 'orbo',
    },
    ...extra,
  });
const done = { task: { status: 'done', done: '2026-10-21T08:00:00' } };
const archived = { archived: '2026-10-21T08:00:00' };

describe('isDue', () => {
  it.each<[string, Record<string, unknown>, Omit<ReminderEntry, 'key'>, string, boolean]>([
    ['its moment has come', {}, { offset: -15 }, NOW, true],
    ['exactly at its moment', {}, { offset: 0 }, NOW, true],
    ['a second before its moment', {}, { offset: 0 }, '2026-10-21T09:59:59', false],
    [
      'a relative reminder without a day never is',
      { time: undefined },
      { offset: -15 },
      NOW,
      false,
    ],
    ['fired at its moment', {}, { offset: -15, fired: '2026-10-21T09:45:00' }, NOW, false],
    ['fired after its moment', {}, { offset: -15, fired: '2026-10-21T09:50:00' }, NOW, false],
    [
      'fired for an earlier moment',
      {},
      { at: '2026-10-21T09:55', fired: '2026-10-20T09:00:00' },
      NOW,
      true,
    ],
    [
      'snoozed to a later moment',
      {},
      { offset: -15, fired: '2026-10-21T09:45:00', snoozed: '2026-10-21T10:45:00' },
      NOW,
      false,
    ],
    [
      'its snooze has come',
      {},
      { offset: -15, fired: '2026-10-21T09:45:00', snoozed: '2026-10-21T10:45:00' },
      '2026-10-21T10:45:00',
      true,
    ],
    ['handled', {}, { offset: -15, handled: '2026-10-21T09:00:00' }, NOW, false],
    ['awaiting acceptance', {}, { offset: -15, accept: false }, NOW, false],
    ['accepted', {}, { offset: -15, accept: true }, NOW, true],
    ['its todo is done', done, { at: '2026-10-21T09:00:00' }, NOW, false],
    ['its owner is archived', archived, { at: '2026-10-21T09:00:00' }, NOW, false],
    ['now given without seconds', {}, { offset: 0 }, '2026-10-21T10:00', true],
  ])('%s', (_, extra, entry, now, expected) => {
    expect(isDue(planned(extra), { key: 'r1', ...entry }, now)).toBe(expected);
  });
});

describe('isFiredActive', () => {
  const fired = '2026-10-21T09:45:00';
  it.each<[string, Record<string, unknown>, Omit<ReminderEntry, 'key'>, boolean]>([
    ['fired today', {}, { offset: -15, fired }, true],
    ['fired on an earlier day', {}, { offset: -15, fired: '2026-10-19T09:45:00' }, true],
    ['never fired', {}, { offset: -15 }, false],
    ['snoozed to later', {}, { offset: -15, fired, snoozed: '2026-10-21T11:00:00' }, false],
    [
      'snoozed to a moment that has come',
      {},
      { offset: -15, fired, snoozed: '2026-10-21T09:59:00' },
      true,
    ],
    ['handled', {}, { offset: -15, fired, handled: '2026-10-21T09:50:00' }, false],
    ['awaiting acceptance', {}, { offset: -15, fired, accept: false }, false],
    ['its todo is done', done, { offset: -15, fired }, false],
  ])('%s', (_, extra, entry, expected) => {
    expect(isFiredActive(planned(extra), { key: 'r1', ...entry }, NOW)).toBe(expected);
  });
});

describe('isLate', () => {
  it.each<[string, string, Omit<ReminderEntry, 'key'>, boolean]>([
    ['two minutes after is on time', '2026-10-21T09:47:00', { offset: -15 }, false],
    ['a second more is late', '2026-10-21T09:47:01', { offset: -15 }, true],
    [
      'measured from the snooze',
      '2026-10-21T10:46:00',
      { offset: -15, snoozed: '2026-10-21T10:45:00' },
      false,
    ],
    ['without a moment', '2026-10-21T12:00:00', { offset: -15, from: 'deadline' }, false],
    // 02:30 did not exist that night: its reminder fires when the clocks jump, and that is on time.
    [
      'at the jump, for a moment the clocks skipped',
      '2026-03-29T03:01:00',
      { at: '2026-03-29T02:30:00' },
      false,
    ],
    [
      'an hour after the first 02:30 of the night the clocks went back',
      '2026-10-25T02:31:00',
      { at: '2026-10-25T02:30:00' },
      false,
    ],
    [
      'an hour and a half after 01:30 across the repeated hour',
      '2026-10-25T02:00:00',
      { at: '2026-10-25T01:30:00' },
      true,
    ],
  ])('%s', (_, now, entry, expected) => {
    expect(isLate(planned(), { key: 'r1', ...entry }, now)).toBe(expected);
  });
});

describe('dueReminders and reminderOwners', () => {
  const page = person('ana', 'Ana', {
    reminders: [
      { key: 'p1', at: '2026-10-21T08:00:00' },
      { key: 'p2', at: '2026-10-22T08:00:00' },
      { key: 'p3', at: '2026-10-20T08:00:00', handled: '2026-10-20T09:00:00' },
    ],
  });
  const state = buildState(
    [
      planned({ reminders: [{ key: 'r1', offset: -15 }] }),
      todo('quiet', 'Quiet'),
      todo('empty', 'Empty list', { reminders: [] }),
      todo('finished', 'Finished', {
        ...done,
        reminders: [{ key: 'r1', at: '2026-10-21T09:00:00' }],
      }),
      page,
      folder('inbox', { reminders: [{ key: 'f1', at: '2026-10-21T08:00:00' }] }),
    ],
    [],
    1,
  );

  it('lists the records with entries, once per state; folders never carry reminders', () => {
    const owners = reminderOwners(state);
    expect(owners.map((owner) => owner.record.id)).toEqual([
      'todo:t',
      'todo:finished',
      'person:ana',
    ]);
    expect(reminderOwners(state)).toBe(owners);
  });

  it('finds the due entries with their moments', () => {
    expect(
      dueReminders(state, NOW).map((due) => [due.record.id, due.entry.key, due.moment]),
    ).toEqual([
      ['todo:t', 'r1', '2026-10-21T09:45:00'],
      ['person:ana', 'p1', '2026-10-21T08:00:00'],
    ]);
  });
});
