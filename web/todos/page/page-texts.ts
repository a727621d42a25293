import { addDays, weekdayDate } from '../../records/index';
import type { QuickDefaults } from '../quick-add-field/index';
import { GROUPINGS, type Grouping } from './groups';
import { FIXED_VIEWS, type PageView } from './todo-views';

// The texts and settings of the todos page that follow from its view: title, quick-add defaults, the empty text
// and the grouping.

const titleOf = (page: PageView): string => {
  if (page.kind === 'project' || page.kind === 'place') {
    return typeof page.rec.title === 'string' && page.rec.title !== ''
      ? page.rec.title
      : page.rec.slug;
  }
  return FIXED_VIEWS.find((view) => view.kind === page.kind)?.label ?? 'All';
};

export function viewTitle(page: PageView, today: string): string {
  const title = titleOf(page);
  return page.kind === 'today' ? `${title} · ${weekdayDate(today, today)}` : title;
}

export interface QuickAddSettings {
  readonly defaults: QuickDefaults;
  readonly placeholder: string;
}

/** The quick-add field of a view; the Done view has none. */
export function quickAddOf(page: PageView, today: string): QuickAddSettings | undefined {
  switch (page.kind) {
    case 'done':
      return undefined;
    case 'today':
      return { defaults: { day: today }, placeholder: 'Add a todo for today…' };
    case 'upcoming':
      return { defaults: { day: addDays(today, 1) }, placeholder: 'Add a todo for tomorrow…' };
    case 'project':
      return { defaults: { context: page.rec.id }, placeholder: `Add a todo to ${titleOf(page)}…` };
    case 'place':
      return {
        defaults: { context: page.rec.id },
        placeholder: `Add a todo for ${titleOf(page)}…`,
      };
    default:
      return { defaults: {}, placeholder: 'Add a todo…' };
  }
}

export interface EmptyText {
  readonly text: string;
  /** "Add one" focuses the quick-add field; a link goes elsewhere. */
  readonly action?: { readonly label: string; readonly href?: string };
}

export function emptyText(page: PageView): EmptyText {
  switch (page.kind) {
    case 'all':
      return { text: 'No open todos.', action: { label: 'Add one' } };
    case 'today':
      return {
        text: 'Nothing for today.',
        action: { label: 'Pick something from Anytime ›', href: '#/todos/anytime' },
      };
    case 'upcoming':
      return {
        text: 'Nothing planned ahead.',
        action: { label: 'Anytime ›', href: '#/todos/anytime' },
      };
    case 'anytime':
      return { text: 'Every todo has a day.', action: { label: 'All todos ›', href: '#/todos' } };
    case 'done':
      return { text: 'Nothing done yet.' };
    case 'project':
      return { text: `No open todos in ${titleOf(page)}.`, action: { label: 'Add one' } };
    case 'place':
      return { text: `No open todos for ${titleOf(page)}.`, action: { label: 'Add one' } };
  }
}

const DEFAULT_GROUPING: Readonly<Record<PageView['kind'], Grouping>> = {
  all: 'project',
  today: 'day',
  upcoming: 'day',
  anytime: 'project',
  done: 'day',
  project: 'status',
  place: 'status',
};

const isGrouping = (value: unknown): value is Grouping =>
  typeof value === 'string' && (GROUPINGS as readonly string[]).includes(value);

/** The route's `g` when valid, else the view's stored choice, else its default; Done groups by completion day. */
export function groupingOf(
  page: PageView,
  query: string | null,
  stored: unknown,
): Grouping | 'completion' {
  if (page.kind === 'done') return 'completion';
  if (isGrouping(query)) return query;
  if (isGrouping(stored)) return stored;
  return DEFAULT_GROUPING[page.kind];
}
