import type { StoredRecord, WorkspaceState } from '../model/record';
import { memo } from '../state/memo';
import { textOf } from './record-text';
import { scanLinks } from './scan-links';

/** Who mentions what: `out` from a record id to the keys its text mentions, `in` from a key to those ids. */
export interface LinkGraph {
  readonly out: ReadonlyMap<string, ReadonlySet<string>>;
  readonly in: ReadonlyMap<string, ReadonlySet<string>>;
}

const NO_KEYS: ReadonlySet<string> = new Set();

function keysInText(text: string): Set<string> {
  const keys = new Set<string>();
  if (text !== '') for (const token of scanLinks(text)) keys.add(token.key);
  return keys;
}

interface ScannedRecord {
  /** The body string the keys were read with (records without a body: undefined). */
  readonly body: string | undefined;
  readonly keys: ReadonlySet<string>;
}

// States share unchanged record objects and body strings, so a record whose object and body are the same ones
// as when it was last scanned keeps its keys: after an edit only the changed texts are scanned again.
const scanned = new WeakMap<StoredRecord, ScannedRecord>();

function keysOfRecord(record: StoredRecord, state: WorkspaceState): ReadonlySet<string> {
  const body = state.bodies.get(record.id);
  const known = scanned.get(record);
  if (known && known.body === body) return known.keys;
  const keys = keysInText(textOf(record, state));
  scanned.set(record, { body, keys });
  return keys;
}

/** The link graph of a state: every record's text is scanned once (and not again while it is unchanged). */
export function linkGraph(state: WorkspaceState): LinkGraph {
  return memo(state, 'link-graph', () => {
    const out = new Map<string, ReadonlySet<string>>();
    const into = new Map<string, Set<string>>();
    for (const record of state.recs.values()) {
      const keys = keysOfRecord(record, state);
      if (keys.size === 0) continue;
      out.set(record.id, keys);
      for (const key of keys) {
        const from = into.get(key);
        if (from) from.add(record.id);
        else into.set(key, new Set([record.id]));
      }
    }
    return { out, in: into };
  });
}

/** The keys a record's text mentions. */
export function linksOf(record: StoredRecord, state: WorkspaceState): ReadonlySet<string> {
  // A record of this very state reads the shared graph; any other version is scanned on its own.
  if (state.recs.get(record.id) === record) return linkGraph(state).out.get(record.id) ?? NO_KEYS;
  return keysInText(textOf(record, state));
}
