import { describe, expect, it } from 'vitest';
import { recordById, type WorkspaceState } from '../../records/index';
import { findTodo, todoViews } from '../model/index';
import { refusal, run } from '../testing/ops-kit';
import { GARDEN, todo, todosWorkspace } from '../testing/workspace';

const weekly = todo('01weekly', 'Water plants', {
  task: { status: 'todo', done: null, day: '2026-10-23', repeat: 'weekly', rank: 'a3' },
  reminders: [{ key: 'r1', offset: -30 }],
  links: { project: GARDEN, about: 'note:plan' },
});
const monthly = todo('01monthly', 'Pay rent', {
  task: { status: 'doing', done: null, duration: 20, repeat: 'monthly' },
  time: { start: '2026-10-31T18:00:00', end: '2026-10-31T18:20:00', allDay: false, source: 'orbo' },
  reminders: [{ key: 'r1', at: '2026-10-31T17:00:00' }],
});
const finished = todo('01done', 'Filed', { task: { status: 'done', done: '2026-10-19T08:00:00' } });
const plan = {
  id: 'note:plan',
  type: 'item',
  slug: 'garden-plan',
  title: 'Garden plan',
  aliases: [],
  archived: null,
  body: { folder: 'folder:notes-inbox' },
};
const state = todosWorkspace([weekly, monthly, finished, plan]);

const view = (at: WorkspaceState, id: string) => findTodo(at, id);

describe('todo.toggle', () => {
  it('completes a repeating todo and creates its follow-up once', () => {
    const first = run(state, 'todo.toggle', { id: 'todo:01weekly', nextId: 'todo:01next' });
    expect(view(first.state, 'todo:01weekly')).toMatchObject({
      done: '2026-10-20T10:00:00',
      status: 'done',
    });
    expect(view(first.state, 'todo:01next')).toMatchObject({
      text: 'Water plants',
      status: 'todo',
      done: null,
      day: '2026-10-30',
      rank: 'a3',
      repeat: 'weekly',
      reminder: { offset: -30 },
      context: GARDEN,
      project: GARDEN,
      about: 'note:plan',
    });
    expect(first.result.toast).toEqual({
      text: 'Done · Water plants',
      undo: true,
      name: 'Water plants',
    });
    expect(first.result.activity.map((entry) => entry.text)).toEqual(['Completed Water plants']);

    const reopened = run(first.state, 'todo.toggle', { id: 'todo:01weekly' });
    expect(reopened.result.toast?.text).toBe('Reopened Water plants');
    const again = run(reopened.state, 'todo.toggle', {
      id: 'todo:01weekly',
      nextId: 'todo:01next',
    });
    expect(todoViews(again.state).filter((found) => found.text === 'Water plants')).toHaveLength(2);
  });

  it('repeats a monthly todo on the last day of a shorter month, without its absolute reminder', () => {
    const outcome = run(state, 'todo.toggle', {
      id: 'todo:01monthly',
      nextId: 'todo:01nov',
      at: '2026-10-31T19:00:00',
    });
    expect(view(outcome.state, 'todo:01monthly')?.done).toBe('2026-10-31T19:00:00');
    const next = view(outcome.state, 'todo:01nov');
    expect(next).toMatchObject({ day: '2026-11-30', time: '18:00', duration: 20, status: 'todo' });
    expect(next?.reminder).toBeUndefined();
  });

  it('makes the completed note the subject of the follow-up when it has no other', () => {
    const note = todo('01withnote', 'Review', {
      task: { status: 'todo', done: null, repeat: 'daily' },
      body: { folder: 'folder:notes-inbox' },
    });
    const outcome = run(todosWorkspace([note]), 'todo.toggle', {
      id: 'todo:01withnote',
      nextId: 'todo:01again',
    });
    expect(view(outcome.state, 'todo:01again')).toMatchObject({
      about: 'todo:01withnote',
      day: '2026-10-21',
    });
  });

  it('refuses an item that is no todo', () => {
    expect(refusal(state, 'todo.toggle', { id: 'note:plan' })).toEqual({
      code: 'not-found',
      message: 'Todo not found',
    });
  });
});

describe('todo.status', () => {
  it.each<[string, string, string, string | undefined, Record<string, unknown>]>([
    [
      'todo:01weekly',
      'doing',
      'Moved Water plants to Doing',
      'Moved to Doing',
      { status: 'doing', done: null },
    ],
    ['todo:01weekly', 'done', 'Done · Water plants', 'Completed Water plants', { status: 'done' }],
    [
      'todo:01done',
      'waiting',
      'Reopened Filed · Waiting',
      'Reopened Filed',
      { status: 'waiting', done: null },
    ],
    ['todo:01monthly', 'todo', 'Moved Pay rent to To do', 'Moved to To do', { status: 'todo' }],
  ])('%s to %s', (id, status, toast, activity, expected) => {
    const outcome = run(state, 'todo.status', { id, status });
    expect(outcome.result.toast).toMatchObject({ text: toast, undo: true });
    expect(outcome.result.activity.map((entry) => entry.text)).toEqual([activity]);
    expect(view(outcome.state, id)).toMatchObject(expected);
  });

  it('only aligns a stored status that disagrees, silently', () => {
    const odd = todo('01odd', 'Odd', { task: { status: 'done', done: null } });
    const outcome = run(todosWorkspace([odd]), 'task.setStatus', {
      id: 'todo:01odd',
      status: 'todo',
    });
    expect(recordById(outcome.state, 'todo:01odd')?.task).toEqual({ status: 'todo', done: null });
    expect(outcome.result.toast).toBeUndefined();
    const same = run(state, 'todo.status', { id: 'todo:01weekly', status: 'todo' });
    expect(same.result.changes).toEqual([]);
  });

  it('refuses an unknown status', () => {
    expect(refusal(state, 'todo.status', { id: 'todo:01weekly', status: 'someday' })).toEqual({
      code: 'invalid',
      message: 'Pick a status',
      field: 'status',
    });
  });
});
