import { expect, it } from 'vitest';
import { todo, todosWorkspace } from '../testing/workspace';
import { todoTimeline } from './timeline';

const timed = (key: string, start: string, end: string, extra: Record<string, unknown> = {}) =>
  todo(key, `Todo ${key}`, {
    task: { status: 'todo', done: null, duration: 60 },
    time: { start, end, allDay: false, source: 'orbo', ...extra },
  });

it('puts planned todos of the range on the calendar', () => {
  const state = todosWorkspace([
    todo('01day', 'On a day', {
      task: { status: 'done', done: '2026-10-20T09:00:00', day: '2026-10-21' },
    }),
    timed('01late', '2026-10-22T23:30:00', '2026-10-23T00:30:00'),
    timed('01early', '2026-10-22T08:00:00', '2026-10-22T09:00:00'),
    timed('01event', '2026-10-22T10:00:00', '2026-10-22T11:00:00', { calendar: 'Work' }),
    todo('01before', 'Before', { task: { status: 'todo', done: null, day: '2026-10-19' } }),
    todo('01after', 'After', { task: { status: 'todo', done: null, day: '2026-10-23' } }),
    todo('01none', 'Unplanned'),
  ]);
  expect(todoTimeline(state, { from: '2026-10-20', to: '2026-10-22' })).toEqual([
    {
      kind: 'todo',
      id: 'todo:01day',
      date: '2026-10-21',
      title: 'On a day',
      allDay: true,
      icon: 'check',
      done: true,
    },
    {
      kind: 'todo',
      id: 'todo:01late',
      date: '2026-10-22',
      title: 'Todo 01late',
      allDay: false,
      icon: 'check',
      done: false,
      start: '23:30',
      end: '23:59',
    },
    {
      kind: 'todo',
      id: 'todo:01early',
      date: '2026-10-22',
      title: 'Todo 01early',
      allDay: false,
      icon: 'check',
      done: false,
      start: '08:00',
      end: '09:00',
    },
  ]);
});
