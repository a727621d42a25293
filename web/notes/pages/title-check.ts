import { normalise, OpError, type StoredRecord, type WorkspaceState } from '../../records/index';
import { folderById } from '../folders/checks';
import { pageTitle } from '../folders/queries';
import { folderName, kindLabel, pageTypeOf } from '../folders/trees';

// Page and note titles are unique across the workspace (after normalising), so that a wiki link or a mention of a
// title finds one page. A clash offers a free title in the refusal's hint.

export const MAX_TITLE = 200;

function titleIndex(state: WorkspaceState, excludeId?: string): Map<string, StoredRecord> {
  const index = new Map<string, StoredRecord>();
  for (const record of state.recs.values()) {
    if (record.id === excludeId || pageTypeOf(record) === undefined) continue;
    const key = normalise(pageTitle(record, state));
    if (!index.has(key)) index.set(key, record);
  }
  return index;
}

/** Whether a page or note other than the excluded one shows this title. */
export function titleTaken(state: WorkspaceState, title: string, excludeId?: string): boolean {
  return titleIndex(state, excludeId).has(normalise(title));
}

/** White space collapsed and trimmed; C0 and C1 control characters count as white space. */
export function cleanTitle(text: string): string {
  return text
    .replace(/\p{Cc}/gu, ' ')
    .replace(/\s+/g, ' ')
    .trim();
}

/**
 * The clean title, or a refusal: "Name can't be empty", "Name is too long", or `duplicate-title` with a free title
 * in its hint. `folderId` names where the page goes (for the suggestion); `excludeId` the page being renamed.
 */
export function checkPageTitle(
  state: WorkspaceState,
  text: string,
  folderId: string | undefined,
  excludeId?: string,
): string {
  const title = cleanTitle(text);
  if (title === '') throw new OpError('invalid', "Name can't be empty", { field: 'title' });
  if (title.length > MAX_TITLE)
    throw new OpError('invalid', 'Name is too long', { field: 'title' });
  const index = titleIndex(state, excludeId);
  const existing = index.get(normalise(title));
  if (!existing) return title;
  const kind = kindLabel(pageTypeOf(existing) ?? existing.type);
  const folder = folderById(state, folderId);
  const free = (candidate: string): boolean => !index.has(normalise(candidate));
  let suggestion = `${title} · ${folder ? folderName(folder) : 'new'}`;
  for (let n = 2; !free(suggestion); n++) suggestion = `${title} ${n}`;
  throw new OpError('duplicate-title', `A ${kind} called ${pageTitle(existing, state)} exists`, {
    field: 'title',
    hint: suggestion,
  });
}
