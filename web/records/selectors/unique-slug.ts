import type { StoredRecord, WorkspaceState } from '../model/record';
import { memoRecords } from '../state/memo';

// People and organisations share one address space (#/people/<slug>); every other type has its own.

const SHARED_GROUPS: Readonly<Record<string, string>> = { person: 'people', org: 'people' };

export function slugGroup(type: string): string {
  return Object.hasOwn(SHARED_GROUPS, type) ? (SHARED_GROUPS[type] ?? type) : type;
}

/** group → slug → the id using it, or the ids when several do (through their own slug or their body's). */
type SlugIndex = ReadonlyMap<string, ReadonlyMap<string, string | readonly string[]>>;

function bodySlugOf(record: StoredRecord): string | undefined {
  const body = record.body as { slug?: unknown } | undefined;
  if (typeof body !== 'object' || body === null || typeof body.slug !== 'string') return undefined;
  return body.slug !== record.slug ? body.slug : undefined;
}

function slugIndex(state: WorkspaceState): SlugIndex {
  return memoRecords(state, 'slugs', () => {
    const index = new Map<string, Map<string, string | string[]>>();
    const use = (slugs: Map<string, string | string[]>, slug: string, id: string): void => {
      const users = slugs.get(slug);
      if (users === undefined) slugs.set(slug, id);
      else if (typeof users === 'string') slugs.set(slug, [users, id]);
      else users.push(id);
    };
    for (const record of state.recs.values()) {
      const group = slugGroup(record.type);
      let slugs = index.get(group);
      if (!slugs) {
        slugs = new Map();
        index.set(group, slugs);
      }
      use(slugs, record.slug, record.id);
      const bodySlug = bodySlugOf(record);
      if (bodySlug !== undefined) use(slugs, bodySlug, record.id);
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
  const taken = (slug: string): boolean => {
    const users = slugs?.get(slug);
    if (users === undefined) return false;
    return typeof users === 'string' ? users !== excludeId : users.some((id) => id !== excludeId);
  };
  if (!taken(base)) return base;
  for (let n = 2; ; n++) {
    const candidate = `${base}-${n}`;
    if (!taken(candidate)) return candidate;
  }
}
