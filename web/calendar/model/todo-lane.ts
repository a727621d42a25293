import { addDays, daysBetween, mondayOf } from '../../records/index';
import type { TodoView } from '../../todos/index';

// The todo lane beside the plan: open todos in their groups, and the todos done in the last week.

export type LaneGroupKey = 'overdue' | 'today' | 'none' | 'week' | 'later' | 'done';

export const LANE_GROUP_TITLES: Readonly<Record<LaneGroupKey, string>> = {
  overdue: 'Overdue',
  today: 'Today',
  none: 'No date',
  week: 'This week',
  later: 'Later',
  done: 'Done',
};

const GROUP_ORDER: readonly LaneGroupKey[] = ['overdue', 'today', 'none', 'week', 'later', 'done'];
const DONE_DAYS = 6;

export interface LaneGroup {
  readonly key: LaneGroupKey;
  readonly title: string;
  readonly todos: readonly TodoView[];
}

export interface LaneContent {
  readonly groups: readonly LaneGroup[];
  /** Open todos listed. */
  readonly open: number;
}

/** Dated before undated; by day; timed before untimed; by time; by creation; by id. */
export function compareOpen(a: TodoView, b: TodoView): number {
  if ((a.day === undefined) !== (b.day === undefined)) return a.day === undefined ? 1 : -1;
  if (a.day !== b.day) return (a.day ?? '') < (b.day ?? '') ? -1 : 1;
  if ((a.time === undefined) !== (b.time === undefined)) return a.time === undefined ? 1 : -1;
  if (a.time !== b.time) return (a.time ?? '') < (b.time ?? '') ? -1 : 1;
  if (a.created !== b.created) return (a.created ?? '') < (b.created ?? '') ? -1 : 1;
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

function groupOf(todo: TodoView, today: string, sunday: string): LaneGroupKey {
  if (todo.day === undefined) return 'none';
  if (todo.day < today) return 'overdue';
  if (todo.day === today) return 'today';
  return todo.day <= sunday ? 'week' : 'later';
}

export function laneContent(
  todos: readonly TodoView[],
  today: string,
  context: string | null,
  showDone: boolean,
): LaneContent {
  const sunday = addDays(mondayOf(today), 6);
  const buckets = new Map<LaneGroupKey, TodoView[]>(GROUP_ORDER.map((key) => [key, []]));
  let open = 0;
  for (const todo of todos) {
    if (todo.archived) continue;
    if (context !== null && todo.context !== context) continue;
    if (todo.done !== null) {
      if (showDone && daysBetween(todo.done.slice(0, 10), today) <= DONE_DAYS)
        buckets.get('done')?.push(todo);
      continue;
    }
    open += 1;
    buckets.get(groupOf(todo, today, sunday))?.push(todo);
  }
  const groups: LaneGroup[] = [];
  for (const key of GROUP_ORDER) {
    const list = buckets.get(key) ?? [];
    if (list.length === 0) continue;
    if (key === 'done') list.sort((a, b) => ((a.done ?? '') < (b.done ?? '') ? 1 : -1));
    else list.sort(compareOpen);
    groups.push({ key, title: LANE_GROUP_TITLES[key], todos: list });
  }
  return { groups, open };
}

/** The contexts of open todos, for the lane's filter. */
export function laneContexts(todos: readonly TodoView[]): string[] {
  const ids = new Set<string>();
  for (const todo of todos)
    if (todo.done === null && !todo.archived && todo.context) ids.add(todo.context);
  return [...ids];
}

/**
 * How many rows of each group go into the page while only `budget` rows in all may: the groups in order, each
 * taking what is left. The lane fills in a screenful first and the rest over the next frames, so a long list
 * does not hold up the plan beside it.
 */
export function laneRowCounts(groups: readonly LaneGroup[], budget: number): number[] {
  let left = Math.max(0, budget);
  return groups.map((group) => {
    const count = Math.min(group.todos.length, left);
    left -= count;
    return count;
  });
}
