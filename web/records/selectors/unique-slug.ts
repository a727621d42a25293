import type { StoredRecord, WorkspaceState } from '../model/record';
import { memoRecords } from '../state/memo';

// People and organisations share one address space (#/people/<slug>); every other type has its own.

const SHARED_GROUPS: Readonly<Record<string, string>> = { person: 'people', org: 'people' };

export function slugGroup(type: string): string {
  return Object.hasOwn(SHARED_GROUPS, type) ? (SHARED_GROUPS[type] ?? type) : type;
}

/** group → slug → ids of the records using it, through their own slug or their body's. */
type SlugIndex = ReadonlyMap<string, ReadonlyMap<string, readonly string[]>>;

function slugsOf(record: StoredRecord): string[] {
  const slugs = [record.slug];
  const body = record.body as { slug?: unknown } | undefined;
  if (
    typeof body === 'object' &&
    body !== null &&
    typeof body.slug === 'string' &&
    body.slug !== record.slug
  ) {
    slugs.push(body.slug);
  }
  return slugs;
}

function slugIndex(state: WorkspaceState): SlugIndex {
  return memoRecords(state, 'slugs', () => {
    const index = new Map<string, Map<string, string[]>>();
    for (const record of state.recs.values()) {
      const group = slugGroup(record.type);
      let slugs = index.get(group);
      if (!slugs) {
        slugs = new Map();
        index.set(group, slugs);
      }
      for (const slug of slugsOf(record)) {
        const ids = slugs.get(slug);
        if (ids) ids.push(record.id);
        else slugs.set(slug, [record.id]);
      }
    }
    return index;
  });
}

/**
 * `base` when no other record of the type's slug group uses it, else `base-2`, `base-3` ... (the first free one).
 * The record named by `excludeId` (the one being renamed) does not count.
 */
export function uniqueSlug(
  state: WorkspaceState,
  type: string,
  base: string,
  excludeId?: string,
): string {
  const slugs = slugIndex(state).get(slugGroup(type));
  const taken = (slug: string): boolean => (slugs?.get(slug) ?? []).some((id) => id !== excludeId);
  if (!taken(base)) return base;
  for (let n = 2; ; n++) {
    const candidate = `${base}-${n}`;
    if (!taken(candidate)) return candidate;
  }
}
