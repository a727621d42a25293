import type { Tree } from './trees';

/** A folder's address: #/ + tree + /f/ + the id without its prefix. */
export function folderRoute(tree: Tree, id: string): string {
  return `#/${tree}/f/${id.startsWith('folder:') ? id.slice('folder:'.length) : id}`;
}

/** The address of a note: #/notes/ + its slug. */
export function noteRoute(slug: string): string {
  return `#/notes/${slug}`;
}
