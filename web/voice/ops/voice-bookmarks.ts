import { defineOp, invalid, isPlainObject } from '../../records/ops/index';
import { BOOKMARK_RANGE, ONLY_BOOKMARK_RECORDINGS } from './library-messages';

// Bookmarking recordings. The list is a preference of the vault, not a record: this operation only checks the
// call, and the local vault store writes the new list with the same commit.

export const MAX_BOOKMARK_SELECTION = 500;

defineOp({
  name: 'voice.bookmarks.set',
  label: 'Update recording bookmarks',
  mode: 'offline',
  undoable: false,
  roles: ['web'],
  exec(ctx, args) {
    const { ids, bookmarked } = args;
    if (
      !Array.isArray(ids) ||
      ids.length < 1 ||
      ids.length > MAX_BOOKMARK_SELECTION ||
      !ids.every((id) => typeof id === 'string') ||
      typeof bookmarked !== 'boolean'
    )
      throw invalid(BOOKMARK_RANGE, 'ids');
    for (const id of ids as string[]) {
      if (!isPlainObject(ctx.get(id)?.['audio'])) throw invalid(ONLY_BOOKMARK_RECORDINGS, 'ids');
    }
    return { toast: { text: bookmarked ? 'Recording bookmarked' : 'Bookmark removed' } };
  },
});
