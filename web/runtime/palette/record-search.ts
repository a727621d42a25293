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
// over plain strings; rows are grouped by kind, and within a kind the better match and then the newer record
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

/** How a record is indexed, or null when it does not open by title. */
export type RecordEntry = (record: StoredRecord, state: WorkspaceState) => IndexedRecord | null;

/** A record's entry in the index, worked out afresh. */
export function recordEntry(skip: (record: StoredRecord) => boolean = () => false): RecordEntry {
  return (record, state) => {
    if (record.archived) return null;
    const kind = displayKind(record);
    if (!KIND_ORDER.has(kind) || skip(record)) return null;
    const title = noteTitle(record) || displayTitle(record, state);
    return title === '' ? null : { record, kind, title, folded: foldPaletteText(title) };
  };
}

/**
 * The same entries, each worked out once per record object: the state shares unchanged records from one state
 * to the next, so after a change only the changed records are looked at again. Titles the type derives from
 * other records are worked out every time.
 */
export function rememberedEntry(entry: RecordEntry): RecordEntry {
  const known = new WeakMap<StoredRecord, IndexedRecord | null>();
  return (record, state) => {
    const found = known.get(record);
    if (found !== undefined) return found;
    const made = entry(record, state);
    if (made === null || noteTitle(record) !== '') known.set(record, made);
    return made;
  };
}

/**
 * The records that open by title, grouped by kind and the newest first within each. The state keeps records in
 * the order they were made, so reading it backwards needs no sort: indexing stays one pass.
 */
export function indexRecords(
  state: WorkspaceState,
  entry: RecordEntry = recordEntry(),
): IndexedRecord[] {
  const byKind: IndexedRecord[][] = PAGE_KINDS.map(() => []);
  for (const record of state.recs.values()) {
    const made = entry(record, state);
    if (made) byKind[KIND_ORDER.get(made.kind) ?? 0]?.push(made);
  }
  return byKind.flatMap((entries) => entries.reverse());
}

const WORD_CHARACTER = /[\p{L}\p{N}]/u;

/** Whether the character before `at` ends a word (or there is none), so a word starts at `at`. */
function startsWord(text: string, at: number): boolean {
  if (at === 0) return true;
  const code = text.charCodeAt(at - 1);
  if (code < 128) {
    const letterOrDigit =
      (code >= 97 && code <= 122) || (code >= 65 && code <= 90) || (code >= 48 && code <= 57);
    return !letterOrDigit;
  }
  return !WORD_CHARACTER.test(text.charAt(at - 1));
}

/**
 * 0 for the whole title, 1 when it starts with the text, 2 when a word starts with the first word typed, 3 when
 * the title only contains it. `phrase` is the words joined by spaces.
 */
export function matchRank(
  folded: string,
  words: readonly string[],
  phrase = words.join(' '),
): number {
  if (folded === phrase) return 0;
  if (folded.startsWith(phrase)) return 1;
  const first = words[0] ?? '';
  let at = folded.indexOf(first);
  if (at === 0) return 1;
  while (at > 0) {
    if (startsWord(folded, at)) return 2;
    at = folded.indexOf(first, at + 1);
  }
  return 3;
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
  const phrase = words.join(' ');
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
    const bucket = buckets[matchRank(folded, words, phrase)];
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
  const entry = rememberedEntry(recordEntry(options.skip));
  const indexOf = (current: WorkspaceState): IndexedRecord[] => {
    if (indexed?.state !== current)
      indexed = { state: current, index: indexRecords(current, entry) };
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
