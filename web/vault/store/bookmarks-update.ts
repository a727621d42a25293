import { hasFacet, type WorkspaceState } from '../../records';
import { isBookmarkList } from '../document/bookmarks';
import { INVALID_BOOKMARKS } from '../document/messages';
import { BOOKMARK_SELECTION, RECORDING_GONE } from './messages';

export const BOOKMARK_OP = 'voice.bookmarks.set';
const MAX_SELECTION = 500;

const isRecording = (state: WorkspaceState, id: string): boolean => {
  const record = state.recs.get(id);
  return record !== undefined && hasFacet(record, 'audio');
};

/**
 * The bookmark list after a bookmark change: the arguments checked again ("Select between 1 and 500
 * recordings"), every id still a recording ("Recording no longer exists"), the stored list without ids that
 * are no longer recordings, then the new ids appended or the given ids removed; at most 500 ("Invalid
 * recording bookmarks").
 */
export function nextBookmarks(stored: unknown, args: unknown, state: WorkspaceState): string[] {
  const { ids, bookmarked } = (typeof args === 'object' && args !== null ? args : {}) as {
    ids?: unknown;
    bookmarked?: unknown;
  };
  if (
    !Array.isArray(ids) ||
    ids.length < 1 ||
    ids.length > MAX_SELECTION ||
    !ids.every((id) => typeof id === 'string') ||
    typeof bookmarked !== 'boolean'
  ) {
    throw new Error(BOOKMARK_SELECTION);
  }
  const given = ids as string[];
  if (!given.every((id) => isRecording(state, id))) throw new Error(RECORDING_GONE);
  const kept = (Array.isArray(stored) ? stored : []).filter(
    (id): id is string => typeof id === 'string' && isRecording(state, id),
  );
  const next = bookmarked
    ? [...kept, ...given.filter((id, at) => !kept.includes(id) && given.indexOf(id) === at)]
    : kept.filter((id) => !given.includes(id));
  if (!isBookmarkList(next)) throw new Error(INVALID_BOOKMARKS);
  return next;
}
