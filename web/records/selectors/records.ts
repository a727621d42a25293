import type { Facet, ItemRecord, StoredRecord, WorkspaceState } from '../model/record';
import { memoRecords } from '../state/memo';
import { hasFacet, isItem, isPage } from './facets';

const NONE: readonly never[] = Object.freeze([]);

export function recordById(
  state: WorkspaceState,
  id: string | null | undefined,
): StoredRecord | undefined {
  return id ? state.recs.get(id) : undefined;
}

function typeIndex(state: WorkspaceState): ReadonlyMap<string, readonly StoredRecord[]> {
  return memoRecords(state, 'types', () => {
    const index = new Map<string, StoredRecord[]>();
    for (const record of state.recs.values()) {
      const list = index.get(record.type);
      if (list) list.push(record);
      else index.set(record.type, [record]);
    }
    return index;
  });
}

/** Records of a type in map order. The same list object for the same records. */
export function recordsOfType(state: WorkspaceState, type: string): readonly StoredRecord[] {
  return typeIndex(state).get(type) ?? NONE;
}

/** The body text, empty when there is none. */
export function bodyOf(state: WorkspaceState, id: string): string {
  return state.bodies.get(id) ?? '';
}

/** Where a record is filed: a folder under its parent ("" at top level), a page under its folder, an item under
 * its body's folder. Anything else is not filed. */
function filedUnder(record: StoredRecord): string | undefined {
  if (record.type === 'folder') return typeof record.parent === 'string' ? record.parent : '';
  if (isPage(record)) return typeof record.folder === 'string' ? record.folder : undefined;
  if (isItem(record) && record.body)
    return typeof record.body.folder === 'string' ? record.body.folder : undefined;
  return undefined;
}

function childIndex(state: WorkspaceState): ReadonlyMap<string, readonly StoredRecord[]> {
  return memoRecords(state, 'children', () => {
    const index = new Map<string, StoredRecord[]>();
    for (const record of state.recs.values()) {
      const folder = filedUnder(record);
      if (folder === undefined) continue;
      const list = index.get(folder);
      if (list) list.push(record);
      else index.set(folder, [record]);
    }
    return index;
  });
}

/** The folders, pages and items filed in a folder; "" for the top level. */
export function childrenOf(state: WorkspaceState, folderId: string): readonly StoredRecord[] {
  return childIndex(state).get(folderId) ?? NONE;
}

/** Items carrying a facet, in map order. */
export function itemsWithFacet(state: WorkspaceState, facet: Facet): readonly ItemRecord[] {
  return memoRecords(state, `facet:${facet}`, () =>
    recordsOfType(state, 'item').filter((record): record is ItemRecord => hasFacet(record, facet)),
  );
}
