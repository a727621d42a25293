import { describe, expect, it } from 'vitest';
import {
  baselineRecords,
  buildState,
  type ReminderEntry,
  type StoredRecord,
} from '../../records/index';
import { person, todo } from '../../records/testing/fixtures';
import { reminderBanner, reminderNotification, reminderRoute } from './announce';
import { tagOf } from './engine';

const call = todo('01call', 'Call Alex #home', {
  time: { start: '2026-10-21T10:00:00', end: '2026-10-21T10:30:00', allDay: false, source: 'orbo' },
});
const firing = (record: StoredRecord, entry: ReminderEntry, fired: string) => ({
  record,
  entry,
  fired,
  tag: tagOf(record.id, entry.key),
});

describe('reminderBanner', () => {
  it.each<[string, ReminderEntry, string, string]>([
    [
      'on time',
      { key: 'r1', offset: -15, fired: '2026-10-21T09:45:00' },
      '2026-10-21T09:45:00',
      'Reminder · 09:45',
    ],
    [
      'two minutes after is not late',
      { key: 'r1', offset: -15 },
      '2026-10-21T09:47:00',
      'Reminder · 09:45',
    ],
    [
      'a snoozed reminder tells its own time, late',
      { key: 'r1', offset: -15 },
      '2026-10-21T10:46:00',
      'Reminder · 09:45 (late)',
    ],
    [
      'without a moment, the firing time',
      { key: 'r1', offset: -15, from: 'deadline' },
      '2026-10-21T11:02:00',
      'Reminder · 11:02',
    ],
  ])('%s', (_, entry, fired, meta) => {
    expect(reminderBanner(firing(call, entry, fired))).toEqual({
      title: 'Call Alex #home',
      meta,
      todo: 'todo:01call',
      key: 'r1',
    });
  });
});

describe('reminderNotification and reminderRoute', () => {
  const entry: ReminderEntry = { key: 'r1', offset: -15, fired: '2026-10-21T09:45:00' };
  const settings = (lockScreenSafe: boolean) =>
    baselineRecords().map((record) =>
      record.type === 'settings' ? { ...record, reminders: { lockScreenSafe } } : record,
    );

  it.each([
    [true, 'Reminder · 09:45'],
    [false, 'Call Alex'],
  ])('with lock-screen safe %s the text is %s', (safe, text) => {
    const state = buildState([...settings(safe), call], [], 1);
    expect(reminderNotification(firing(call, entry, entry.fired as string), state)).toEqual({
      text,
      tag: 'todo:01call#r1',
    });
  });

  it('is lock-screen safe when the settings say nothing', () => {
    const state = buildState([call], [], 1);
    expect(reminderNotification(firing(call, entry, '2026-10-21T09:45:00'), state).text).toBe(
      'Reminder · 09:45',
    );
  });

  it('leads to the todo by its key, whatever the id prefix, and to a page by its route', () => {
    const state = buildState([...baselineRecords(), call, person('ana', 'Ana Lee')], [], 1);
    expect(reminderRoute(call, state)).toBe('#/todos/01call');
    const ana = state.recs.get('person:ana');
    if (!ana) throw new Error('no page');
    expect(reminderRoute(ana, state)).toMatch(/^#\/.+ana/);
  });
});
