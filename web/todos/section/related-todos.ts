import { typeOfId, type StoredRecord, type WorkspaceState } from '../../records/index';
import {
  compareByRank,
  effectiveStatus,
  projectOf,
  todoViews,
  type TodoView,
} from '../model/index';

// The todos a project or place page lists: those filed under the record (as context or project), about it, or
// naming it among their people. Open ones come first by day (undated last), then time; done ones follow.

export const SECTION_LIMIT = 5;

export function relatesTo(view: TodoView, id: string): boolean {
  return (
    view.context === id || projectOf(view) === id || view.about === id || view.people.includes(id)
  );
}

function byDayThenTime(a: TodoView, b: TodoView): number {
  if (a.day !== b.day) {
    if (a.day === undefined) return 1;
    if (b.day === undefined) return -1;
    return a.day < b.day ? -1 : 1;
  }
  if (a.time !== b.time) {
    if (a.time === undefined) return 1;
    if (b.time === undefined) return -1;
    return a.time < b.time ? -1 : 1;
  }
  return compareByRank(a, b);
}

function byCompletionNewest(a: TodoView, b: TodoView): number {
  const doneA = a.done ?? '';
  const doneB = b.done ?? '';
  if (doneA !== doneB) return doneA > doneB ? -1 : 1;
  return compareByRank(a, b);
}

export interface RelatedTodos {
  readonly open: readonly TodoView[];
  readonly done: readonly TodoView[];
}

export function relatedTodos(state: WorkspaceState, id: string): RelatedTodos {
  const open: TodoView[] = [];
  const done: TodoView[] = [];
  for (const view of todoViews(state)) {
    if (view.archived != null || !relatesTo(view, id)) continue;
    (effectiveStatus(view) === 'done' ? done : open).push(view);
  }
  return { open: open.sort(byDayThenTime), done: done.sort(byCompletionNewest) };
}

/** The rows shown: open ones, then done ones when asked, at most five until all are asked for. */
export function shownRows(
  related: RelatedTodos,
  options: { showDone: boolean; showAll: boolean },
): readonly TodoView[] {
  const rows = options.showDone ? [...related.open, ...related.done] : related.open;
  return options.showAll ? rows : rows.slice(0, SECTION_LIMIT);
}

/** The todos page's view of a project or place. */
export function todosViewRoute(record: StoredRecord): string | undefined {
  const type = typeOfId(record.id);
  if (type === 'project') return `#/todos/p/${record.slug}`;
  if (type === 'place') return `#/todos/at/${record.slug}`;
  return undefined;
}

/** "Add todo for <title>…", without a second full stop after a title that ends with one. */
export function sectionPlaceholder(title: string): string {
  return title.endsWith('.') ? `Add todo for ${title}` : `Add todo for ${title}…`;
}
