import { describe, expect, it } from 'vitest';
import { recordById, validateRecord } from '../../records/index';
import { findTodo } from '../model/index';
import { refusal, run } from '../testing/ops-kit';
import { todo, todosWorkspace } from '../testing/workspace';

const relative = todo('01rel', 'Call bank', {
  task: { status: 'todo', done: null, day: '2026-10-20' },
  reminders: [{ key: 'r1', offset: -60, fired: '2026-10-20T08:00:00' }],
});
const absolute = todo('01abs', 'Dentist', {
  task: { status: 'todo', done: null, duration: 45 },
  time: { start: '2026-10-22T09:30:00', end: '2026-10-22T10:15:00', allDay: false, source: 'orbo' },
  reminders: [{ key: 'r1', at: '2026-10-21T18:00:00' }],
});
const plain = todo('01plain', 'Tidy up');
const external = todo('01ext', 'Standup', {
  task: { status: 'todo', done: null },
  time: {
    start: '2026-10-21T09:00:00',
    end: '2026-10-21T09:15:00',
    allDay: false,
    source: 'google',
    calendar: 'Work',
  },
});
const state = todosWorkspace([relative, absolute, plain, external]);

describe('todo.plan', () => {
  it('moves a relative reminder with the plan', () => {
    const outcome = run(state, 'todo.plan', { id: 'todo:01rel', day: '2026-10-21', time: '10:00' });
    expect(outcome.result.toast).toEqual({
      text: 'Planned Call bank · tomorrow 10:00 · reminder 09:00',
      undo: true,
      name: 'Call bank',
    });
    const record = recordById(outcome.state, 'todo:01rel');
    expect(record).toMatchObject({
      task: { status: 'todo', done: null, duration: 30 },
      time: {
        start: '2026-10-21T10:00:00',
        end: '2026-10-21T10:30:00',
        allDay: false,
        source: 'orbo',
      },
      reminders: [{ key: 'r1', offset: -60 }],
    });
    expect(record?.task).not.toHaveProperty('day');
    expect(validateRecord(record ?? {}).ok).toBe(true);
    expect(outcome.result.activity.map((entry) => entry.text)).toEqual([
      'Planned for Wed 21. 10. 10:00',
    ]);
  });

  it('removes a reminder that would lie in the past', () => {
    const outcome = run(state, 'todo.plan', { id: 'todo:01rel', day: '2026-10-20', time: '10:30' });
    expect(outcome.result.toast?.text).toBe('Planned Call bank · today 10:30 · reminder removed');
    expect(recordById(outcome.state, 'todo:01rel')?.reminders).toBeUndefined();
  });

  it('keeps the time when none is given and shows a given duration', () => {
    const outcome = run(state, 'todo.plan', { id: 'todo:01abs', day: '2026-10-23', duration: 60 });
    expect(findTodo(outcome.state, 'todo:01abs')).toMatchObject({
      day: '2026-10-23',
      time: '09:30',
      duration: 60,
    });
    expect(outcome.result.toast?.text).toBe(
      'Planned Dentist · Fri 23. 10. 09:30–10:30 · reminder stays Wed 21. 10. 18:00',
    );
  });

  it('takes the time away with null and keeps the day in the task', () => {
    const outcome = run(state, 'todo.plan', { id: 'todo:01abs', day: '2026-10-22', time: null });
    const record = recordById(outcome.state, 'todo:01abs');
    expect(record?.time).toBeUndefined();
    expect(record?.task).toEqual({ status: 'todo', done: null, day: '2026-10-22', duration: 45 });
    expect(outcome.result.toast?.text).toBe(
      'Planned Dentist · Thu 22. 10. · reminder stays Wed 21. 10. 18:00',
    );
  });

  it('refuses to move an event of an outside calendar', () => {
    expect(refusal(state, 'todo.plan', { id: 'todo:01ext', day: '2026-10-22' })).toEqual({
      code: 'forbidden',
      message: 'This event comes from Google Calendar. Change it there.',
    });
  });

  it.each<[Record<string, unknown>, Record<string, unknown>]>([
    [{ day: '2026-02-30' }, { message: 'Pick a day', field: 'day' }],
    [{}, { message: 'Pick a day', field: 'day' }],
    [
      { day: '2026-10-22', time: '9:00' },
      { message: 'Bad time', field: 'time' },
    ],
    [
      { day: '2026-10-22', duration: 0 },
      { message: 'Bad duration', field: 'duration' },
    ],
    [
      { day: '2026-10-22', duration: 1.5 },
      { message: 'Bad duration', field: 'duration' },
    ],
  ])('refuses %o', (args, expected) => {
    expect(refusal(state, 'todo.plan', { id: 'todo:01plain', ...args })).toMatchObject(expected);
  });
});

describe('todo.unplan', () => {
  it('removes the date and keeps an absolute reminder on another day', () => {
    const outcome = run(state, 'todo.unplan', { id: 'todo:01abs' });
    expect(outcome.result.toast?.text).toBe('Unplanned Dentist · reminder stays Wed 21. 10. 18:00');
    const record = recordById(outcome.state, 'todo:01abs');
    expect(record?.time).toBeUndefined();
    expect(record?.task).toEqual({ status: 'todo', done: null, duration: 45 });
    expect(outcome.result.activity.map((entry) => entry.text)).toEqual(['Removed the date']);
  });

  it('removes a relative reminder with the date', () => {
    const outcome = run(state, 'todo.unplan', { id: 'todo:01rel' });
    expect(outcome.result.toast?.text).toBe('Unplanned Call bank · reminder removed');
  });

  it('does nothing to a todo without a date', () => {
    const outcome = run(state, 'todo.unplan', { id: 'todo:01plain' });
    expect(outcome.result.changes).toEqual([]);
    expect(outcome.state).toBe(state);
  });
});
