import type { TodoView } from '../model/index';

// The explicit sort of a list (the address's `s`: a field, with a leading `-` for descending). It re-sorts each
// group after grouping; todos without a value stay last either way, and ties keep the group's own order.

export type SortKey = 'day' | 'deadline' | 'created' | 'title';
export const SORT_KEYS: readonly SortKey[] = ['day', 'deadline', 'created', 'title'];
export const SORT_LABELS: Readonly<Record<SortKey | 'manual', string>> = {
  manual: 'Manual',
  day: 'When',
  deadline: 'Deadline',
  created: 'Created',
  title: 'Title',
};

export interface Sort {
  readonly key: SortKey;
  readonly descending: boolean;
}

export function parseSort(text: string | null | undefined): Sort | null {
  if (!text) return null;
  const descending = text.startsWith('-');
  const key = descending ? text.slice(1) : text;
  return (SORT_KEYS as readonly string[]).includes(key)
    ? { key: key as SortKey, descending }
    : null;
}

export const writeSort = (sort: Sort | null): string =>
  sort ? `${sort.descending ? '-' : ''}${sort.key}` : '';

const collator = new Intl.Collator('sl');

function valueOf(view: TodoView, key: SortKey): string | undefined {
  switch (key) {
    case 'title':
      return view.text;
    case 'created':
      return view.created;
    case 'deadline':
      return view.deadline;
    case 'day':
      return view.day;
  }
}

export function sortTodos(todos: readonly TodoView[], sort: Sort | null): readonly TodoView[] {
  if (!sort) return todos;
  const sign = sort.descending ? -1 : 1;
  return todos
    .map((view, index) => ({ view, index, value: valueOf(view, sort.key) }))
    .sort((a, b) => {
      if (a.value === undefined || b.value === undefined) {
        if (a.value === b.value) return a.index - b.index;
        return a.value === undefined ? 1 : -1;
      }
      return sign * collator.compare(a.value, b.value) || a.index - b.index;
    })
    .map((entry) => entry.view);
}
