import { describe, expect, it } from 'vitest';
import { recordById } from '../../records/index';
import { BOOKS, GARDEN, HOME, TODAY, todo, todosWorkspace } from '../testing/workspace';
import {
  boardRows,
  dueCount,
  resolveView,
  viewCount,
  viewRows,
  viewRoute,
  type PageView,
} from './todo-views';

// Today is Tuesday 20 October 2026.

const open = (task: Record<string, unknown> = {}, extra: Record<string, unknown> = {}) => ({
  task: { status: 'todo', done: null, ...task },
  ...extra,
});
const done = (
  at: string,
  task: Record<string, unknown> = {},
  extra: Record<string, unknown> = {},
) => ({
  task: { status: 'done', done: at, ...task },
  ...extra,
});

const state = todosWorkspace([
  todo('undated', 'No day at all', open()),
  todo('today', 'For today', open({ day: '2026-10-20' })),
  todo('late', 'Long overdue', open({ day: '2026-09-01' })),
  todo('due', 'Due tomorrow, no day', open({ deadline: '2026-10-21' })),
  todo('due-past', 'Deadline passed, no day', open({ deadline: '2026-10-19' })),
  todo('later', 'Next month', open({ day: '2026-11-20' }, { links: { project: GARDEN } })),
  todo('at-home', 'At home', open({}, { links: { place: HOME, project: BOOKS } })),
  todo('put-away', 'Archived', open({ day: '2026-10-20' }, { archived: '2026-10-01T00:00:00' })),
  todo(
    'done-6',
    'Done six days ago',
    done('2026-10-14T09:00:00', {}, { links: { project: GARDEN } }),
  ),
  todo(
    'done-7',
    'Done seven days ago',
    done('2026-10-13T09:00:00', {}, { links: { project: GARDEN } }),
  ),
  todo(
    'done-today',
    'Done today, was for today',
    done('2026-10-20T08:00:00', { day: '2026-10-20' }),
  ),
]);

const view = (kind: 'all' | 'today' | 'upcoming' | 'anytime' | 'done'): PageView => ({
  kind,
  key: kind,
});
const recView = (kind: 'project' | 'place', id: string): PageView => {
  const rec = recordById(state, id);
  if (!rec) throw new Error(id);
  return { kind, key: `${kind === 'project' ? 'p' : 'at'}:${id}`, rec };
};
const keys = (rows: readonly { slug: string }[]) => rows.map((row) => row.slug).sort();

describe('the rows of the todos views', () => {
  it.each([
    ['all', view('all'), ['at-home', 'due', 'due-past', 'late', 'later', 'today', 'undated']],
    ['today', view('today'), ['due-past', 'late', 'today']],
    ['upcoming', view('upcoming'), ['due', 'later']],
    ['anytime', view('anytime'), ['at-home', 'undated']],
    ['done', view('done'), ['done-6', 'done-7', 'done-today']],
    ['a project, with what was done this week', recView('project', GARDEN), ['done-6', 'later']],
    ['a project named by a todo filed at a place', recView('project', BOOKS), ['at-home']],
    ['a place', recView('place', HOME), ['at-home']],
  ])('%s', (_name, page, expected) => {
    expect(keys(viewRows(state, page, TODAY))).toEqual(expected);
  });

  it.each([
    [
      'today adds what was done this week for today',
      view('today'),
      ['done-today', 'due-past', 'late', 'today'],
    ],
    [
      'anytime adds what was done this week without a day',
      view('anytime'),
      ['at-home', 'done-6', 'undated'],
    ],
    ['a project keeps its list rows', recView('project', GARDEN), ['done-6', 'later']],
  ])('on the board, %s', (_name, page, expected) => {
    expect(keys(boardRows(state, page, TODAY))).toEqual(expected);
  });

  it.each([
    ['all', view('all'), { count: 7, overdue: true }],
    ['upcoming', view('upcoming'), { count: 2, overdue: false }],
    ['done', view('done'), { count: 0, overdue: false }],
    ['a project counts only open rows', recView('project', GARDEN), { count: 1, overdue: false }],
  ])('the count of %s', (_name, page, expected) => {
    expect(viewCount(state, page, TODAY)).toEqual(expected);
  });
});

describe('which view an address names', () => {
  it.each([
    [{ view: 'all' }, '#/todos', undefined],
    [{ view: 'upcoming' }, '#/todos/upcoming', undefined],
    [{ view: 'nonsense' }, '#/todos', undefined],
    [{ view: 'project', slug: 'garden' }, '#/todos/p/garden', undefined],
    [{ view: 'place', slug: 'home' }, '#/todos/at/home', undefined],
    [{ view: 'project', slug: 'moon' }, '#/todos', "There's no project ‘moon’. Showing all todos."],
    [{ view: 'place', slug: 'moon' }, '#/todos', "There's no place ‘moon’. Showing all todos."],
    [{ view: 'all', todo: 'gone' }, '#/todos', 'That todo no longer exists. Showing all todos.'],
    [{ view: 'all', todo: 'today' }, '#/todos', undefined],
    [{ view: 'all', todo: 'done-6' }, '#/todos/done', undefined],
  ])('%o shows %s', (params, route, notice) => {
    const resolved = resolveView(state, params);
    expect([viewRoute(resolved.view), resolved.notice]).toEqual([route, notice]);
  });

  it('names the todo it opens', () => {
    expect(resolveView(state, { view: 'all', todo: 'done-6' }).todo?.id).toBe('todo:done-6');
  });
});

it('the sidebar badge counts open todos whose day is today or earlier, not by deadline', () => {
  expect(dueCount(state, TODAY)).toBe(2);
});
