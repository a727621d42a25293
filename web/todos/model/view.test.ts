import { describe, expect, it } from 'vitest';
import { applyChanges, type StoredRecord } from '../../records/index';
import { ALEX, GARDEN, HOME, todo, todosWorkspace } from '../testing/workspace';
import { findTodo, todoView, todoViews } from './view';

const timed = (extra: Record<string, unknown> = {}): StoredRecord =>
  todo('01timed', 'Dentist', {
    task: { status: 'todo', done: null, duration: 45, rank: 'a0V' },
    time: {
      start: '2026-10-21T09:30:00',
      end: '2026-10-21T10:15:00',
      allDay: false,
      source: 'orbo',
    },
    ...extra,
  });

describe('todoView', () => {
  it('flattens a timed todo with its reminder and links', () => {
    const view = todoView(
      timed({
        reminders: [
          { key: 'r1', offset: -60, fired: '2026-10-21T08:30:00', accept: false },
          { key: 'r2', at: '2026-10-20T12:00' },
        ],
        links: { people: [ALEX], project: GARDEN, place: HOME, about: 'note:x' },
      }),
    );
    expect(view).toMatchObject({
      id: 'todo:01timed',
      type: 'todo',
      slug: '01timed',
      title: null,
      text: 'Dentist',
      done: null,
      status: 'todo',
      rank: 'a0V',
      day: '2026-10-21',
      time: '09:30',
      duration: 45,
      reminder: { offset: -60 },
      fired: '2026-10-21T08:30:00',
      accept: false,
      context: HOME,
      project: GARDEN,
      people: [ALEX],
      about: 'note:x',
      created: '2026-10-19T09:00:00',
      archived: null,
    });
    expect('snoozed' in view).toBe(false);
  });

  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    [
      'a day alone',
      { task: { status: 'todo', done: null, day: '2026-10-22' } },
      { day: '2026-10-22' },
    ],
    [
      'an all-day time',
      {
        task: { status: 'todo', done: null, duration: 60 },
        time: { start: '2026-10-22', end: '2026-10-23', allDay: true, source: 'orbo' },
      },
      { day: '2026-10-22', duration: 60 },
    ],
    [
      'an event without a task duration',
      {
        task: { status: 'todo', done: null },
        time: {
          start: '2026-10-22T08:00:00',
          end: '2026-10-22T09:00:00',
          allDay: false,
          source: 'google',
          calendar: 'Work',
        },
      },
      { day: '2026-10-22', time: '08:00' },
    ],
    ['nothing planned', { task: { status: 'doing', done: null } }, { status: 'doing' }],
    [
      'a context from a project alone',
      { task: { status: 'todo', done: null }, links: { project: GARDEN } },
      { context: GARDEN, project: GARDEN },
    ],
  ])('%s', (_name, facets, expected) => {
    const view = todoView(todo('01plain', 'Plain', facets));
    const {
      id: _id,
      type: _type,
      slug: _slug,
      title: _title,
      text: _text,
      people,
      done,
      ...rest
    } = view;
    const {
      created: _c,
      createdBy: _cb,
      updated: _u,
      updatedBy: _ub,
      aliases: _a,
      archived: _ar,
      ...fields
    } = rest;
    expect(people).toEqual([]);
    expect(done).toBeNull();
    expect(fields).toEqual({ status: 'todo', ...expected });
  });
});

describe('todoViews and findTodo', () => {
  const state = todosWorkspace([
    todo('01a', 'First'),
    timed({ ids: ['note:older'] }),
    { ...todo('01n', 'A note'), task: undefined, body: { folder: 'folder:notes-inbox' } },
  ]);

  it('lists the todos in record order, once per state', () => {
    expect(todoViews(state).map((view) => view.id)).toEqual(['todo:01a', 'todo:01timed']);
    expect(todoViews(state)).toBe(todoViews(state));
  });

  it('rebuilds only the views of changed records', () => {
    const before = todoViews(state);
    const first = state.recs.get('todo:01a');
    if (!first) throw new Error('no todo');
    const next = applyChanges(state, [
      { kind: 'rec', id: first.id, before: first, after: { ...first, title: 'Renamed' } },
    ]);
    const after = todoViews(next);
    expect(after[0]?.text).toBe('Renamed');
    expect(after[1]).toBe(before[1]);
  });

  it('finds a todo by its id or a further id, and nothing else', () => {
    expect(findTodo(state, 'todo:01timed')?.text).toBe('Dentist');
    expect(findTodo(state, 'note:older')?.id).toBe('todo:01timed');
    expect(findTodo(state, 'todo:01n')).toBeUndefined();
    expect(findTodo(state, 'todo:missing')).toBeUndefined();
    expect(findTodo(state, HOME)).toBeUndefined();
  });
});
