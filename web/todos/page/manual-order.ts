import { keyBetween, keysBetween, rankOf, type TodoView } from '../model/index';

// Moving todos within a list shown in manual order: only the moved todo gets a new rank, chosen between the
// ranks of the neighbours it lands between, so nothing else in the list is rewritten.

export type Step = 'up' | 'down' | 'top' | 'bottom';

type Ranked = Pick<TodoView, 'id' | 'rank'>;

/** The new rank for a step of one todo in its list, or null when it cannot move that way. */
export function stepRank(list: readonly Ranked[], id: string, step: Step): string | null {
  const at = list.findIndex((view) => view.id === id);
  if (at < 0) return null;
  const rank = (index: number): string | null => {
    const entry = list[index];
    return entry ? rankOf(entry) : null;
  };
  const others = list.filter((view) => view.id !== id);
  switch (step) {
    case 'up':
      return at === 0 ? null : keyBetween(rank(at - 2), rank(at - 1));
    case 'down':
      return at === list.length - 1 ? null : keyBetween(rank(at + 1), rank(at + 2));
    case 'top': {
      const first = others[0];
      return at === 0 || !first ? null : keyBetween(null, rankOf(first));
    }
    case 'bottom': {
      const last = others[others.length - 1];
      return at === list.length - 1 || !last ? null : keyBetween(rankOf(last), null);
    }
  }
}

/** Which steps a todo can take in its list. */
export function possibleSteps(list: readonly Ranked[], id: string): Step[] {
  return (['up', 'down', 'top', 'bottom'] as const).filter((step) => stepRank(list, id, step));
}

/**
 * The ranks of todos dropped between two neighbours (either may be absent), in the order given. A single todo
 * whose rank already lies strictly between them keeps it.
 */
export function dropRanks(
  moved: readonly Ranked[],
  after: Ranked | undefined,
  before: Ranked | undefined,
): Map<string, string> {
  const low = after ? rankOf(after) : null;
  const high = before ? rankOf(before) : null;
  const only = moved.length === 1 ? moved[0] : undefined;
  if (only) {
    const own = rankOf(only);
    if ((low === null || own > low) && (high === null || own < high))
      return new Map([[only.id, own]]);
  }
  const safeHigh = low !== null && high !== null && low >= high ? null : high;
  const keys = keysBetween(low, safeHigh, moved.length);
  return new Map(moved.map((view, index) => [view.id, keys[index] ?? '']));
}
