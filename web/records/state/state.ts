import { contentHash } from '../hash/content-hash';
import type { Change, StoredRecord, WorkspaceState } from '../model/record';
import { carryChangeCounter } from './change-counter';

/** A state from records, bodies as [id, text] pairs and a revision; hashes are computed unless given. */
export function buildState(
  records: Iterable<StoredRecord>,
  bodies: Iterable<readonly [string, string]> = [],
  rev = 0,
  hashes?: Iterable<readonly [string, string]>,
): WorkspaceState {
  const recs = new Map<string, StoredRecord>();
  for (const record of records) recs.set(record.id, record);
  const texts = new Map<string, string>(bodies);
  const etags = new Map<string, string>(hashes ?? []);
  if (!hashes) for (const [id, text] of texts) etags.set(id, contentHash(text));
  return { recs, bodies: texts, etags, rev };
}

/**
 * The state after `changes`. A map is copied only when its first change arrives, so unchanged maps (and every
 * cache keyed on them) are shared with the previous state. With no changes and no revision, the state itself.
 */
export function applyChanges(
  state: WorkspaceState,
  changes: readonly Change[],
  rev?: number,
): WorkspaceState {
  if (changes.length === 0 && rev === undefined) return state;
  let recs: Map<string, StoredRecord> | undefined;
  let bodies: Map<string, string> | undefined;
  let etags: Map<string, string> | undefined;
  const changedTypes: string[] = [];
  for (const change of changes) {
    if (change.kind === 'rec') {
      recs ??= new Map(state.recs);
      if (change.after) recs.set(change.id, change.after);
      else recs.delete(change.id);
      const type = (change.after ?? change.before)?.type;
      if (type !== undefined) changedTypes.push(type);
    } else {
      bodies ??= new Map(state.bodies);
      etags ??= new Map(state.etags);
      if (change.after === null) {
        bodies.delete(change.id);
        etags.delete(change.id);
      } else {
        bodies.set(change.id, change.after);
        etags.set(change.id, contentHash(change.after));
      }
    }
  }
  if (recs) carryChangeCounter(state.recs, recs, changedTypes);
  return {
    recs: recs ?? state.recs,
    bodies: bodies ?? state.bodies,
    etags: etags ?? state.etags,
    rev: rev ?? state.rev + 1,
  };
}

/** The state of a closed or locked vault. */
export function emptyState(): WorkspaceState {
  return buildState([]);
}
