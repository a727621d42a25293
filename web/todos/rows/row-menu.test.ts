import { describe, expect, it, vi } from 'vitest';
import { findTodo } from '../model/index';
import { NOW, todo, todosWorkspace } from '../testing/workspace';
import { rowMenu } from './row-menu';

function menuOf(extra: Record<string, unknown>) {
  const item = todo('t1', 'Water the roses', extra);
  const state = todosWorkspace([item]);
  const view = findTodo(state, item.id);
  if (!view) throw new Error('no todo');
  const actions = { edit: vi.fn(), dispatch: vi.fn(), go: vi.fn(), remove: vi.fn() };
  return { items: rowMenu(view, item, NOW, actions), actions };
}

const time = (source: string) => ({
  time: { start: '2026-10-22T10:00:00', end: '2026-10-22T11:00:00', allDay: false, source },
});
const SNOOZES = [
  'Snooze · Tomorrow 09:00',
  'Snooze · Next week',
  'Snooze · In 1 hour',
  'Snooze · This evening',
];

describe('the More menu of a todo row', () => {
  it.each([
    ['a todo without a day', {}, ['Edit', ...SNOOZES, 'Delete']],
    [
      'a planned todo',
      { task: { status: 'todo', done: null, day: '2026-10-22' } },
      ['Edit', ...SNOOZES, 'Remove date', 'Open in calendar', 'Delete'],
    ],
    [
      'a todo on the calendar made here',
      time('orbo'),
      ['Edit', ...SNOOZES, 'Remove date', 'Open in calendar', 'Delete'],
    ],
    ['an event from an outside calendar', time('google'), ['Edit', ...SNOOZES, 'Open in calendar']],
  ])('%s', (_name, extra, labels) => {
    expect(menuOf(extra).items.map((item) => item.label)).toEqual(labels);
  });

  it('snoozes, unplans, opens the calendar day and deletes through its actions', () => {
    const { items, actions } = menuOf({ task: { status: 'todo', done: null, day: '2026-10-22' } });
    for (const item of items) item.run?.();
    expect(actions.edit).toHaveBeenCalledOnce();
    expect(actions.dispatch.mock.calls).toEqual([
      ['todo.snooze', { id: 'todo:t1', until: '2026-10-21T09:00:00' }],
      ['todo.snooze', { id: 'todo:t1', until: '2026-10-26T09:00:00' }],
      ['todo.snooze', { id: 'todo:t1', until: '2026-10-20T11:00:00' }],
      ['todo.snooze', { id: 'todo:t1', until: '2026-10-20T18:00:00' }],
      ['todo.unplan', { id: 'todo:t1' }],
    ]);
    // Deleting goes through the delete dialog, never straight to the operation.
    expect(actions.remove).toHaveBeenCalledOnce();
    expect(actions.go).toHaveBeenCalledWith('#/calendar/day/2026-10-22');
  });
});
