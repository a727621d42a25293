import type { StoredRecord, WorkspaceState } from '../model/record';

// Derived data lives beside the state it was derived from. States are never patched, so a cached result never goes
// stale, and a state that is dropped takes its cache with it.

const stateCaches = new WeakMap<WorkspaceState, Map<string, unknown>>();
const recordCaches = new WeakMap<ReadonlyMap<string, StoredRecord>, Map<string, unknown>>();

function cached<K extends object, T>(
  caches: WeakMap<K, Map<string, unknown>>,
  owner: K,
  name: string,
  compute: () => T,
): T {
  let cache = caches.get(owner);
  if (!cache) {
    cache = new Map();
    caches.set(owner, cache);
  }
  if (cache.has(name)) return cache.get(name) as T;
  const value = compute();
  cache.set(name, value);
  return value;
}

/** Computes `name` once per state object. */
export function memo<T>(state: WorkspaceState, name: string, compute: () => T): T {
  return cached(stateCaches, state, name, compute);
}

/**
 * Computes `name` once per record map. Indexes that read only records use this, so a state that changed only bodies
 * shares them with the state before it.
 */
export function memoRecords<T>(state: WorkspaceState, name: string, compute: () => T): T {
  return cached(recordCaches, state.recs, name, compute);
}
