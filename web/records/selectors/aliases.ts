import type { ItemRecord, StoredRecord, WorkspaceState } from '../model/record';
import { memoRecords } from '../state/memo';
import { hasFacet, slugOf } from './facets';

// Records can be found under further ids (`ids`) and items with a body under their slug.

interface AliasIndex {
  readonly byId: ReadonlyMap<string, StoredRecord>;
  readonly bySlug: ReadonlyMap<string, ItemRecord>;
}

function aliasIndex(state: WorkspaceState): AliasIndex {
  return memoRecords(state, 'aliases', () => {
    const byId = new Map<string, StoredRecord>();
    const bySlug = new Map<string, ItemRecord>();
    for (const record of state.recs.values()) {
      if (Array.isArray(record.ids)) {
        for (const alias of record.ids) {
          // A listed id that is itself a live record stays that record's.
          if (typeof alias === 'string' && !state.recs.has(alias) && !byId.has(alias))
            byId.set(alias, record);
        }
      }
      if (record.type === 'item' && hasFacet(record, 'body')) {
        const slug = slugOf(record);
        if (!bySlug.has(slug)) bySlug.set(slug, record as ItemRecord);
      }
    }
    return { byId, bySlug };
  });
}

/** The record with that id, else the record listing it among its further ids. */
export function resolveRecord(
  state: WorkspaceState,
  id: string | null | undefined,
): StoredRecord | undefined {
  if (!id) return undefined;
  return state.recs.get(id) ?? aliasIndex(state).byId.get(id);
}

export function resolveId(
  state: WorkspaceState,
  id: string | null | undefined,
): string | undefined {
  return resolveRecord(state, id)?.id;
}

/** The first item with a body whose slug (the body's own, else the record's) is the given one. */
export function itemBySlug(state: WorkspaceState, slug: string): ItemRecord | undefined {
  return aliasIndex(state).bySlug.get(slug);
}
