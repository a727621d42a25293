import {
  descriptorOf,
  hasFacet,
  isPage,
  type FolderRecord,
  type StoredRecord,
} from '../../records/index';

// What filing needs to know about a record: which kind of page it counts as, where it is filed, and the two trees.

export type Tree = 'notes' | 'wiki';

export const TREE_NAMES: Readonly<Record<Tree, string>> = { notes: 'Notes', wiki: 'Wiki' };

/** No folder chain is followed further than this; deeper trees are treated as ending there. */
export const MAX_FOLDER_DEPTH = 64;

export function isTree(value: unknown): value is Tree {
  return value === 'notes' || value === 'wiki';
}

export function isFolder(record: StoredRecord | undefined | null): record is FolderRecord {
  return record?.type === 'folder';
}

/** The page type a record is filed as: an item with a body counts as a note; anything else that is not a page has none. */
export function pageTypeOf(record: StoredRecord | undefined | null): string | undefined {
  if (!record) return undefined;
  if (record.type === 'item') return hasFacet(record, 'body') ? 'note' : undefined;
  return isPage(record) ? record.type : undefined;
}

/** The folder a page or note is filed in. */
export function pageFolderOf(record: StoredRecord): string | undefined {
  if (record.type === 'item') {
    const body = record.body;
    if (typeof body === 'object' && body !== null) {
      const folder = (body as { folder?: unknown }).folder;
      return typeof folder === 'string' ? folder : undefined;
    }
    return undefined;
  }
  return typeof record.folder === 'string' ? record.folder : undefined;
}

/** The tree pages of the type live in. */
export function treeOfType(type: string): Tree {
  return descriptorOf(type)?.tree ?? 'notes';
}

/** The type's label in lower case, "note" for notes. */
export function kindLabel(type: string): string {
  return (descriptorOf(type)?.label ?? type).toLowerCase();
}

/** The name a folder shows: its title, else its directory name. */
export function folderName(folder: FolderRecord): string {
  return folder.title ? folder.title : folder.dir;
}
