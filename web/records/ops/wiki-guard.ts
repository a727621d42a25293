import type { Change, StoredRecord, WorkspaceState } from '../model/record';
import { typeOfId } from '../ids/ids';
import { forbidden, type OpError } from './op-error';

// Wiki pages, people, organisations, places and projects have texts that the wiki agent writes; the owner writes
// notes instead. A page created or removed by the same call may carry its text.

export const WIKI_TEXT_MESSAGE = 'Wiki text is written by the wiki agent. Write a note instead.';

const WIKI_PAGES = new Set(['person', 'org', 'place', 'project']);

function isWikiFolder(record: StoredRecord | null): boolean {
  return record?.type === 'folder' && record.tree === 'wiki';
}

/** The refusal for the first change that writes wiki text, or null. */
export function wikiTextProblem(
  changes: readonly Change[],
  given: WorkspaceState,
  bodyNow: (id: string) => string | null,
): OpError | null {
  const bornOrGone = new Set<string>();
  for (const change of changes) {
    if (change.kind !== 'rec' || (change.before !== null && change.after !== null)) continue;
    const type = (change.after ?? change.before)?.type;
    if (type !== undefined && WIKI_PAGES.has(type)) bornOrGone.add(change.id);
  }
  for (const change of changes) {
    if (bornOrGone.has(change.id)) continue;
    if (isWikiText(change, given, bodyNow)) return forbidden(WIKI_TEXT_MESSAGE);
  }
  return null;
}

function isWikiText(
  change: Change,
  given: WorkspaceState,
  bodyNow: (id: string) => string | null,
): boolean {
  if (change.kind === 'body') {
    const type = typeOfId(change.id);
    return type === 'topic' || WIKI_PAGES.has(type);
  }
  const { before, after } = change;
  const type = (after ?? before)?.type;
  if (type === 'topic') return true;
  if (isWikiFolder(before) || isWikiFolder(after)) return true;
  if (type !== undefined && WIKI_PAGES.has(type) && before?.seeded !== after?.seeded) {
    return given.bodies.has(change.id) || bodyNow(change.id) !== null;
  }
  return false;
}
