import type { WorkspaceState } from '../../records/index';
import { deleteCheck, movableCheck, renameCheck } from '../../notes/index';

// Why a folder of the notes tree may not be renamed, moved or deleted (locked or bound to a page), as the folder
// menu disables its entries.

export interface FolderRefusals {
  readonly rename: string | null;
  readonly move: string | null;
  readonly delete: string | null;
}

export function folderRefusals(state: WorkspaceState, id: string): FolderRefusals {
  return {
    rename: renameCheck(state, id),
    move: movableCheck(state, id),
    delete: deleteCheck(state, id),
  };
}
