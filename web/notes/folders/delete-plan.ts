import {
  childrenOf,
  type FolderRecord,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { folderById } from './checks';
import { subfolders } from './queries';
import { folderName, isFolder, pageTypeOf, TREE_NAMES } from './trees';

// What deleting a folder does to what it holds: its pages go to the parent (a top-level folder's to the tree's
// capture folder), its subfolders move up one level. The same plan words the confirmation and the activity.

export interface DeletePlan {
  readonly folder: FolderRecord;
  /** Direct pages, archived ones included: they move too. */
  readonly pages: readonly StoredRecord[];
  readonly folders: readonly FolderRecord[];
  readonly parent: FolderRecord | null;
  /** Where the pages go; null when no folder can take them. */
  readonly destination: FolderRecord | null;
  readonly sentence: string;
}

const HOME_ROLES = { notes: 'inbox', wiki: 'topics' } as const;

function topLevelDestination(state: WorkspaceState, folder: FolderRecord): FolderRecord | null {
  const role = HOME_ROLES[folder.tree];
  const others = subfolders(state, null, folder.tree).filter((other) => other.id !== folder.id);
  const home = [...state.recs.values()].find(
    (record): record is FolderRecord =>
      isFolder(record) &&
      record.role === role &&
      record.tree === folder.tree &&
      record.id !== folder.id,
  );
  return home ?? others.find((other) => other.locked !== true) ?? null;
}

function counted(count: number, one: string, many: string): string {
  return `${count} ${count === 1 ? one : many}`;
}

export function deletePlan(state: WorkspaceState, id: string): DeletePlan | null {
  const folder = folderById(state, id);
  if (!folder) return null;
  const inside = childrenOf(state, folder.id);
  const pages = inside.filter((record) => !isFolder(record) && pageTypeOf(record) !== undefined);
  const folders = inside.filter((record): record is FolderRecord => isFolder(record));
  const parent = folderById(state, folder.parent) ?? null;
  const destination = parent ?? topLevelDestination(state, folder);
  const tree = TREE_NAMES[folder.tree];
  const pageTarget = parent
    ? folderName(parent)
    : destination
      ? `${tree} › ${folderName(destination)}`
      : tree;
  const folderTarget = parent ? folderName(parent) : tree;

  const title = folderName(folder);
  const pageWords =
    folder.tree === 'wiki'
      ? counted(pages.length, 'page', 'pages')
      : counted(pages.length, 'note', 'notes');
  const folderWords = counted(folders.length, 'folder', 'folders');
  let sentence = `Delete ${title}?`;
  if (pages.length > 0 && folders.length > 0 && pageTarget !== folderTarget) {
    const verb = pages.length === 1 ? 'moves' : 'move';
    sentence += ` Its ${pageWords} ${verb} to ${pageTarget} and its ${folderWords} to ${folderTarget}.`;
  } else if (pages.length > 0 || folders.length > 0) {
    const parts = [pages.length > 0 ? pageWords : '', folders.length > 0 ? folderWords : ''].filter(
      Boolean,
    );
    const verb = pages.length + folders.length === 1 ? 'moves' : 'move';
    const target = pages.length > 0 ? pageTarget : folderTarget;
    sentence += ` Its ${parts.join(' and ')} ${verb} to ${target}.`;
  }
  return { folder, pages, folders, parent, destination, sentence };
}

/** The confirmation's title (up to its question mark) and the rest of the sentence. */
export function splitPlanSentence(sentence: string): { title: string; text: string } {
  const end = sentence.indexOf('?');
  if (end < 0) return { title: sentence, text: '' };
  return { title: sentence.slice(0, end + 1), text: sentence.slice(end + 1).trim() };
}
