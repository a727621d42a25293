import { keyOf, memo, type WorkspaceState } from '../../records/index';
import { isValidKey, keyBetween } from './rank-keys';
import { todoViews, type TodoView } from './view';

// The manual order of todos. Todos that were never moved sort by creation time (their key starts with it), after
// `a0` and before `a1`, so moving any one of them never has to rewrite the others.

const KEY_LENGTH = 26;
const NOT_A_DIGIT = /[^0-9A-Za-z]/g;

export function rankOf(view: Pick<TodoView, 'id' | 'rank'>): string {
  if (view.rank) return view.rank;
  const key = keyOf(view.id).slice(0, KEY_LENGTH).replace(NOT_A_DIGIT, '0').padEnd(KEY_LENGTH, '0');
  return `a0${key}V`;
}

export function compareByRank(
  a: Pick<TodoView, 'id' | 'rank'>,
  b: Pick<TodoView, 'id' | 'rank'>,
): number {
  const rankA = rankOf(a);
  const rankB = rankOf(b);
  if (rankA !== rankB) return rankA < rankB ? -1 : 1;
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

/**
 * The least rank of all todos. A stored rank that is not a key is passed over: a new todo must never fail
 * because some other todo carries a damaged rank.
 */
export function minimumRank(state: WorkspaceState): string | undefined {
  return memo(state, 'todos.minimum-rank', () => {
    let least: string | undefined;
    for (const view of todoViews(state)) {
      const rank = rankOf(view);
      if (isValidKey(rank) && (least === undefined || rank < least)) least = rank;
    }
    return least;
  });
}

/** The rank of a new todo: above every other one. */
export function rankForNew(state: WorkspaceState): string {
  return keyBetween(null, minimumRank(state));
}
