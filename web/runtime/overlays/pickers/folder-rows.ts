import {
  folderPathTitles,
  normalise,
  recordById,
  recordsOfType,
  type FolderRecord,
  type StoredRecord,
  type WorkspaceState,
} from '../../../records/index';
import { compareTitles } from './collation';

// The folders a selection of records may move to, as the folder picker lists them: the tree order with
// indentation, or full paths while searching.

export type FolderTree = 'notes' | 'wiki';

export interface FolderChoices {
  readonly tree: FolderTree;
  /** The folder every record is in now, if they share one. */
  readonly current: string | null;
  /** The folders they may move to (the current one excluded). */
  readonly targets: readonly string[];
}

/** Works out where records may move; the notes feature brings the full rules (filing and move checks). */
export type FolderTargets = (state: WorkspaceState, ids: readonly string[]) => FolderChoices;

export interface FolderRow {
  readonly id: string;
  readonly title: string;
  /** The titles from the top, joined by " › ". */
  readonly path: string;
  readonly depth: number;
  readonly current: boolean;
}

const isFolder = (record: StoredRecord | undefined): record is FolderRecord =>
  record?.type === 'folder';

/** The folder a record is filed in: a folder's parent, an item's body folder, a page's folder. */
export function folderOf(record: StoredRecord): string | null {
  if (isFolder(record)) return record.parent;
  const body = record['body'];
  if (typeof body === 'object' && body !== null) {
    const folder = (body as { folder?: unknown }).folder;
    if (typeof folder === 'string') return folder;
  }
  const folder = record['folder'];
  return typeof folder === 'string' ? folder : null;
}

function isInside(state: WorkspaceState, folderId: string, ancestorId: string): boolean {
  const seen = new Set<string>();
  let current = recordById(state, folderId);
  while (isFolder(current) && !seen.has(current.id)) {
    if (current.id === ancestorId) return true;
    seen.add(current.id);
    current = current.parent ? recordById(state, current.parent) : undefined;
  }
  return false;
}

/**
 * A first answer until the notes feature's own: the folders of the records' tree, leaving out folders being moved
 * and everything inside them.
 */
export const basicFolderTargets: FolderTargets = (state, ids) => {
  const records = ids.map((id) => recordById(state, id)).filter((record) => record !== undefined);
  const places = new Set(records.map(folderOf));
  const first = [...places][0];
  const current = places.size === 1 && first ? first : null;
  const home = current ? recordById(state, current) : undefined;
  const movedFolder = records.find(isFolder);
  const tree: FolderTree = isFolder(home)
    ? home.tree
    : isFolder(movedFolder)
      ? movedFolder.tree
      : 'notes';
  const moving = records.filter(isFolder).map((folder) => folder.id);
  const targets = recordsOfType(state, 'folder')
    .filter(isFolder)
    .filter((folder) => folder.tree === tree && folder.id !== current)
    .filter((folder) => !moving.some((id) => isInside(state, folder.id, id)))
    .map((folder) => folder.id);
  return { tree, current, targets };
};

function rowOf(state: WorkspaceState, id: string, current: boolean): FolderRow {
  const titles = folderPathTitles(state, id);
  return {
    id,
    title: titles.at(-1) ?? id,
    path: titles.join(' › '),
    depth: Math.max(0, titles.length - 1),
    current,
  };
}

function byPath(state: WorkspaceState): (a: FolderRow, b: FolderRow) => number {
  const titles = new Map<string, string[]>();
  const of = (id: string): string[] => {
    let found = titles.get(id);
    if (!found) titles.set(id, (found = folderPathTitles(state, id)));
    return found;
  };
  return (a, b) => {
    const left = of(a.id);
    const right = of(b.id);
    for (let at = 0; at < Math.min(left.length, right.length); at += 1) {
      const order = compareTitles(left[at] ?? '', right[at] ?? '');
      if (order !== 0) return order;
    }
    return left.length - right.length;
  };
}

/** The rows: the current folder first, then the targets in tree order, or those whose path matches the search. */
export function folderRows(
  state: WorkspaceState,
  choices: FolderChoices,
  search: string,
): FolderRow[] {
  const text = normalise(search);
  const rows = choices.targets.map((id) => rowOf(state, id, false)).sort(byPath(state));
  const matching = text === '' ? rows : rows.filter((row) => normalise(row.path).includes(text));
  const current =
    choices.current && recordById(state, choices.current)
      ? rowOf(state, choices.current, true)
      : null;
  return current ? [current, ...matching] : matching;
}

export const treeHeading = (tree: FolderTree): string => (tree === 'wiki' ? 'Wiki' : 'Notes');
export const NO_FOLDER_FITS = 'No other folder fits.';
export const NEW_FOLDER = 'New folder';

// A slot that starts with the basic targets, so nothing fills it at start-up; the notes feature replaces them
// when it loads, later than the pickers' first use may come.
let targets: FolderTargets = basicFolderTargets;

export const folderTargets = (): FolderTargets => targets;

/** Connects the notes feature's move targets; returns the function that restores the previous ones. */
export function setFolderTargets(next: FolderTargets): () => void {
  const before = targets;
  targets = next;
  return () => {
    targets = before;
  };
}
