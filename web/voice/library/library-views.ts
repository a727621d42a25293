import type { LibraryRecording } from './library-recordings';

// Which recordings each of the library's six views lists, in which order, and what the search keeps.

export const LIBRARY_VIEWS = [
  'recordings',
  'recent',
  'bookmarks',
  'folders',
  'archive',
  'trash',
] as const;
export type LibraryView = (typeof LIBRARY_VIEWS)[number];

export const SORT_ORDERS = [
  'recent',
  'newest',
  'oldest',
  'title',
  'updated',
  'longest',
  'shortest',
  'comments',
] as const;
export type SortOrder = (typeof SORT_ORDERS)[number];

export const SORT_LABELS: Readonly<Record<SortOrder, string>> = {
  recent: 'Recently opened',
  newest: 'Newest created',
  oldest: 'Oldest created',
  title: 'Title A–Z',
  updated: 'Last edited',
  longest: 'Longest first',
  shortest: 'Shortest first',
  comments: 'Most comments',
};

const RECENT_MENU: readonly SortOrder[] = [
  'recent',
  'title',
  'updated',
  'newest',
  'oldest',
  'longest',
  'shortest',
  'comments',
];
const OTHER_MENU: readonly SortOrder[] = [
  'newest',
  'oldest',
  'title',
  'updated',
  'longest',
  'shortest',
  'comments',
];

/** The orders the sort menu offers in a view: the recent view starts with its own order. */
export function sortMenu(view: LibraryView): readonly SortOrder[] {
  return view === 'recent' ? RECENT_MENU : OTHER_MENU;
}

export const defaultOrder = (view: LibraryView): SortOrder =>
  view === 'recent' ? 'recent' : 'newest';

export interface ViewSources {
  /** The recently opened ids, newest first. */
  readonly recent: readonly string[];
  readonly bookmarks: ReadonlySet<string>;
}

/** The recordings a view shows, before search; the recent view in its list's order. */
export function viewRecordings(
  all: readonly LibraryRecording[],
  view: LibraryView,
  sources: ViewSources,
): LibraryRecording[] {
  switch (view) {
    case 'recent': {
      const byId = new Map(all.map((recording) => [recording.id, recording]));
      const listed: LibraryRecording[] = [];
      const seen = new Set<string>();
      for (const id of sources.recent) {
        const recording = byId.get(id);
        if (!recording || recording.archived || seen.has(id)) continue;
        seen.add(id);
        listed.push(recording);
      }
      return listed;
    }
    case 'bookmarks':
      return all.filter(
        (recording) =>
          sources.bookmarks.has(recording.id) && !recording.archived && !recording.trashed,
      );
    case 'archive':
      return all.filter((recording) => recording.archived && !recording.trashed);
    case 'trash':
      return all.filter((recording) => recording.trashed);
    default:
      return all.filter((recording) => !recording.archived && !recording.trashed);
  }
}

const titles = new Intl.Collator('sl', { numeric: true, sensitivity: 'base' });

/** Newest start first (as text), ties by id ascending. */
export function baseOrder(a: LibraryRecording, b: LibraryRecording): number {
  if (a.started !== b.started) return a.started < b.started ? 1 : -1;
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

const ORDERS: Readonly<
  Record<Exclude<SortOrder, 'recent'>, (a: LibraryRecording, b: LibraryRecording) => number>
> = {
  newest: baseOrder,
  oldest: (a, b) => baseOrder(b, a),
  title: (a, b) => titles.compare(a.title, b.title) || baseOrder(a, b),
  updated: (a, b) => (a.updated === b.updated ? baseOrder(a, b) : a.updated < b.updated ? 1 : -1),
  longest: (a, b) => b.ms - a.ms || baseOrder(a, b),
  shortest: (a, b) => a.ms - b.ms || baseOrder(a, b),
  comments: (a, b) => b.comments - a.comments || baseOrder(a, b),
};

/** The recordings in the order; `recent` keeps the given order (the recent list's). */
export function sortRecordings(
  recordings: readonly LibraryRecording[],
  order: SortOrder,
): LibraryRecording[] {
  if (order === 'recent') return [...recordings];
  return [...recordings].sort(ORDERS[order]);
}

/** The recordings whose title holds the trimmed search text, ignoring case; all of them for a blank search. */
export function searchRecordings(
  recordings: readonly LibraryRecording[],
  search: string,
): LibraryRecording[] {
  const wanted = search.trim().toLowerCase();
  if (wanted === '') return [...recordings];
  return recordings.filter((recording) => recording.title.toLowerCase().includes(wanted));
}

export interface ListedRecordings {
  /** How many the view holds before the search. */
  readonly total: number;
  readonly listed: readonly LibraryRecording[];
}

/** The view's recordings in the order, before any search. */
export function sortedView(
  all: readonly LibraryRecording[],
  view: LibraryView,
  order: SortOrder,
  sources: ViewSources,
): ListedRecordings {
  const shown = viewRecordings(all, view, sources);
  const usable = order === 'recent' && view !== 'recent' ? 'newest' : order;
  return { total: shown.length, listed: sortRecordings(shown, usable) };
}

/** The view's recordings sorted, then searched. */
export function listRecordings(
  all: readonly LibraryRecording[],
  view: LibraryView,
  order: SortOrder,
  search: string,
  sources: ViewSources,
): ListedRecordings {
  const sorted = sortedView(all, view, order, sources);
  return { total: sorted.total, listed: searchRecordings(sorted.listed, search) };
}
