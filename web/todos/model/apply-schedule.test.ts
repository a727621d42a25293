import { describe, expect, it } from 'vitest';
import { applySchedule, type NewSchedule } from './apply-schedule';
import type { TodoView } from './view';

const view: TodoView = {
  id: 'todo:1',
  type: 'todo',
  slug: '1',
  title: null,
  text: 'T',
  done: null,
  status: 'todo',
  people: [],
  day: '2026-10-22',
  time: '17:00',
  reminder: { at: '2026-10-22T16:00:00' },
};

describe('applySchedule', () => {
  it.each<[string, NewSchedule, unknown[]]>([
    [
      'nothing changed (30 minutes count for none)',
      { day: '2026-10-22', time: '17:00', duration: 30, reminder: { at: '2026-10-22T16:00' } },
      [],
    ],
    [
      'a new day, then a new reminder quietly',
      { day: '2026-10-23', time: '17:00', reminder: { offset: -10 } },
      [
        { op: 'todo.plan', args: { id: 'todo:1', day: '2026-10-23', time: '17:00' }, quiet: false },
        { op: 'todo.remind', args: { id: 'todo:1', reminder: { offset: -10 } }, quiet: true },
      ],
    ],
    [
      'a new duration',
      { day: '2026-10-22', time: '17:00', duration: 90, reminder: { at: '2026-10-22T16:00:00' } },
      [
        {
          op: 'todo.plan',
          args: { id: 'todo:1', day: '2026-10-22', time: '17:00', duration: 90 },
          quiet: false,
        },
      ],
    ],
    [
      'no day unplans; the reminder alone is not quiet without it',
      { reminder: { at: '2026-10-22T16:00:00' } },
      [{ op: 'todo.unplan', args: { id: 'todo:1' }, quiet: false }],
    ],
    [
      'a reminder and a repeat',
      { day: '2026-10-22', time: '17:00', repeat: 'weekly' },
      [
        { op: 'todo.remind', args: { id: 'todo:1', reminder: null }, quiet: false },
        { op: 'prop.set', args: { id: 'todo:1', key: 'repeat', value: 'weekly' }, quiet: true },
      ],
    ],
  ])('%s', (_name, next, calls) => {
    expect(applySchedule(view, next)).toEqual(calls);
  });
});
