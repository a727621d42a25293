import { describe, expect, it } from 'vitest';
import { recordById, type StoredRecord } from '../../records/index';
import '../../todos/ops/index';
import { dueReminders, reminderMoment } from '../../todos/reminders/index';
import { run } from '../testing/ops-kit';
import { calendarWorkspace, event, todo } from '../testing/workspace';
import {
  eventReminderCall,
  eventReminderChoice,
  eventTimeText,
  movedToDay,
  withEndTime,
  withStartTime,
  type EventTime,
} from './event-time-edit';

const timed = (start: string, end: string): EventTime => ({ start, end, allDay: false });
const allDay = (start: string, end: string): EventTime => ({ start, end, allDay: true });

describe('changing an event from its sheet', () => {
  it.each([
    [
      'a timed event keeps its times',
      timed('2026-03-05T14:00:00', '2026-03-05T15:30:00'),
      '2026-03-09',
      { start: '2026-03-09T14:00:00', end: '2026-03-09T15:30:00' },
    ],
    [
      'an overnight event still ends the next day',
      timed('2026-03-05T23:00:00', '2026-03-06T01:00:00'),
      '2026-03-02',
      { start: '2026-03-02T23:00:00', end: '2026-03-03T01:00:00' },
    ],
    [
      'an all-day range keeps its length',
      allDay('2026-03-09', '2026-03-12'),
      '2026-03-30',
      { start: '2026-03-30', end: '2026-04-02' },
    ],
    [
      'across the spring change of clocks',
      timed('2026-03-27T10:00:00', '2026-03-27T11:00:00'),
      '2026-03-29',
      { start: '2026-03-29T10:00:00', end: '2026-03-29T11:00:00' },
    ],
  ])('moving to another day: %s', (_, time, day, expected) => {
    expect(movedToDay(time, day)).toEqual(expected);
  });

  it.each([
    [
      'keeps the length',
      timed('2026-03-05T14:00:00', '2026-03-05T15:30:00'),
      '16:00',
      '2026-03-05T17:30:00',
    ],
    [
      'runs into the next day',
      timed('2026-03-05T14:00:00', '2026-03-05T16:00:00'),
      '23:00',
      '2026-03-06T01:00:00',
    ],
    [
      'keeps at least 15 minutes',
      timed('2026-03-05T14:00:00', '2026-03-05T14:05:00'),
      '09:00',
      '2026-03-05T09:15:00',
    ],
  ])('a new start %s', (_, time, clock, end) => {
    expect(withStartTime(time, clock)).toEqual({ start: `2026-03-05T${clock}:00`, end });
  });

  it.each([
    [
      'later the same day',
      timed('2026-03-05T14:00:00', '2026-03-05T15:00:00'),
      '17:45',
      '2026-03-05T17:45:00',
    ],
    [
      'before the start moves to the next day',
      timed('2026-03-05T23:00:00', '2026-03-05T23:30:00'),
      '01:00',
      '2026-03-06T01:00:00',
    ],
    [
      'equal to the start moves to the next day',
      timed('2026-03-05T14:00:00', '2026-03-05T15:00:00'),
      '14:00',
      '2026-03-06T14:00:00',
    ],
    [
      'on the end day of an overnight event',
      timed('2026-03-05T22:00:00', '2026-03-06T01:00:00'),
      '02:30',
      '2026-03-06T02:30:00',
    ],
    [
      'stays on the end day of a long event',
      timed('2026-03-05T10:00:00', '2026-03-07T11:00:00'),
      '12:00',
      '2026-03-07T12:00:00',
    ],
  ])('a new end %s', (_, time, clock, end) => {
    expect(withEndTime(time, clock)).toEqual({ start: time.start, end });
  });

  it.each([
    [timed('2026-03-05T14:00:00', '2026-03-05T15:30:00'), 'Thu 5. 3. · 14:00–15:30'],
    [timed('2026-03-05T23:00:00', '2026-03-06T00:00:00'), 'Thu 5. 3. · 23:00–24:00'],
    [timed('2026-03-05T22:00:00', '2026-03-06T01:00:00'), 'Thu 5. 3. 22:00 – Fri 6. 3. 01:00'],
    [allDay('2026-03-09', '2026-03-10'), 'Mon 9. 3.'],
    [allDay('2026-03-09', '2026-03-12'), '9.–11. 3.'],
  ])('shows %o as %s', (time, text) => {
    expect(eventTimeText(time, '2026-03-05')).toBe(text);
  });
});

const key = () => 'NEWKEY';
const withReminders = (record: StoredRecord, reminders: unknown[]): StoredRecord => ({
  ...record,
  reminders,
});
const meeting = event('meet', 'Planning', '2026-03-06T14:00', '2026-03-06T15:00');
const errand = {
  ...todo('errand', 'Pick up parcel'),
  time: {
    start: '2026-03-06T16:00:00',
    end: '2026-03-06T16:30:00',
    allDay: false,
    source: 'orbo',
    calendar: 'Personal',
  },
};

describe("the event's reminder", () => {
  it.each([
    ['no reminders', [], 'none'],
    ['15 minutes before', [{ key: 'a', offset: -15 }], '15m'],
    ['a day before', [{ key: 'a', offset: -1440 }], '1d'],
    ['an unlisted offset', [{ key: 'a', offset: -20 }], 'custom'],
    [
      'only a fixed moment, which the list shows',
      [{ key: 'a', at: '2026-03-06T08:00:00' }],
      'none',
    ],
    [
      'a handled one ahead of an open one',
      [
        { key: 'a', offset: 0, handled: '2026-03-01T09:00:00' },
        { key: 'b', offset: -60 },
      ],
      '1h',
    ],
    ['one before a deadline', [{ key: 'a', offset: -60, from: 'deadline' }], 'none'],
  ])('of an event with %s is %s', (_, reminders, choice) => {
    expect(eventReminderChoice(withReminders(meeting, reminders))).toBe(choice);
  });

  it.each([
    ['its own reminder at start', [{ key: 'r1', offset: 0 }], 'start'],
    ['a fixed own reminder', [{ key: 'r1', at: '2026-03-06T08:00:00' }], 'custom'],
  ])('of an event that is a todo with %s is %s', (_, reminders, choice) => {
    expect(eventReminderChoice(withReminders(errand, reminders))).toBe(choice);
  });

  it.each([
    ['nothing to take away', [], 'none', null],
    ['the same choice again', [{ key: 'a', offset: -15 }], '15m', null],
    ['custom asks for a moment', [], 'custom', null],
    [
      'a first reminder',
      [],
      '1h',
      { op: 'reminder.add', args: { id: 'event:meet', key: 'NEWKEY', entry: { offset: -60 } } },
    ],
    [
      'taking it away',
      [{ key: 'a', offset: -15 }],
      'none',
      { op: 'reminder.remove', args: { id: 'event:meet', key: 'a' } },
    ],
    [
      'replacing it in one step, keeping its label',
      [{ key: 'a', offset: -15, label: 'Bring slides' }],
      '1d',
      {
        op: 'view.bulk',
        args: {
          label: 'Added a reminder · Thu 5. 3. 14:00',
          steps: [
            { op: 'reminder.remove', args: { id: 'event:meet', key: 'a' } },
            {
              op: 'reminder.add',
              args: {
                id: 'event:meet',
                key: 'NEWKEY',
                entry: { offset: -1440, label: 'Bring slides' },
              },
            },
          ],
        },
      },
    ],
  ])('call for %s', (_, reminders, choice, call) => {
    expect(
      eventReminderCall(withReminders(meeting, reminders), choice as never, key, '2026-03-05'),
    ).toEqual(call);
  });

  it.each([
    ['15m', { reminder: { offset: -15 } }],
    ['none', { reminder: null }],
  ])('of a todo goes through its own reminder: %s', (choice, args) => {
    const record = withReminders(errand, [{ key: 'r1', offset: 0 }]);
    expect(eventReminderCall(record, choice as never, key, '2026-03-05')).toEqual({
      op: 'todo.remind',
      args: { id: 'todo:errand', ...args },
    });
  });

  it('fires at the moment before the start it names, and a replacement is one undoable step', () => {
    const first = calendarWorkspace([withReminders(meeting, [{ key: 'a', offset: -15 }])]);
    const call = eventReminderCall(
      recordById(first, 'event:meet') as StoredRecord,
      '1h',
      key,
      '2026-03-05',
    );
    expect(call?.op).toBe('view.bulk');
    const { state } = run(first, call?.op ?? '', call?.args);
    const record = recordById(state, 'event:meet') as StoredRecord;
    expect(record.reminders).toEqual([{ key: 'NEWKEY', offset: -60 }]);
    expect(reminderMoment(record, { key: 'NEWKEY', offset: -60 })).toBe('2026-03-06T13:00:00');
    expect(dueReminders(state, '2026-03-06T12:59:59')).toEqual([]);
    expect(dueReminders(state, '2026-03-06T13:00:00').map((due) => due.entry.key)).toEqual([
      'NEWKEY',
    ]);
  });

  it('of a todo event fires before its start, not at 09:00 of its day', () => {
    const start = calendarWorkspace([errand]);
    const call = eventReminderCall(errand, '15m', key, '2026-03-05');
    const { state } = run(start, call?.op ?? '', call?.args);
    expect(dueReminders(state, '2026-03-06T15:44:00')).toEqual([]);
    expect(dueReminders(state, '2026-03-06T15:45:00').map((due) => due.record.id)).toEqual([
      'todo:errand',
    ]);
  });
});
