import { ALREADY_IN_FOLDER, BOOKMARKS_STILL_SAVING } from './library-texts';

// Whether dragged recordings may be dropped on a target, and if not, the reason the user is shown instead.

export type DropPlace =
  { readonly kind: 'folder'; readonly id: string } | { readonly kind: 'bookmarks' };

export interface DropFacts {
  /** The folder a recording is filed in. */
  readonly folderOf: (id: string) => string | null;
  /** Why a recording may not be filed in the folder (the notes tree's filing rule), or null. */
  readonly filing: (folder: string) => string | null;
  readonly bookmarksBusy: boolean;
}

export function dropRefusal(
  ids: readonly string[],
  place: DropPlace,
  facts: DropFacts,
): string | null {
  if (place.kind === 'bookmarks') return facts.bookmarksBusy ? BOOKMARKS_STILL_SAVING : null;
  const filing = facts.filing(place.id);
  if (filing) return filing;
  // Moving skips a recording already in the folder, so a drop of only those would change nothing.
  return ids.every((id) => facts.folderOf(id) === place.id) ? ALREADY_IN_FOLDER : null;
}
