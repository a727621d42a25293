import type { StoredRecord } from '../../records';
import type { VaultDocument, VaultMeta } from '../document/vault-document';

/** What one commit changes in the vault document. */
export interface ChangeSet {
  readonly put?: readonly StoredRecord[];
  readonly del?: readonly string[];
  readonly bodies?: readonly (readonly [string, string])[];
  readonly delBodies?: readonly string[];
  readonly activity?: readonly unknown[];
  readonly meta?: Readonly<Partial<VaultMeta>>;
  /** Preference fields merged into `prefs` (the bookmark list of a bookmark change). */
  readonly prefs?: Readonly<Record<string, unknown>>;
  /** Side values; the local vault keeps none and refuses them. */
  readonly values?: unknown;
}

// Up to this many puts, finding each by a scan is cheaper than indexing every entry first.
const SCANNED_PUTS = 8;

function putById<T>(list: readonly T[], idOf: (entry: T) => string, puts: readonly T[]): T[] {
  const next = list.slice();
  if (puts.length === 0) return next;
  if (puts.length <= SCANNED_PUTS) {
    for (const entry of puts) {
      const id = idOf(entry);
      const index = next.findIndex((candidate) => idOf(candidate) === id);
      if (index === -1) next.push(entry);
      else next[index] = entry;
    }
    return next;
  }
  const at = new Map<string, number>();
  next.forEach((entry, index) => at.set(idOf(entry), index));
  for (const entry of puts) {
    const index = at.get(idOf(entry));
    if (index === undefined) {
      at.set(idOf(entry), next.length);
      next.push(entry);
    } else next[index] = entry;
  }
  return next;
}

function withoutIds<T>(list: T[], idOf: (entry: T) => string, ids: readonly string[]): T[] {
  if (ids.length === 0) return list;
  const gone = new Set(ids);
  return list.filter((entry) => !gone.has(idOf(entry)));
}

const recordId = (record: StoredRecord): string => record.id;
const bodyId = (body: [string, string]): string => body[0];

/**
 * The document after a change set, in this order: record puts (replacing by id, new ones appended), record
 * deletions, body puts, body deletions, appended activity, merged meta and preference fields. The given
 * document is left as it is; everything unchanged is shared with it (its contents are frozen once checked).
 */
export function applyChangeSet(document: VaultDocument, changes: ChangeSet): VaultDocument {
  const recs = withoutIds(
    putById(document.recs, recordId, changes.put ?? []),
    recordId,
    changes.del ?? [],
  );
  const bodyPuts = (changes.bodies ?? []).map(([id, text]): [string, string] => [id, text]);
  const bodies = withoutIds(
    putById(document.bodies, bodyId, bodyPuts),
    bodyId,
    changes.delBodies ?? [],
  );
  return {
    ...document,
    recs,
    bodies,
    activity: [...document.activity, ...(changes.activity ?? [])],
    meta: { ...document.meta, ...changes.meta },
    prefs: changes.prefs ? { ...document.prefs, ...changes.prefs } : document.prefs,
  };
}
