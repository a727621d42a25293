import {
  descriptorOf,
  displayTitle,
  folderByRole,
  folderPathTitles,
  normalise,
  recordById,
  recordsOfType,
  roleMessage,
  slugify,
  type FolderRecord,
  type WorkspaceState,
} from '../../records/index';
import { folderName, isFolder, MAX_FOLDER_DEPTH, TREE_NAMES, treeOfType, type Tree } from './trees';

// The rules folders and filing obey. Each check answers the user-facing refusal, or null when the step may go
// ahead; the operations decide the error code.

export const FOLDER_NOT_FOUND = 'Folder not found.';
export const FOLDER_LOCKED = 'This folder is locked.';
export const MOVE_INTO_ITSELF = "A folder can't move into itself.";
export const ALREADY_HERE = 'Already here.';
export const NO_TOP_LEVEL_MOVE = 'Folders live inside Notes or Wiki.';
export const TARGET_NOT_FOUND = 'Target folder not found.';
const WIKI_ROLES_CLOSED_TO_WIKI_PAGES = new Set(['people', 'orgs', 'wiki-places', 'wiki-projects']);

/** The folder with the id, or undefined for a missing id or a record of another type. */
export function folderById(
  state: WorkspaceState,
  id: string | null | undefined,
): FolderRecord | undefined {
  const record = recordById(state, id);
  return isFolder(record) ? record : undefined;
}

/** The folder and its ancestors, nearest first; stops at a missing parent, a cycle or the depth limit. */
export function ancestry(state: WorkspaceState, id: string): FolderRecord[] {
  const chain: FolderRecord[] = [];
  const seen = new Set<string>();
  let current = folderById(state, id);
  while (current && !seen.has(current.id) && chain.length < MAX_FOLDER_DEPTH) {
    seen.add(current.id);
    chain.push(current);
    current = folderById(state, current.parent);
  }
  return chain;
}

/** Whether the folder is the ancestor or lies below it. */
export function isAtOrBelow(state: WorkspaceState, id: string, ancestorId: string): boolean {
  return ancestry(state, id).some((folder) => folder.id === ancestorId);
}

/** The folders sharing a parent: at the top level of either tree, below a parent those of the parent's tree. */
function siblings(state: WorkspaceState, parent: string | null, tree?: Tree): FolderRecord[] {
  return recordsOfType(state, 'folder').filter(
    (record): record is FolderRecord =>
      isFolder(record) &&
      (record.parent ?? null) === parent &&
      (tree === undefined || record.tree === tree),
  );
}

/** Why the name cannot be used under the parent (null = top level), or null. */
export function folderNameCheck(
  state: WorkspaceState,
  parent: string | null,
  name: string,
  selfId?: string,
): string | null {
  const wanted = normalise(name);
  if (wanted === '') return "Name can't be empty.";
  if (name.includes('/')) return "Folder names can't contain /.";
  const tree = parent === null ? undefined : folderById(state, parent)?.tree;
  const clash = siblings(state, parent, tree).find(
    (folder) => folder.id !== selfId && normalise(folderName(folder)) === wanted,
  );
  return clash ? `A folder called ${folderName(clash)} exists here.` : null;
}

/** The slug of the name, or its first free "-2", "-3", … form among the folders of the parent in the tree. */
export function uniqueDir(
  state: WorkspaceState,
  tree: Tree,
  parent: string | null,
  base: string,
  selfId?: string,
): string {
  const taken = new Set(
    siblings(state, parent, tree)
      .filter((folder) => folder.id !== selfId)
      .map((folder) => folder.dir),
  );
  if (!taken.has(base)) return base;
  for (let n = 2; ; n++) {
    const candidate = `${base}-${n}`;
    if (!taken.has(candidate)) return candidate;
  }
}

/** The dir a new folder of that name gets. */
export function dirForName(
  state: WorkspaceState,
  tree: Tree,
  parent: string | null,
  name: string,
  selfId?: string,
): string {
  return uniqueDir(state, tree, parent, slugify(name), selfId);
}

function lockedMessage(folder: FolderRecord): string | null {
  if (folder.locked !== true) return null;
  return (typeof folder.role === 'string' ? roleMessage(folder.role) : undefined) ?? FOLDER_LOCKED;
}

/** The page a folder is bound to, when it still exists. */
export function boundPage(state: WorkspaceState, folder: FolderRecord) {
  return typeof folder.bind === 'string' ? recordById(state, folder.bind) : undefined;
}

function boundMessage(
  state: WorkspaceState,
  folder: FolderRecord,
  tail: (label: string) => string,
) {
  const owner = boundPage(state, folder);
  if (!owner) return null;
  const label = (descriptorOf(owner.type)?.label ?? owner.type).toLowerCase();
  return `Belongs to ${displayTitle(owner, state)}. ${tail(label)}`;
}

export function renameCheck(state: WorkspaceState, id: string): string | null {
  const folder = folderById(state, id);
  if (!folder) return FOLDER_NOT_FOUND;
  return (
    lockedMessage(folder) ?? boundMessage(state, folder, (label) => `Rename the ${label} instead.`)
  );
}

export function deleteCheck(state: WorkspaceState, id: string): string | null {
  const folder = folderById(state, id);
  if (!folder) return FOLDER_NOT_FOUND;
  return (
    lockedMessage(folder) ?? boundMessage(state, folder, (label) => `Delete the ${label} instead.`)
  );
}

/** Why the folder itself may not move anywhere (missing, locked, bound), or null. */
export function movableCheck(state: WorkspaceState, id: string): string | null {
  const folder = folderById(state, id);
  if (!folder) return FOLDER_NOT_FOUND;
  return lockedMessage(folder) ?? boundMessage(state, folder, () => 'It moves with it.');
}

export function moveCheck(state: WorkspaceState, id: string, parent: string | null): string | null {
  const stuck = movableCheck(state, id);
  if (stuck) return stuck;
  const folder = folderById(state, id);
  if (!folder) return FOLDER_NOT_FOUND;
  if (parent === null || parent === '') return NO_TOP_LEVEL_MOVE;
  const target = folderById(state, parent);
  if (!target) return TARGET_NOT_FOUND;
  if (target.tree !== folder.tree) return `Folders stay in ${TREE_NAMES[folder.tree]}.`;
  if (isAtOrBelow(state, target.id, folder.id)) return MOVE_INTO_ITSELF;
  if ((folder.parent ?? null) === target.id) return ALREADY_HERE;
  return folderNameCheck(state, target.id, folderName(folder), folder.id);
}

/** The folder's titles from the top, joined by " › ". */
export function folderPathText(state: WorkspaceState, id: string): string {
  return folderPathTitles(state, id).join(' › ');
}

/** Why a page of the type may not be filed in the folder, or null. */
export function filingCheck(state: WorkspaceState, type: string, folderId: string): string | null {
  const folder = folderById(state, folderId);
  if (!folder) return FOLDER_NOT_FOUND;
  const tree = treeOfType(type);
  if (folder.tree !== tree) {
    return tree === 'notes' ? 'Notes stay in Notes.' : 'Wiki pages stay in the Wiki.';
  }
  if (type === 'note') return null;
  if (type === 'topic') {
    const closed = ancestry(state, folder.id).some(
      (above) => typeof above.role === 'string' && WIKI_ROLES_CLOSED_TO_WIKI_PAGES.has(above.role),
    );
    return closed ? 'Wiki pages go in Business, Places, Topics or your own folders.' : null;
  }
  const role = descriptorOf(type)?.homeRole;
  const home = role ? folderByRole(state, role) : undefined;
  if (!home) return 'Home folder missing.';
  if (isAtOrBelow(state, folder.id, home.id)) return null;
  const plural = descriptorOf(type)?.plural ?? type;
  return `${plural} live in ${folderPathText(state, home.id)}.`;
}
