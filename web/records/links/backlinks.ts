import type { StoredRecord, WorkspaceState } from '../model/record';
import { resolveRecord } from '../selectors/aliases';
import { hasFacet, isItem } from '../selectors/facets';
import { inboundLinks } from '../selectors/inbound-links';
import { recordsOfType } from '../selectors/records';
import { RELATIONS } from '../types/relations';
import { linkGraph } from './link-graph';
import { keysOf } from './lookup';
import { textOf } from './record-text';
import { type Snippet, snippetOf } from './snippet';

export const BACKLINK_GROUPS = ['notes', 'wiki', 'todos', 'invoices', 'other'] as const;
export type BacklinkGroup = (typeof BACKLINK_GROUPS)[number];

export interface MentionEntry {
  readonly from: string;
  readonly date: string;
  /** Worked out on first read: a much-mentioned record lists thousands of entries but shows only a few. */
  readonly snippet: Snippet;
}

export interface LinkedEntry {
  readonly from: string;
  /** The relation's key in the catalogue. */
  readonly rel: string;
  readonly field: string;
}

export interface Backlinks {
  readonly mentionedIn: Readonly<Record<BacklinkGroup, readonly MentionEntry[]>>;
  readonly linkedFrom: readonly LinkedEntry[];
  readonly total: number;
}

export interface BacklinksOptions {
  /** The folder bound to the record; its notes are the record's own. Looked up by `bind` when not given. */
  readonly boundFolder?: string | null;
}

const WIKI_TYPES: ReadonlySet<string> = new Set(['topic', 'person', 'org', 'place', 'project']);
const SECTION_OF: ReadonlyMap<string, string> = new Map(
  RELATIONS.map((relation) => [relation.key, relation.section]),
);

function groupOf(record: StoredRecord): BacklinkGroup {
  if (hasFacet(record, 'body') || record.type === 'note') return 'notes';
  if (WIKI_TYPES.has(record.type)) return 'wiki';
  if (hasFacet(record, 'task')) return 'todos';
  if (record.type === 'invoice') return 'invoices';
  return 'other';
}

function dateOf(record: StoredRecord): string {
  const noteDate = isItem(record)
    ? record.body?.date
    : record.type === 'note'
      ? record.date
      : undefined;
  if (typeof noteDate === 'string' && noteDate) return noteDate;
  return (record.updated ?? '').slice(0, 10);
}

function folderOf(record: StoredRecord): string | undefined {
  if (isItem(record)) return record.body?.folder;
  return typeof record.folder === 'string' ? record.folder : undefined;
}

function boundFolderOf(state: WorkspaceState, id: string): string | undefined {
  return recordsOfType(state, 'folder').find((folder) => folder.bind === id)?.id;
}

function mentionEntry(from: string, date: string, snippet: () => Snippet): MentionEntry {
  let cached: Snippet | undefined;
  return {
    from,
    date,
    get snippet() {
      cached ??= snippet();
      return cached;
    },
  };
}

function emptyGroups(): Record<BacklinkGroup, MentionEntry[]> {
  return { notes: [], wiki: [], todos: [], invoices: [], other: [] };
}

/** Who mentions or links a record, grouped and newest first; nothing for a record that does not exist. */
export function backlinks(
  state: WorkspaceState,
  id: string,
  options: BacklinksOptions = {},
): Backlinks | null {
  const record = resolveRecord(state, id);
  if (!record) return null;
  const keys = new Set(keysOf(record, state));
  const graph = linkGraph(state);
  const mentioning = new Set<string>();
  for (const key of keys) for (const from of graph.in.get(key) ?? []) mentioning.add(from);
  mentioning.delete(record.id);

  const inbound = inboundLinks(state).get(record.id) ?? [];
  // A relation with its own section already shows the pointing record there.
  const shownElsewhere = new Set(
    inbound.filter((link) => SECTION_OF.get(link.rel) !== 'linked').map((link) => link.from),
  );
  const boundFolder =
    options.boundFolder === undefined
      ? boundFolderOf(state, record.id)
      : (options.boundFolder ?? undefined);

  const groups = emptyGroups();
  let mentions = 0;
  for (const from of mentioning) {
    const source = state.recs.get(from);
    if (!source || shownElsewhere.has(from)) continue;
    const group = groupOf(source);
    if (boundFolder && group === 'notes' && folderOf(source) === boundFolder) continue;
    groups[group].push(
      mentionEntry(from, dateOf(source), () => snippetOf(textOf(source, state), keys)),
    );
    mentions += 1;
  }
  for (const list of Object.values(groups))
    list.sort((a, b) =>
      a.date !== b.date ? (a.date < b.date ? 1 : -1) : a.from < b.from ? -1 : 1,
    );

  const linkedFrom = inbound
    .filter((link) => SECTION_OF.get(link.rel) === 'linked')
    .map((link) => ({ from: link.from, rel: link.rel, field: link.field }));
  return { mentionedIn: groups, linkedFrom, total: mentions + linkedFrom.length };
}
