import { describe, expect, it } from 'vitest';
import { recordById } from '../../records/index';
import { findTodo } from '../model/index';
import { refusal, run } from '../testing/ops-kit';
import { ALEX, BOOKS, GARDEN, HOME, todo, todosWorkspace } from '../testing/workspace';

const note = {
  id: 'note:idea',
  type: 'item',
  slug: 'idea',
  title: 'Idea',
  aliases: [],
  archived: null,
  body: { folder: 'folder:notes-inbox' },
};
const event = {
  id: 'event:meet',
  type: 'item',
  slug: 'meet',
  title: 'Meeting',
  aliases: [],
  archived: null,
  time: {
    start: '2026-10-22T09:00:00',
    end: '2026-10-22T10:00:00',
    allDay: false,
    source: 'orbo',
    calendar: 'Work',
  },
};
const onlyTask = todo('01only', 'Only a task', { links: { project: GARDEN } });
const timedTodo = todo('01timed', 'Timed', {
  task: { status: 'todo', done: null, rank: 'a4' },
  time: { start: '2026-10-22T09:00:00', end: '2026-10-22T09:30:00', allDay: false, source: 'orbo' },
  reminders: [{ key: 'r1', offset: -10, accept: false }],
});
const noteTodo = {
  ...note,
  id: 'todo:01notetodo',
  slug: 'note-todo',
  task: { status: 'todo', done: null },
};
const state = todosWorkspace([note, event, onlyTask, timedTodo, noteTodo]);

describe('task.set', () => {
  it('makes a note a todo on top of the list', () => {
    const outcome = run(state, 'task.set', {
      id: 'note:idea',
      day: '2026-10-23',
      deadline: '2026-10-30',
    });
    expect(recordById(outcome.state, 'note:idea')?.task).toEqual({
      status: 'todo',
      done: null,
      rank: 'a0',
      day: '2026-10-23',
      deadline: '2026-10-30',
    });
    expect(outcome.result.toast).toEqual({ text: 'Made Idea a todo', undo: true, name: 'Idea' });
    expect(outcome.result.activity.map((entry) => entry.text)).toEqual(['Added to Todos']);
  });

  it('changes a todo quietly, ignoring a day on a timed item', () => {
    const outcome = run(state, 'task.set', {
      id: 'todo:01timed',
      day: '2026-10-25',
      repeat: 'weekly',
      duration: 20,
    });
    expect(recordById(outcome.state, 'todo:01timed')?.task).toEqual({
      status: 'todo',
      done: null,
      rank: 'a4',
      repeat: 'weekly',
      duration: 20,
    });
    expect(outcome.result.toast).toBeUndefined();
    const cleared = run(outcome.state, 'task.set', { id: 'todo:01timed', repeat: null });
    expect(recordById(cleared.state, 'todo:01timed')?.task).not.toHaveProperty('repeat');
  });

  it.each<[Record<string, unknown>, Record<string, unknown>]>([
    [{ id: 'place:home' }, { message: 'Only items can be todos' }],
    [
      { id: 'note:idea', day: '2026-13-01' },
      { message: 'Bad day', field: 'day' },
    ],
    [
      { id: 'note:idea', deadline: 'fri' },
      { message: 'Bad day', field: 'deadline' },
    ],
    [
      { id: 'note:idea', duration: -5 },
      { message: 'Bad duration', field: 'duration' },
    ],
  ])('refuses %o', (args, expected) => {
    expect(refusal(state, 'task.set', args)).toMatchObject(expected);
  });
});

describe('task.clear', () => {
  it.each([
    ['todo:01timed', 'Removed from Todos · now an event on Personal', { calendar: 'Personal' }],
    ['todo:01notetodo', 'Removed from Todos · still in Notes', undefined],
  ])('%s', (id, toast, time) => {
    const outcome = run(state, 'task.clear', { id });
    const record = recordById(outcome.state, id);
    expect(record?.task).toBeUndefined();
    if (time) expect(record?.time).toMatchObject(time);
    expect(outcome.result.toast).toEqual({ text: toast, undo: true });
  });

  it('leaves an event with its calendar', () => {
    const withTask = run(state, 'task.set', { id: 'event:meet' }).state;
    const outcome = run(withTask, 'task.clear', { id: 'event:meet' });
    expect(outcome.result.toast?.text).toBe('Removed from Todos · still on the calendar');
    expect(recordById(outcome.state, 'event:meet')?.time).toMatchObject({ calendar: 'Work' });
  });

  it('refuses a todo that is nothing else, and an item without a task', () => {
    expect(refusal(state, 'task.clear', { id: 'todo:01only' })).toEqual({
      code: 'invalid',
      message: 'The todo is all this item has. Delete it instead.',
    });
    expect(refusal(state, 'task.clear', { id: 'note:idea' })).toEqual({
      code: 'not-found',
      message: 'Todo not found',
    });
  });
});

describe('todo.edit', () => {
  it.each<[string, string, Record<string, unknown>]>([
    [
      'a plain new text',
      '  Only one task  ',
      { text: 'Only one task', project: GARDEN, context: GARDEN },
    ],
    ['a mention adds the person and stays', 'Ask @alex', { text: 'Ask @alex', people: [ALEX] }],
    [
      'the last known tag is the context',
      'Buy #books paint #home  today',
      { text: 'Buy #books paint today', context: HOME },
    ],
    [
      'a project tag moves the project along',
      'Read #books',
      { text: 'Read', context: BOOKS, project: BOOKS },
    ],
  ])('%s', (_name, text, expected) => {
    const outcome = run(state, 'todo.edit', { id: 'todo:01only', text });
    expect(findTodo(outcome.state, 'todo:01only')).toMatchObject(expected);
    expect(outcome.result.toast).toBeUndefined();
    expect(outcome.result.activity.map((entry) => entry.text)).toEqual(['Edited the todo']);
  });

  it('drops a project that only followed the context when the todo moves to a place', () => {
    const outcome = run(state, 'todo.edit', { id: 'todo:01only', text: 'Paint #home' });
    expect(findTodo(outcome.state, 'todo:01only')?.project).toBeUndefined();
    expect(recordById(outcome.state, 'todo:01only')?.links).toEqual({ place: HOME });
  });

  it('changes nothing for the same text, and refuses an empty one', () => {
    expect(
      run(state, 'todo.edit', { id: 'todo:01only', text: 'Only a task ' }).result.changes,
    ).toEqual([]);
    expect(refusal(state, 'todo.edit', { id: 'todo:01only', text: ' ' })).toEqual({
      code: 'invalid',
      message: "A todo can't be empty",
      field: 'text',
    });
  });
});

describe('todo.snooze and todo.accept', () => {
  it('snoozes the reminder, or makes one', () => {
    const outcome = run(state, 'todo.snooze', { id: 'todo:01timed', until: '2026-10-21T09:00' });
    expect(recordById(outcome.state, 'todo:01timed')?.reminders).toEqual([
      { key: 'r1', offset: -10, accept: false, snoozed: '2026-10-21T09:00:00' },
    ]);
    expect(outcome.result.toast).toEqual({ text: 'Snoozed until tomorrow 09:00', undo: true });
    const made = run(state, 'todo.snooze', { id: 'todo:01only', until: '2026-10-27T09:00:00' });
    expect(recordById(made.state, 'todo:01only')?.reminders).toEqual([
      { at: '2026-10-27T09:00:00', key: 'r1', snoozed: '2026-10-27T09:00:00' },
    ]);
    expect(made.result.toast?.text).toBe('Snoozed until Tue 27. 10. 09:00');
    expect(refusal(state, 'todo.snooze', { id: 'todo:01only', until: 'tomorrow' })).toMatchObject({
      message: 'Pick when',
      field: 'until',
    });
  });

  it('accepts a proposed reminder once', () => {
    const outcome = run(state, 'todo.accept', { id: 'todo:01timed' });
    expect(recordById(outcome.state, 'todo:01timed')?.reminders).toEqual([
      { key: 'r1', offset: -10 },
    ]);
    expect(outcome.result.activity.map((entry) => entry.text)).toEqual(['Accepted the reminder']);
    expect(run(outcome.state, 'todo.accept', { id: 'todo:01timed' }).result.changes).toEqual([]);
  });
});
