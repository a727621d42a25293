import type { FolderRecord, StoredRecord, WorkspaceState } from '../model/record';
import { memoRecords } from '../state/memo';
import { descriptorOf } from '../types/lookup';
import { recordById, recordsOfType } from './records';

function isFolder(record: StoredRecord | undefined): record is FolderRecord {
  return record?.type === 'folder';
}

function roleIndex(state: WorkspaceState): ReadonlyMap<string, FolderRecord> {
  return memoRecords(state, 'folder-roles', () => {
    const index = new Map<string, FolderRecord>();
    for (const folder of recordsOfType(state, 'folder')) {
      if (isFolder(folder) && typeof folder.role === 'string' && !index.has(folder.role))
        index.set(folder.role, folder);
    }
    return index;
  });
}

/** The first folder with the role. */
export function folderByRole(state: WorkspaceState, role: string): FolderRecord | undefined {
  return roleIndex(state).get(role);
}

/** The folder where new pages of the type land. */
export function homeFolderOf(state: WorkspaceState, type: string): FolderRecord | undefined {
  const role = descriptorOf(type)?.homeRole;
  return role ? folderByRole(state, role) : undefined;
}

/** The folders from the top level down to the given one; stops at a missing parent or a cycle. */
export function folderPath(state: WorkspaceState, folderId: string): FolderRecord[] {
  const path: FolderRecord[] = [];
  const seen = new Set<string>();
  let current = recordById(state, folderId);
  while (isFolder(current) && !seen.has(current.id)) {
    seen.add(current.id);
    path.push(current);
    current = current.parent ? recordById(state, current.parent) : undefined;
  }
  return path.reverse();
}

/** The titles along the folder path; an untitled folder shows its path segment. */
export function folderPathTitles(state: WorkspaceState, folderId: string): string[] {
  return folderPath(state, folderId).map((folder) => (folder.title ? folder.title : folder.dir));
}
