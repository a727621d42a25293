import { describe, expect, it } from 'vitest';
import { findTodo } from '../model/index';
import { TODAY, todo, todosWorkspace } from '../testing/workspace';
import { planCalls, planPresets } from './plan-presets';
import { taskPart, todoIdOf } from './task-part';

const state = todosWorkspace([
  todo('plain', 'Only a todo'),
  todo('doing', 'In progress', { task: { status: 'doing', done: null } }),
  todo('done', 'Finished', { task: { status: 'done', done: '2026-10-16T12:00:00' } }),
  todo('noted', 'With a note', { body: { folder: 'folder:notes-inbox' } }),
  todo('event', 'On a calendar', {
    time: {
      start: '2026-10-22T10:00:00',
      end: '2026-10-22T11:00:00',
      allDay: false,
      source: 'orbo',
      calendar: 'Personal',
    },
  }),
  todo('timed', 'Timed here', {
    time: {
      start: '2026-10-22T10:00:00',
      end: '2026-10-22T10:45:00',
      allDay: false,
      source: 'orbo',
    },
    task: { status: 'todo', done: null, duration: 45, repeat: 'weekly' },
    reminders: [{ key: 'r1', offset: -15 }],
  }),
  {
    id: 'item:note',
    type: 'item',
    slug: 'note',
    title: 'Just a note',
    body: { folder: 'folder:notes-inbox' },
  },
]);

describe('the task part of the item sheet', () => {
  it.each([
    ['plain', 'Todo · To do', false, false],
    ['doing', 'Todo · Doing', false, false],
    ['todo:done', 'Todo · Done Fri 16. 10.', false, false],
    ['noted', 'Todo · To do', true, false],
    ['event', 'Todo · To do', true, true],
    ['timed', 'Todo · To do', true, false],
  ])('%s reads "%s", removable %s, on a calendar %s', (id, text, removable, calendar) => {
    const part = taskPart(state, id, TODAY);
    expect([part?.statusText, part?.removable, part?.calendarEvent]).toEqual([
      text,
      removable,
      calendar,
    ]);
  });

  it('names nothing for an item without a task or a missing one', () => {
    expect(taskPart(state, 'item:note', TODAY)).toBeUndefined();
    expect(taskPart(state, 'gone', TODAY)).toBeUndefined();
  });

  it('lists the notes among the properties only for an item without a body', () => {
    expect(taskPart(state, 'plain', TODAY)?.excluded).not.toContain('notes');
    expect(taskPart(state, 'noted', TODAY)?.excluded).toContain('notes');
    expect(taskPart(state, 'plain', TODAY)?.excluded).not.toContain('deadline');
  });

  it.each([
    ['t1', 'todo:t1'],
    ['item:t1', 'item:t1'],
  ])('reads the id %s as %s', (id, full) => {
    expect(todoIdOf(id)).toBe(full);
  });
});

describe('plan presets', () => {
  it('offers today, tomorrow, the coming weekend and the Monday of next week', () => {
    // Today is Tuesday 20 October 2026.
    expect(planPresets(TODAY).map((preset) => [preset.label, preset.day])).toEqual([
      ['Today', '2026-10-20'],
      ['Tomorrow', '2026-10-21'],
      ['This weekend', '2026-10-24'],
      ['Next week', '2026-10-26'],
    ]);
  });

  it('moves a timed todo to another day keeping its time, length, reminder and repeat', () => {
    const view = findTodo(state, 'todo:timed');
    expect(view && planCalls(view, '2026-10-24')).toEqual([
      {
        op: 'todo.plan',
        args: { id: 'todo:timed', day: '2026-10-24', time: '10:00' },
        quiet: false,
      },
    ]);
  });

  it('takes the day off, or does nothing when the day is already the one', () => {
    const view = findTodo(state, 'todo:timed');
    expect(view && planCalls(view, null).map((call) => call.op)).toEqual(['todo.unplan']);
    expect(view && planCalls(view, '2026-10-22')).toEqual([]);
    const plain = findTodo(state, 'todo:plain');
    expect(plain && planCalls(plain, null)).toEqual([]);
  });
});
