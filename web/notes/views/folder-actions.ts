import type { FolderRecord, WorkspaceState } from '../../records/index';
import { deleteCheck, movableCheck, renameCheck } from '../folders/checks';
import { folderName } from '../folders/trees';

// The actions a folder page offers, each disabled with the check's message when it cannot run.

export type FolderActionId = 'new-note' | 'new-folder' | 'rename' | 'move' | 'copy-link' | 'delete';

export interface FolderAction {
  readonly id: FolderActionId;
  readonly label: string;
  readonly kbd?: string;
  /** The reason the action cannot run, shown instead and as a toast when its key is pressed. */
  readonly disabled?: string;
}

export function folderActions(state: WorkspaceState, folder: FolderRecord): FolderAction[] {
  const title = folderName(folder);
  const rename = renameCheck(state, folder.id);
  const move = movableCheck(state, folder.id);
  const remove = deleteCheck(state, folder.id);
  return [
    { id: 'new-note', label: `New note in ${title}`, kbd: 'c' },
    { id: 'new-folder', label: 'New folder', kbd: 'shift+c' },
    { id: 'rename', label: 'Rename', kbd: 'e', ...(rename ? { disabled: rename } : {}) },
    { id: 'move', label: 'Move to…', kbd: 'm', ...(move ? { disabled: move } : {}) },
    { id: 'copy-link', label: 'Copy link' },
    {
      id: 'delete',
      label: 'Delete folder…',
      kbd: 'mod+backspace',
      ...(remove ? { disabled: remove } : {}),
    },
  ];
}

/** The keys of the folder page and the action each runs. */
export const FOLDER_KEYS: Readonly<Record<string, FolderActionId>> = {
  c: 'new-note',
  'shift+c': 'new-folder',
  e: 'rename',
  f2: 'rename',
  m: 'move',
  'mod+backspace': 'delete',
};
