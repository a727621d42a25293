import { describe, expect, it } from 'vitest';
import { todoViews } from '../model/index';
import { todo, todosWorkspace } from '../testing/workspace';
import { parseSort, sortTodos, writeSort } from './sort';

const views = todoViews(
  todosWorkspace([
    todo('c', 'čaj', { task: { status: 'todo', done: null, day: '2026-10-22' } }),
    todo('n', 'no day', { task: { status: 'todo', done: null } }),
    todo('a', 'avokado', {
      task: { status: 'todo', done: null, day: '2026-10-21', deadline: '2026-11-01' },
    }),
    todo('d', 'dinja', { task: { status: 'todo', done: null, day: '2026-10-23' } }),
  ]),
);

describe('explicit sort', () => {
  it.each([
    ['title', ['a', 'c', 'd', 'n']],
    ['-title', ['n', 'd', 'c', 'a']],
    ['day', ['a', 'c', 'd', 'n']],
    ['-day', ['d', 'c', 'a', 'n']],
    ['-deadline', ['a', 'c', 'n', 'd']],
    ['colour', ['c', 'n', 'a', 'd']],
  ])('%s', (s, expected) => {
    expect(sortTodos(views, parseSort(s)).map((view) => view.slug)).toEqual(expected);
  });

  it('writes back what it reads', () => {
    expect(['day', '-title', 'x', ''].map((s) => writeSort(parseSort(s)))).toEqual([
      'day',
      '-title',
      '',
      '',
    ]);
  });
});
