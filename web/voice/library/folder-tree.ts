import type { FolderRecord, StoredRecord } from '../../records/index';
import type { LibraryRecording } from './library-recordings';

// The folders view's rows: the notes tree's folders that hold listed recordings (and, without a search, the user's
// own folders even when empty), each followed by its subfolders and its recordings.

export const MAX_TREE_DEPTH = 64;

export type TreeRow =
  | {
      readonly kind: 'folder';
      readonly id: string;
      readonly title: string;
      readonly depth: number;
      /** Listed recordings in the folder and below it. */
      readonly count: number;
      readonly collapsed: boolean;
    }
  | { readonly kind: 'recording'; readonly id: string; readonly depth: number };

export interface TreeInput {
  /** Records of the workspace; the notes tree's folders that are not archived are used. */
  readonly records: Iterable<StoredRecord>;
  /** The listed recordings, in list order. */
  readonly listed: readonly LibraryRecording[];
  readonly collapsed: ReadonlySet<string>;
  readonly searching: boolean;
  /** The folders a new vault starts with; hidden unless they hold listed recordings. */
  readonly seeded: ReadonlySet<string>;
}

const titles = new Intl.Collator('sl', { numeric: true, sensitivity: 'base' });

const nameOf = (folder: FolderRecord): string => (folder.title ? folder.title : folder.dir);

function notesFolders(records: Iterable<StoredRecord>): Map<string, FolderRecord> {
  const folders = new Map<string, FolderRecord>();
  for (const record of records) {
    if (record.type !== 'folder' || record.archived) continue;
    const folder = record as FolderRecord;
    if (folder.tree === 'notes') folders.set(folder.id, folder);
  }
  return folders;
}

export function folderTree(input: TreeInput): TreeRow[] {
  const folders = notesFolders(input.records);
  const counts = new Map<string, number>();
  const shown = new Set<string>();
  const markUp = (start: string | null | undefined, add: number): void => {
    let id = start ?? null;
    for (let level = 0; id !== null && level < MAX_TREE_DEPTH; level++) {
      const folder = folders.get(id);
      if (!folder) return;
      shown.add(id);
      counts.set(id, (counts.get(id) ?? 0) + add);
      id = folder.parent ?? null;
    }
  };
  const inFolder = new Map<string, LibraryRecording[]>();
  for (const recording of input.listed) {
    markUp(recording.folder, 1);
    if (recording.folder !== null && folders.has(recording.folder)) {
      const held = inFolder.get(recording.folder) ?? [];
      held.push(recording);
      inFolder.set(recording.folder, held);
    }
  }
  if (!input.searching) {
    for (const folder of folders.values()) if (!input.seeded.has(folder.id)) markUp(folder.id, 0);
  }

  const children = new Map<string | null, FolderRecord[]>();
  for (const id of shown) {
    const folder = folders.get(id);
    if (!folder) continue;
    const parent = folder.parent && folders.has(folder.parent) ? folder.parent : null;
    const siblings = children.get(parent) ?? [];
    siblings.push(folder);
    children.set(parent, siblings);
  }
  for (const siblings of children.values())
    siblings.sort((a, b) => titles.compare(nameOf(a), nameOf(b)));

  const rows: TreeRow[] = [];
  const placed = new Set<string>();
  const walk = (parent: string | null, depth: number): void => {
    if (depth >= MAX_TREE_DEPTH) return;
    for (const folder of children.get(parent) ?? []) {
      const collapsed = !input.searching && input.collapsed.has(folder.id);
      rows.push({
        kind: 'folder',
        id: folder.id,
        title: nameOf(folder),
        depth,
        count: counts.get(folder.id) ?? 0,
        collapsed,
      });
      if (collapsed) continue;
      walk(folder.id, depth + 1);
      for (const recording of inFolder.get(folder.id) ?? []) {
        rows.push({ kind: 'recording', id: recording.id, depth: depth + 1 });
        placed.add(recording.id);
      }
    }
  };
  walk(null, 0);
  for (const recording of input.listed) {
    if (placed.has(recording.id)) continue;
    if (recording.folder !== null && shown.has(recording.folder)) continue;
    rows.push({ kind: 'recording', id: recording.id, depth: 0 });
  }
  return rows;
}

/** The recording rows' ids, in row order: what the keyboard and the selection move through. */
export const navigableIds = (rows: readonly TreeRow[]): string[] =>
  rows.flatMap((row) => (row.kind === 'recording' ? [row.id] : []));

/** The collapsed folders with this one added. */
export const collapsedWith = (collapsed: ReadonlySet<string>, id: string): ReadonlySet<string> =>
  new Set([...collapsed, id]);

/** The collapsed folders without this one and every folder above it. */
export function expandedTo(
  collapsed: ReadonlySet<string>,
  id: string,
  parentOf: (id: string) => string | null,
): ReadonlySet<string> {
  const open = new Set(collapsed);
  let current: string | null = id;
  for (let level = 0; current !== null && level < MAX_TREE_DEPTH; level++) {
    open.delete(current);
    current = parentOf(current);
  }
  return open;
}
