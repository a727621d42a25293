import type { LibraryView } from './library-views';

// The library's own words: counts, placeholders, empty states, and the texts of drags and confirmations.

const counted = (n: number, one: string, many: string): string => `${n} ${n === 1 ? one : many}`;

/** "<n> recordings", "<m> of <n> recordings" while searching; bookmarks in the bookmarks view. */
export function countText(view: LibraryView, total: number, matches: number | null): string {
  const noun = view === 'bookmarks' ? 'bookmark' : 'recording';
  const word = total === 1 ? noun : `${noun}s`;
  return matches === null ? `${total} ${word}` : `${matches} of ${total} ${word}`;
}

export function searchPlaceholder(view: LibraryView): string {
  if (view === 'bookmarks') return 'Search bookmarks…';
  if (view === 'recent') return 'Search recent recordings…';
  return 'Search recordings…';
}

export interface EmptyState {
  readonly icon: 'search' | 'mic';
  readonly line: string;
  readonly hint: string;
}

export function emptyState(view: LibraryView, searching: boolean): EmptyState {
  if (searching)
    return { icon: 'search', line: 'No matching recordings.', hint: 'Try another title.' };
  const [line, hint] = EMPTY[view] ?? DEFAULT_EMPTY;
  return { icon: 'mic', line, hint };
}

const DEFAULT_EMPTY = ['No recordings yet.', 'Your thoughts, whenever they arrive.'] as const;
const EMPTY: Partial<Record<LibraryView, readonly [string, string]>> = {
  bookmarks: ['No bookmarks yet.', 'Bookmark a recording from its menu.'],
  recent: ['No recent recordings yet.', 'Recordings you open will appear here.'],
  trash: ['Trash is empty.', 'Deleted recordings can be restored here.'],
  archive: ['No archived recordings.', 'Archived recordings appear here.'],
};

/** What follows the pointer while rows are dragged; over a target that refuses them, the reason. */
export const dragPreviewText = (n: number, refused: string | null = null): string =>
  `${counted(n, 'recording', 'recordings')} · ${refused ?? 'Drop on a folder or Bookmarks'}`;

/** The toast after rows were dropped on the bookmarks button. */
export const droppedOnBookmarksText = (n: number): string =>
  n === 1 ? 'Recording bookmarked' : `${n} recordings bookmarked`;

export const purgeQuestion = (n: number): string =>
  `Delete ${counted(n, 'selected recording', 'selected recordings')}?`;
export const PURGE_TEXT =
  'Their audio and comments will be permanently deleted. This cannot be undone. Existing backups keep their copies.';
export const PURGE_ONE_QUESTION = 'Delete recording permanently?';
export const PURGE_ONE_TEXT =
  'Its audio and comments will be permanently deleted. Existing backups keep their copies.';
export const PURGE_BUTTON = 'Delete permanently';

/** The comment badge's label. */
export const commentsLabel = (n: number): string => counted(n, 'comment', 'comments');

/**
 * The folder deletion question of the notes tree told for recordings: the plan's second sentence with notes as
 * recordings and Notes as Folders.
 */
export function folderDeleteText(planSentence: string): string {
  const at = planSentence.indexOf('? ');
  if (at < 0) return '';
  return planSentence
    .slice(at + 2)
    .replace(/\bnotes\b/g, 'recordings')
    .replace(/\bnote\b/g, 'recording')
    .replace(/\bNotes\b/g, 'Folders');
}
export const FOLDER_DELETE_KEEPS =
  'Recordings, audio and comments are kept. Only the folder is deleted.';

export const STOP_FIRST = 'Stop the recording first';
export const STOP_FIRST_DOT = 'Stop the recording first.';
export const STILL_SAVING = 'An action is still saving.';
export const SAVING_BOOKMARKS = 'Saving bookmarks…';
export const BOOKMARKS_STILL_SAVING = 'Bookmarks are still saving. Try again.';
export const ALREADY_IN_FOLDER = 'Already in this folder.';
export const SELECTION_FAILED = 'Could not update the selected recordings';
export const MOVE_FAILED = 'Could not move recordings';
export const BOOKMARKS_FAILED = 'Could not save bookmarks';
export const FOLDER_SAVE_FAILED = 'Could not save the folder.';
export const ENTER_FOLDER_NAME = 'Enter a folder name.';
export const OPEN_TO_USE = 'Open the recording to use this action.';
