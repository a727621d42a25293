/** The preference that holds the bookmarked recording ids. Only the bookmark operation changes it. */
export const BOOKMARKS_PREF = 'voice.bookmarks';
export const MAX_BOOKMARKS = 500;

const BOOKMARK_ID = /^(item|note):\S{1,200}$/;

/** At most 500 distinct ids of the form `item:` or `note:` followed by 1 to 200 non-whitespace characters. */
export function isBookmarkList(value: unknown): value is string[] {
  if (!Array.isArray(value) || value.length > MAX_BOOKMARKS) return false;
  const seen = new Set<string>();
  for (const id of value) {
    if (typeof id !== 'string' || !BOOKMARK_ID.test(id) || seen.has(id)) return false;
    seen.add(id);
  }
  return true;
}
