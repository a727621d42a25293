import {
  backlinks,
  bodyOf,
  folderPathTitles,
  hasFacet,
  inboundLinks,
  isItem,
  recordById,
  recordsOfType,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { pageCount, pageTitle } from '../folders/queries';
import { pageTypeOf } from '../folders/trees';

// What deleting a page or note takes with it, as the delete dialog explains it: the records linked to it, the pages
// whose links break, its note, and the alternatives to deleting (moving the notes of its folder, or archiving).

export interface DeleteImpact {
  /** The explanation; empty when the delete needs no confirmation. */
  readonly text: string;
  readonly text2?: string;
  readonly alt?: { readonly label: string; readonly value: 'move' | 'archive' | 'keep-note' };
}

type LinkKind = 'invoice' | 'stay' | 'todo' | 'bill' | 'project' | 'person';

const KINDS: ReadonlyArray<readonly [LinkKind, string, string]> = [
  ['invoice', 'invoice', 'invoices'],
  ['stay', 'stay', 'stays'],
  ['todo', 'todo', 'todos'],
  ['bill', 'bill', 'bills'],
  ['project', 'project', 'projects'],
  ['person', 'person', 'people'],
];

function kindOf(record: StoredRecord): LinkKind | null {
  if (isItem(record)) return hasFacet(record, 'task') ? 'todo' : null;
  return KINDS.some(([kind]) => kind === record.type) ? (record.type as LinkKind) : null;
}

/** "a", "a and b", "a, b and c". */
function joinAnd(parts: readonly string[]): string {
  if (parts.length < 2) return parts.join('');
  return `${parts.slice(0, -1).join(', ')} and ${parts.at(-1) ?? ''}`;
}

const count = (n: number, one: string, many: string): string => `${n} ${n === 1 ? one : many}`;

function shortList(names: readonly string[]): string {
  return names.slice(0, 3).join(', ') + (names.length > 3 ? ', …' : '');
}

function linkedLine(state: WorkspaceState, record: StoredRecord): string | null {
  const sources = new Map<LinkKind, StoredRecord[]>();
  const seen = new Set<string>();
  for (const link of inboundLinks(state).get(record.id) ?? []) {
    const from = recordById(state, link.from);
    if (!from || seen.has(from.id) || from.id === record.id) continue;
    seen.add(from.id);
    const kind = kindOf(from);
    if (kind) sources.set(kind, [...(sources.get(kind) ?? []), from]);
  }
  const parts = KINDS.flatMap(([kind, one, many]) => {
    const found = sources.get(kind) ?? [];
    if (found.length === 0) return [];
    const text = count(found.length, one, many);
    if (kind !== 'invoice') return [text];
    return [`${text} (${shortList(found.map((from) => pageTitle(from, state)))})`];
  });
  return parts.length > 0 ? `Linked to ${joinAnd(parts)}.` : null;
}

function invoicesLinked(state: WorkspaceState, record: StoredRecord): boolean {
  return (inboundLinks(state).get(record.id) ?? []).some(
    (link) => recordById(state, link.from)?.type === 'invoice',
  );
}

/** The pages whose text links here, newest first. */
export function linkingPages(state: WorkspaceState, record: StoredRecord): string[] {
  const found = backlinks(state, record.id);
  if (!found) return [];
  return [...found.mentionedIn.notes, ...found.mentionedIn.wiki]
    .map((entry) => recordById(state, entry.from))
    .filter((from): from is StoredRecord => from !== undefined)
    .map((from) => pageTitle(from, state));
}

function pagesLine(names: readonly string[]): string | null {
  const n = names.length;
  if (n === 0) return null;
  return (
    `${n === 1 ? '1 page links' : `${n} pages link`} here (${shortList(names)}); ` +
    `${n === 1 ? 'its link turns' : 'their links turn'} into broken links.`
  );
}

function hasNoteText(state: WorkspaceState, record: StoredRecord): boolean {
  if (!hasFacet(record, 'task') && !hasFacet(record, 'time')) return false;
  if (!hasFacet(record, 'body')) return false;
  return (bodyOf(state, record.id) ?? '').trim() !== '';
}

// An event made here whose note can outlive it: the event goes, the item stays as the note.
function ownEventWithNote(record: StoredRecord): boolean {
  const time = record.time as { source?: unknown } | undefined;
  return hasFacet(record, 'body') && hasFacet(record, 'time') && time?.source === 'orbo';
}

export function deleteImpact(state: WorkspaceState, record: StoredRecord): DeleteImpact {
  const lines: string[] = [];
  const linked = linkedLine(state, record);
  if (linked) lines.push(linked);
  if ((record.type === 'person' || record.type === 'org') && invoicesLinked(state, record))
    lines.push('Its invoices keep the name printed on them.');
  const pages = pagesLine(linkingPages(state, record));
  if (pages) lines.push(pages);
  if (hasNoteText(state, record)) lines.push('Its note is deleted with it.');

  const bound = recordsOfType(state, 'folder').find((folder) => folder.bind === record.id);
  const notes = bound ? pageCount(state, bound.id) : 0;
  const homed = record.type === 'place' || record.type === 'project';
  if (bound && homed && notes > 0) {
    const path = folderPathTitles(state, bound.id).join(' › ');
    const text2 = `Delete keeps its ${count(notes, 'note', 'notes')} in ${path}; the folder becomes a normal folder.`;
    const parent = typeof bound.parent === 'string' ? bound.parent : null;
    const alt = parent
      ? {
          label: `Move ${notes === 1 ? 'note' : 'notes'} to ${folderPathTitles(state, parent).join(' › ')}`,
          value: 'move' as const,
        }
      : undefined;
    return { text: lines.join(' '), text2, ...(alt ? { alt } : {}) };
  }
  if (lines.length === 0) return { text: '' };
  if (ownEventWithNote(record))
    return { text: lines.join(' '), alt: { label: 'Keep the note', value: 'keep-note' } };
  return {
    text: lines.join(' '),
    ...(pageTypeOf(record) !== undefined
      ? { alt: { label: 'Archive instead', value: 'archive' as const } }
      : {}),
  };
}
