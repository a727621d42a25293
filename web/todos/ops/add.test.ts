import { describe, expect, it } from 'vitest';
import { recordById, validateRecord } from '../../records/index';
import { findTodo } from '../model/index';
import { refusal, run } from '../testing/ops-kit';
import { ALEX, BOOKS, GARDEN, HOME, todo, todosWorkspace } from '../testing/workspace';

const NEW = 'todo:01newtodo';
const state = todosWorkspace([todo('01jdefaultrankxxxxxxxxxxxx', 'Old one')]);

function added(args: Record<string, unknown>) {
  const outcome = run(state, 'todo.add', { id: NEW, ...args });
  const record = recordById(outcome.state, NEW);
  if (!record) throw new Error('no todo');
  expect(validateRecord(record).ok).toBe(true);
  const view = findTodo(outcome.state, NEW);
  return { outcome, record, view };
}

describe('todo.add', () => {
  it('reads a typed line into the todo', () => {
    const { record, view, outcome } = added({ text: 'Call Alex #home fri 17:00 remind 1h' });
    expect(view).toMatchObject({
      text: 'Call Alex',
      status: 'todo',
      done: null,
      day: '2026-10-23',
      time: '17:00',
      duration: 30,
      reminder: { offset: -60 },
      context: HOME,
      rank: 'a0',
    });
    expect(record).toMatchObject({
      slug: '01newtodo',
      title: 'Call Alex',
      task: { status: 'todo', done: null, rank: 'a0', duration: 30 },
      time: {
        start: '2026-10-23T17:00:00',
        end: '2026-10-23T17:30:00',
        allDay: false,
        source: 'orbo',
      },
      reminders: [{ key: 'r1', offset: -60 }],
      links: { place: HOME },
    });
    expect(record.task).not.toHaveProperty('day');
    expect(outcome.result.toast).toEqual({
      text: 'Added Call Alex · Home · Fri 23. 10. 17:00 · reminder 16:00',
      undo: true,
      name: 'Call Alex',
    });
    expect(outcome.result.activity).toMatchObject([
      { verb: 'created', subject: NEW, text: 'Added Call Alex' },
    ]);
  });

  it.each<[string, Record<string, unknown>, string]>([
    ['no date', { text: 'Buy milk' }, 'Added Buy milk · no date'],
    ['a context without a day', { text: 'Weed #garden' }, 'Added Weed · Garden'],
    [
      'a day and a due day',
      { text: 'Report tomorrow due fri' },
      'Added Report · tomorrow · due Fri 23. 10.',
    ],
    ['a named duration', { text: 'Run today 7:00 for 45 min' }, 'Added Run · today 07:00–07:45'],
    [
      'an absolute reminder on another day',
      { text: 'Tax fri', fields: { reminder: { at: '2026-10-21T09:00:00' } } },
      'Added Tax · Fri 23. 10. · reminder Wed 21. 10. 09:00',
    ],
    [
      'a long text',
      { text: 'A very long todo text that goes on and on' },
      'Added A very long todo text that goes… · no date',
    ],
  ])('toasts %s', (_name, args, toast) => {
    expect(added(args).outcome.result.toast?.text).toBe(toast);
  });

  it('lays the line over the defaults and the fields over both', () => {
    const { view } = added({
      text: 'Call @alex fri',
      defaults: { time: '08:00', context: GARDEN, people: ['person:sam'], deadline: '2026-11-01' },
      fields: { deadline: '2026-11-02' },
    });
    expect(view).toMatchObject({
      text: 'Call @alex',
      day: '2026-10-23',
      context: GARDEN,
      project: GARDEN,
      people: ['person:sam', ALEX],
      deadline: '2026-11-02',
    });
    expect(view?.time).toBeUndefined();
  });

  it('keeps a default time for a line without a day, on today', () => {
    const { view } = added({ text: 'Stretch', defaults: { time: '08:00' } });
    expect(view).toMatchObject({ day: '2026-10-20', time: '08:00', duration: 30 });
  });

  it('makes a project the context, and keeps a given rank and status', () => {
    const { view, record } = added({
      fields: { text: 'Read', project: BOOKS, rank: 'a5', status: 'done' },
    });
    expect(view).toMatchObject({
      context: BOOKS,
      project: BOOKS,
      rank: 'a5',
      status: 'done',
      done: '2026-10-20T10:00:00',
    });
    expect(record.links).toEqual({ project: BOOKS });
  });

  it('files a todo with notes in the inbox', () => {
    const { record, outcome } = added({
      text: 'Plan the garden',
      defaults: { notes: 'Seeds, soil' },
    });
    expect(record).toMatchObject({
      slug: 'plan-the-garden',
      body: { folder: 'folder:notes-inbox' },
    });
    expect(outcome.state.bodies.get(NEW)).toBe('Seeds, soil');
  });

  it('ranks a new todo above todos that never had a rank', () => {
    const { view } = added({ text: 'Top' });
    expect(view?.rank).toBe('a0');
    const second = run(run(state, 'todo.add', { id: NEW, text: 'Top' }).state, 'todo.add', {
      id: 'todo:01second',
      text: 'Higher',
    });
    expect(findTodo(second.state, 'todo:01second')?.rank).toBe('Zz');
  });

  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    ['a bad id', { id: 'folder:x', text: 'X' }, { code: 'invalid', message: 'Bad todo id' }],
    [
      'an empty text',
      { id: NEW, text: '  ' },
      { code: 'invalid', message: "A todo can't be empty", field: 'text' },
    ],
    [
      'only words the parser takes',
      { id: NEW, text: '17:00' },
      { message: "A todo can't be empty", field: 'text' },
    ],
    [
      'a day that does not exist',
      { id: NEW, text: 'X', fields: { day: '2026-02-30' } },
      { message: 'Bad day', field: 'day' },
    ],
    [
      'an unknown status',
      { id: NEW, text: 'X', fields: { status: 'later' } },
      { message: 'Bad status', field: 'status' },
    ],
    [
      'a project that is a place',
      { id: NEW, text: 'X', fields: { project: HOME } },
      { message: 'Pick a project', field: 'project' },
    ],
    [
      'a bad time',
      { id: NEW, text: 'X', fields: { time: '25:00' } },
      { message: 'Bad time', field: 'time' },
    ],
    [
      'a project and another project context',
      { id: NEW, text: 'Weed #garden', fields: { project: BOOKS } },
      {
        message: 'A todo has one project, and its context names another one. Pick one of them.',
        field: 'project',
      },
    ],
  ])('refuses %s', (_name, args, expected) => {
    expect(refusal(state, 'todo.add', args)).toMatchObject(expected);
  });
});
