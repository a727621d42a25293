import { describe, expect, it } from 'vitest';
import { todoViews } from '../model/index';
import { todo, todosWorkspace, TODAY } from '../testing/workspace';
import { boardColumns, cardLabel, columnStep, neighbourCard } from './board';

// Today is Tuesday 20 October 2026.
const rows = todoViews(
  todosWorkspace([
    todo('t2', 'Second', { task: { status: 'todo', done: null, rank: 'a2' } }),
    todo('t1', 'First', { task: { status: 'todo', done: null, rank: 'a1' } }),
    todo('w', 'Waiting', { task: { status: 'waiting', done: null } }),
    todo('d-old', 'Long ago', { task: { status: 'done', done: '2026-10-13T09:00:00' } }),
    todo('d-6', 'Six days', { task: { status: 'done', done: '2026-10-14T09:00:00' } }),
    todo('d-0', 'Today', { task: { status: 'done', done: '2026-10-20T08:00:00' } }),
  ]),
);
const columns = boardColumns(rows, TODAY);
const slugs = columns.map((column) => [column.label, column.todos.map((view) => view.slug)]);

describe('the board', () => {
  it('sorts columns by rank, Done newest first and only for the last seven days', () => {
    expect(slugs).toEqual([
      ['To do', ['t1', 't2']],
      ['Doing', []],
      ['Waiting', ['w']],
      ['Done', ['d-0', 'd-6']],
    ]);
  });

  it('steps between columns, and focuses the nearest non-empty column at the same position', () => {
    expect([columnStep('todo', -1), columnStep('todo', 1), columnStep('done', 1)]).toEqual([
      undefined,
      'doing',
      undefined,
    ]);
    expect(neighbourCard(columns, 'todo:t2', 1)).toBe('todo:w');
    expect(neighbourCard(columns, 'todo:w', -1)).toBe('todo:t1');
    expect(neighbourCard(columns, 'todo:d-6', 1)).toBeUndefined();
  });

  it('labels a card with what it shows', () => {
    expect(cardLabel('Buy seeds', 'To do', 'Tomorrow', 'Garden', true)).toBe(
      'Buy seeds, To do, Tomorrow, Garden, has a note',
    );
    expect(cardLabel('Buy seeds', 'Doing', undefined, undefined, false)).toBe('Buy seeds, Doing');
  });
});
