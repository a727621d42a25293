import {
  childrenOf,
  displayTitle,
  noteTitle,
  recordById,
  type FolderRecord,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { filingCheck, folderById, moveCheck } from './checks';
import { compareTitles } from './collation';
import {
  folderName,
  isFolder,
  MAX_FOLDER_DEPTH,
  pageFolderOf,
  pageTypeOf,
  type Tree,
} from './trees';

// What the folder views, the pickers and the voice library read about folders.

/** The title a page shows: a note's body title, else its title, else what its type makes of it. */
export function pageTitle(record: StoredRecord, state: WorkspaceState): string {
  if (record.type === 'item') return noteTitle(record) || record.slug;
  return displayTitle(record, state);
}

/** The subfolders of a folder, or of the top level of a tree, by title. */
export function subfolders(
  state: WorkspaceState,
  parent: string | null,
  tree?: Tree,
): FolderRecord[] {
  return childrenOf(state, parent ?? '')
    .filter((record): record is FolderRecord => isFolder(record))
    .filter((folder) => tree === undefined || folder.tree === tree)
    .sort((a, b) => compareTitles(folderName(a), folderName(b)));
}

function isFiledPage(record: StoredRecord): boolean {
  return pageTypeOf(record) !== undefined;
}

const isArchived = (record: StoredRecord): boolean => Boolean(record.archived);

/** The pages of a folder: Notes newest update first, Wiki by title; archived ones only when asked for. */
export function pagesOf(
  state: WorkspaceState,
  folderId: string,
  options: { readonly archived?: boolean } = {},
): StoredRecord[] {
  const folder = folderById(state, folderId);
  const pages = childrenOf(state, folderId).filter(
    (record) => isFiledPage(record) && (options.archived === true || !isArchived(record)),
  );
  if (folder?.tree === 'wiki') {
    return pages.sort((a, b) => compareTitles(pageTitle(a, state), pageTitle(b, state)));
  }
  const updated = (record: StoredRecord): string => record.updated ?? '';
  return pages.sort((a, b) => (updated(a) < updated(b) ? 1 : updated(a) > updated(b) ? -1 : 0));
}

/** The unarchived pages below the folder at any depth, counting no deeper than the depth limit. */
export function pageCount(state: WorkspaceState, folderId: string): number {
  let count = 0;
  const seen = new Set<string>();
  const visit = (id: string, depth: number): void => {
    if (depth >= MAX_FOLDER_DEPTH || seen.has(id)) return;
    seen.add(id);
    for (const record of childrenOf(state, id)) {
      if (isFolder(record)) visit(record.id, depth + 1);
      else if (isFiledPage(record) && !isArchived(record)) count += 1;
    }
  };
  visit(folderId, 0);
  return count;
}

/** The folder's titles from the top joined by "/", for sorting and searching. */
function slashPath(state: WorkspaceState, folder: FolderRecord): string {
  const names: string[] = [];
  const seen = new Set<string>();
  let current: FolderRecord | undefined = folder;
  while (current && !seen.has(current.id) && names.length < MAX_FOLDER_DEPTH) {
    seen.add(current.id);
    names.unshift(folderName(current));
    current = folderById(state, current.parent);
  }
  return names.join('/');
}

/** Whether one record of a selection may go into the folder. */
function mayGoInto(state: WorkspaceState, record: StoredRecord, target: FolderRecord): boolean {
  if (isFolder(record)) return moveCheck(state, record.id, target.id) === null;
  const type = pageTypeOf(record);
  if (type === undefined) return false;
  return filingCheck(state, type, target.id) === null && pageFolderOf(record) !== target.id;
}

/** Every folder into which every selected record may go, by path. */
export function moveTargets(state: WorkspaceState, ids: readonly string[]): FolderRecord[] {
  const records = ids.map((id) => recordById(state, id));
  if (records.length === 0 || records.some((record) => record === undefined)) return [];
  const selected = records as StoredRecord[];
  return [...childrenOfAll(state)]
    .filter((folder) => selected.every((record) => mayGoInto(state, record, folder)))
    .map((folder) => ({ folder, path: slashPath(state, folder) }))
    .sort((a, b) => compareTitles(a.path, b.path))
    .map(({ folder }) => folder);
}

function childrenOfAll(state: WorkspaceState): FolderRecord[] {
  const folders: FolderRecord[] = [];
  for (const record of state.recs.values()) if (isFolder(record)) folders.push(record);
  return folders;
}
