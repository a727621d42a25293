import { describe, expect, it } from 'vitest';
import { todo, todosWorkspace } from '../testing/workspace';
import { compareByRank, minimumRank, rankForNew, rankOf } from './rank';
import { isValidKey } from './rank-keys';
import { todoViews } from './view';

const KEY_A = '01jabcdefghjkmnpqrstvwxyz0';
const KEY_B = '01jabcdefghjkmnpqrstvwxyz1';

describe('ranks', () => {
  it('gives a todo without a rank a default by creation time, between a0 and a1', () => {
    const rank = rankOf({ id: `todo:${KEY_A}`, rank: undefined });
    expect(rank).toBe(`a0${KEY_A}V`);
    expect(isValidKey(rank)).toBe(true);
    expect(rank > 'a0' && rank < 'a1').toBe(true);
    expect(rankOf({ id: 'todo:x-y', rank: undefined })).toBe(`a0x0y${'0'.repeat(23)}V`);
  });

  it('orders by rank, then by id', () => {
    const views = [
      { id: 'todo:2', rank: 'a1' },
      { id: `todo:${KEY_B}`, rank: undefined },
      { id: 'todo:1', rank: 'a1' },
      { id: `todo:${KEY_A}`, rank: undefined },
      { id: 'todo:0', rank: 'Zz' },
    ];
    expect([...views].sort(compareByRank).map((view) => view.id)).toEqual([
      'todo:0',
      `todo:${KEY_A}`,
      `todo:${KEY_B}`,
      'todo:1',
      'todo:2',
    ]);
  });

  it('puts a new todo above every other, default ranks included', () => {
    const state = todosWorkspace([
      todo(KEY_A, 'Never moved'),
      todo('01b', 'Moved', { task: { status: 'todo', done: null, rank: 'a5' } }),
      todo('01c', 'Broken', { task: { status: 'todo', done: null, rank: '0' } }),
    ]);
    expect(minimumRank(state)).toBe(`a0${KEY_A}V`);
    const rank = rankForNew(state);
    expect(rank).toBe('a0');
    for (const view of todoViews(state)) {
      if (view.rank !== '0') expect(compareByRank({ id: 'todo:new', rank }, view)).toBeLessThan(0);
    }
  });

  it('starts at a0 in a workspace without todos', () => {
    expect(rankForNew(todosWorkspace())).toBe('a0');
  });
});
