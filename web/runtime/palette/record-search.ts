import {
  descriptorOf,
  displayKind,
  displayTitle,
  noteTitle,
  routeOf,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import {
  foldPaletteText,
  RECORDS_WITH_TEXT,
  type PaletteEntry,
  type PaletteSearch,
} from './palette-rows';

// Opening any record that has a page by its title: notes, todos, events, wiki pages, people, organisations,
// projects, places and folders. The folded titles are indexed once per workspace state, so a keystroke is one pass
// over plain strings; rows are grouped by kind, and within a kind the better match and then the newer change
// come first.

/** The kinds that open as a page, in the order their groups show. */
export const PAGE_KINDS: readonly string[] = [
  'note',
  'todo',
  'event',
  'topic',
  'person',
  'org',
  'project',
  'place',
  'folder',
];

const KIND_ORDER: ReadonlyMap<string, number> = new Map(PAGE_KINDS.map((kind, at) => [kind, at]));

interface IndexedRecord {
  readonly record: StoredRecord;
  readonly kind: string;
  readonly title: string;
  readonly folded: string;
}

export interface RecordSearchOptions {
  /** Records another source lists (recordings have their own). */
  readonly skip?: (record: StoredRecord) => boolean;
  readonly limit?: number;
}

function titleOf(record: StoredRecord, state: WorkspaceState): string {
  return noteTitle(record) || displayTitle(record, state);
}

/** The records that open by title, grouped by kind and newest change first within each. */
export function indexRecords(
  state: WorkspaceState,
  skip: (record: StoredRecord) => boolean = () => false,
): IndexedRecord[] {
  const entries: IndexedRecord[] = [];
  for (const record of state.recs.values()) {
    if (record.archived) continue;
    const kind = displayKind(record);
    if (!KIND_ORDER.has(kind) || skip(record)) continue;
    const title = titleOf(record, state);
    if (title === '') continue;
    entries.push({ record, kind, title, folded: foldPaletteText(title) });
  }
  const changed = (entry: IndexedRecord): string => entry.record.updated ?? '';
  return entries.sort(
    (a, b) =>
      (KIND_ORDER.get(a.kind) ?? 0) - (KIND_ORDER.get(b.kind) ?? 0) ||
      (changed(b) > changed(a) ? 1 : changed(b) < changed(a) ? -1 : 0),
  );
}

/** 0 for the whole title, 1 when it starts with the text, 2 when a word does, 3 when it only contains it. */
export function matchRank(folded: string, words: readonly string[]): number {
  const phrase = words.join(' ');
  if (folded === phrase) return 0;
  if (folded.startsWith(phrase)) return 1;
  const first = words[0] ?? '';
  let at = folded.indexOf(first);
  while (at > 0) {
    if (!/[\p{L}\p{N}]/u.test(folded.charAt(at - 1))) return 2;
    at = folded.indexOf(first, at + 1);
  }
  return at === 0 ? 1 : 3;
}

function entryOf(indexed: IndexedRecord, state: WorkspaceState): PaletteEntry {
  const descriptor = descriptorOf(indexed.kind);
  return {
    key: indexed.record.id,
    label: indexed.title,
    icon: descriptor?.icon ?? 'file',
    group: descriptor?.plural ?? indexed.kind,
    href: routeOf(indexed.record, state),
  };
}

/**
 * The best matches for the words, at most `limit`: every word must occur in the folded title. One pass that stops
 * once the kinds seen so far fill the list.
 */
export function searchIndex(
  index: readonly IndexedRecord[],
  words: readonly string[],
  limit: number,
): IndexedRecord[] {
  const found: IndexedRecord[] = [];
  if (words.length === 0 || limit <= 0) return found;
  let kind: string | null = null;
  let buckets: IndexedRecord[][] = [[], [], [], []];
  const flush = (): void => {
    for (const bucket of buckets) {
      for (const entry of bucket) {
        if (found.length >= limit) return;
        found.push(entry);
      }
    }
  };
  for (const entry of index) {
    if (entry.kind !== kind) {
      flush();
      if (found.length >= limit) return found;
      kind = entry.kind;
      buckets = [[], [], [], []];
    }
    const folded = entry.folded;
    let every = true;
    for (const word of words) {
      if (!folded.includes(word)) {
        every = false;
        break;
      }
    }
    if (!every) continue;
    const bucket = buckets[matchRank(folded, words)];
    // No kind needs more rows of one rank than the whole list holds.
    if (bucket && bucket.length < limit) bucket.push(entry);
  }
  flush();
  return found;
}

/** The record search over a workspace state; its index is built on the first search of each state. */
export function recordSearch(
  state: () => WorkspaceState | null,
  options: RecordSearchOptions = {},
): PaletteSearch {
  let indexed: { state: WorkspaceState; index: IndexedRecord[] } | null = null;
  const indexOf = (current: WorkspaceState): IndexedRecord[] => {
    if (indexed?.state !== current)
      indexed = { state: current, index: indexRecords(current, options.skip) };
    return indexed.index;
  };
  return {
    search(words) {
      const current = state();
      if (!current) return [];
      return searchIndex(indexOf(current), words, options.limit ?? RECORDS_WITH_TEXT).map((entry) =>
        entryOf(entry, current),
      );
    },
    recent: () => [],
  };
}
