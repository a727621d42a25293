import type { Change, WorkspaceState } from '../model/record';
import { typeOfId } from '../ids/ids';
import { forbidden, type OpError } from './op-error';

// Wiki pages, people, organisations, places and projects have texts that the wiki agent writes; the owner writes
// notes instead. A page created or removed by the same call may carry its text, so the owner can still make wiki
// pages from a wiki folder. Folders hold no text: the Wiki's folders are the owner's to arrange.

export const WIKI_TEXT_MESSAGE = 'Wiki text is written by the wiki agent. Write a note instead.';

const WIKI_PAGES = new Set(['person', 'org', 'place', 'project']);
const TEXT_BEARERS = new Set([...WIKI_PAGES, 'topic']);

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
    if (type !== undefined && TEXT_BEARERS.has(type)) bornOrGone.add(change.id);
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
    return TEXT_BEARERS.has(typeOfId(change.id));
  }
  const { before, after } = change;
  const type = (after ?? before)?.type;
  if (type === 'topic') return true;
  if (type !== undefined && WIKI_PAGES.has(type) && before?.seeded !== after?.seeded) {
    return given.bodies.has(change.id) || bodyNow(change.id) !== null;
  }
  return false;
}
