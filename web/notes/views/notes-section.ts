import {
  folderPathTitles,
  recordsOfType,
  routeOf,
  type FolderRecord,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { pagesOf, pageTitle } from '../folders/queries';
import { folderRoute } from '../folders/routes';
import { folderName, isFolder } from '../folders/trees';
import { updateLabel } from './folder-rows';

// The notes of a place or project: the direct notes of the folder bound to it, newest first, a few at a time.

/** How many notes show before "Show all". */
export const NOTES_SHOWN = 5;

export interface NoteRow {
  readonly id: string;
  readonly title: string;
  readonly href: string;
  readonly updated: string;
}

export interface NotesOfRecord {
  readonly folder: FolderRecord;
  /** "Notes › Places › Home". */
  readonly path: string;
  readonly href: string;
  readonly rows: readonly NoteRow[];
}

export function boundFolderOf(state: WorkspaceState, id: string): FolderRecord | undefined {
  return recordsOfType(state, 'folder').find(
    (folder): folder is FolderRecord => isFolder(folder) && folder.bind === id,
  );
}

/** The record's notes, or undefined when no folder is bound to it. */
export function notesOf(
  state: WorkspaceState,
  record: StoredRecord,
  today: string,
): NotesOfRecord | undefined {
  const folder = boundFolderOf(state, record.id);
  if (!folder) return undefined;
  const rows = pagesOf(state, folder.id)
    .filter((page) => page.type === 'item')
    .map((note) => ({
      id: note.id,
      title: pageTitle(note, state),
      href: routeOf(note, state),
      updated: updateLabel(note.updated, today),
    }));
  return {
    folder,
    path: ['Notes', ...folderPathTitles(state, folder.id)].join(' › '),
    href: folderRoute(folder.tree, folder.id),
    rows,
  };
}

/** The label of the create row under the notes. */
export const newNoteLabel = (folder: FolderRecord): string => `New note in ${folderName(folder)}`;
