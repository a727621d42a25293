import { describe, expect, it } from 'vitest';
import { reminderFollow, type Schedule } from './reminder-follow';
import type { TodoView } from './view';

const NOW = '2026-10-20T10:00:00';
const base: TodoView = {
  id: 'todo:1',
  type: 'todo',
  slug: '1',
  title: null,
  text: 'T',
  done: null,
  status: 'todo',
  people: [],
};
const withPlan = (fields: Partial<TodoView>): TodoView => ({ ...base, ...fields });

describe('reminderFollow', () => {
  it.each<[string, Partial<TodoView>, Schedule, Record<string, unknown>]>([
    ['no reminder', {}, { day: '2026-10-21' }, { result: 'none', suffix: '' }],
    [
      'a relative reminder moves with the plan',
      { day: '2026-10-20', time: '17:00', reminder: { offset: -60 }, fired: '2026-10-20T16:00:00' },
      { day: '2026-10-21', time: '10:00' },
      {
        result: 'moved',
        at: '2026-10-21T09:00:00',
        suffix: ' · reminder 09:00',
        line: 'Reminder moves to tomorrow 09:00',
        patch: { fired: null, snoozed: null },
      },
    ],
    [
      'a relative reminder of a day without time counts from 09:00',
      { reminder: { offset: -1440 } },
      { day: '2026-10-23' },
      { result: 'moved', at: '2026-10-22T09:00:00', suffix: ' · reminder Thu 22. 10. 09:00' },
    ],
    [
      'a relative reminder in the past is removed',
      { reminder: { offset: -60 } },
      { day: '2026-10-20', time: '10:30' },
      {
        result: 'removed',
        suffix: ' · reminder removed',
        line: 'Reminder will be removed',
        patch: { reminder: null, fired: null, snoozed: null },
      },
    ],
    [
      'a relative reminder without a day is removed',
      { day: '2026-10-22', reminder: { offset: -60 } },
      { day: null },
      { result: 'removed' },
    ],
    [
      'the same moment is kept',
      { day: '2026-10-22', time: '17:00', reminder: { offset: -60 } },
      { day: '2026-10-22', time: '17:00' },
      { result: 'kept', at: '2026-10-22T16:00:00', patch: {}, suffix: ' · reminder 16:00' },
    ],
    [
      'an absolute reminder on the todo day shifts by days and time',
      { day: '2026-10-22', time: '17:00', reminder: { at: '2026-10-22T16:30:00' } },
      { day: '2026-10-23', time: '18:00' },
      {
        result: 'moved',
        at: '2026-10-23T17:30:00',
        patch: { reminder: { at: '2026-10-23T17:30:00' }, fired: null, snoozed: null },
        line: 'Reminder moves to Fri 23. 10. 17:30',
      },
    ],
    [
      'an absolute reminder shifts by days only when one side has no time',
      { day: '2026-10-22', reminder: { at: '2026-10-22T08:00' } },
      { day: '2026-10-24', time: '12:00' },
      { result: 'moved', at: '2026-10-24T08:00:00' },
    ],
    [
      'an absolute reminder on another day stays',
      { day: '2026-10-22', reminder: { at: '2026-10-21T08:00:00' } },
      { day: '2026-10-24' },
      {
        result: 'stays',
        suffix: ' · reminder stays Wed 21. 10. 08:00',
        line: 'Reminder stays Wed 21. 10. 08:00',
        patch: {},
      },
    ],
    [
      'unplanning keeps an absolute reminder',
      { day: '2026-10-22', reminder: { at: '2026-10-22T08:00:00' } },
      {},
      { result: 'stays', suffix: ' · reminder stays Thu 22. 10. 08:00' },
    ],
    [
      'an absolute reminder moved into the past is removed',
      { day: '2026-10-22', reminder: { at: '2026-10-22T08:00:00' } },
      { day: '2026-10-20' },
      { result: 'removed' },
    ],
  ])('%s', (_name, fields, schedule, expected) => {
    expect(reminderFollow(withPlan(fields), schedule, NOW)).toMatchObject(expected);
  });
});
