import { describe, expect, it } from 'vitest';
import type { WorkspaceState } from '../../records/index';
import {
  compareByRank,
  findTodo,
  keyBetween,
  keysBetween,
  rankOf,
  todoViews,
} from '../model/index';
import { refusal, run } from '../testing/ops-kit';
import { BOOKS, GARDEN, HOME, todo, todosWorkspace } from '../testing/workspace';

const state = todosWorkspace([
  todo('01a', 'First', { task: { status: 'todo', done: null, rank: 'a1' } }),
  todo('01b', 'Second', {
    task: { status: 'todo', done: null, rank: 'a2' },
    links: { project: GARDEN },
  }),
  todo('01c', 'At home', {
    task: { status: 'todo', done: null, rank: 'a3' },
    links: { place: HOME, project: GARDEN },
  }),
]);

const ordered = (at: WorkspaceState) =>
  [...todoViews(at)].sort(compareByRank).map((view) => view.text);

describe('todo.move', () => {
  it('reorders silently', () => {
    const outcome = run(state, 'todo.move', { id: 'todo:01c', rank: keyBetween(null, 'a1') });
    expect(ordered(outcome.state)).toEqual(['At home', 'First', 'Second']);
    expect(outcome.result.toast).toBeUndefined();
    expect(outcome.result.activity.map((entry) => entry.text)).toEqual(['Moved']);
  });

  it('completes a todo moved to done', () => {
    const outcome = run(state, 'todo.move', { id: 'todo:01a', status: 'done', rank: 'a4' });
    expect(findTodo(outcome.state, 'todo:01a')).toMatchObject({ status: 'done', rank: 'a4' });
    expect(outcome.result.toast?.text).toBe('Done · First');
  });

  it.each<[string, string, string | null, Record<string, unknown>, string]>([
    [
      'a project context follows the project',
      'todo:01b',
      BOOKS,
      { project: BOOKS, context: BOOKS },
      'Moved Second to Books',
    ],
    [
      'a place context stays',
      'todo:01c',
      BOOKS,
      { project: BOOKS, context: HOME },
      'Moved At home to Books',
    ],
    [
      'no context takes the project',
      'todo:01a',
      GARDEN,
      { project: GARDEN, context: GARDEN },
      'Moved First to Garden',
    ],
    [
      'null clears the project and a project context',
      'todo:01b',
      null,
      { people: [] },
      'Moved Second to No project',
    ],
  ])('%s', (_name, id, project, expected, toast) => {
    const outcome = run(state, 'todo.move', { id, project });
    expect(findTodo(outcome.state, id)).toMatchObject(expected);
    expect(outcome.result.toast?.text).toBe(toast);
    expect(outcome.result.activity.map((entry) => entry.text)).toEqual(['Changed the project']);
    if (project === null) expect(findTodo(outcome.state, id)?.context).toBeUndefined();
  });

  it('never collides when 50 todos are dropped at the same place', () => {
    let at = state;
    for (let index = 0; index < 50; index += 1) {
      const id = `todo:01n${String(index).padStart(2, '0')}`;
      at = run(at, 'todo.add', { id, text: `New ${index}` }).state;
      // Always right below "First": each drop lands between it and the one dropped before.
      const views = [...todoViews(at)].filter((view) => view.id !== id).sort(compareByRank);
      const below = views.findIndex((view) => view.id === 'todo:01a');
      const [rank] = keysBetween(rankOf(views[below]!), rankOf(views[below + 1]!), 1);
      at = run(at, 'todo.move', { id, rank }).state;
    }
    const ranks = todoViews(at).map(rankOf);
    expect(new Set(ranks).size).toBe(ranks.length);
    const newest = Array.from({ length: 50 }, (_, index) => `New ${49 - index}`);
    expect(ordered(at)).toEqual(['First', ...newest, 'Second', 'At home']);
    expect(Math.max(...ranks.map((rank) => rank.length))).toBeLessThanOrEqual(12);
  });

  it.each<[Record<string, unknown>, Record<string, unknown>]>([
    [{ rank: 'a10' }, { message: 'Bad position', field: 'rank' }],
    [{ rank: 7 }, { message: 'Bad position', field: 'rank' }],
    [{ status: 'later' }, { message: 'Pick a status', field: 'status' }],
    [{ project: HOME }, { message: 'Pick a project', field: 'project' }],
  ])('refuses %o', (args, expected) => {
    expect(refusal(state, 'task.move', { id: 'todo:01a', ...args })).toMatchObject(expected);
  });
});
