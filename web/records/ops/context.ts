import type { Change, StoredRecord, WorkspaceState } from '../model/record';
import { resolveRecord } from '../selectors/aliases';
import { applyChanges } from '../state/state';
import { deepEqual } from '../state/deep-equal';
import { actorLabel } from './actor';
import { invalid, notFound } from './op-error';
import type { OpCall, OpContext, OpEnv, PatchOptions } from './types';

// The working side of one run. Changes are recorded at once and visible to every later read, but the state object
// is materialised only when someone asks for it: a long bulk run that reads records through `get` never copies
// the workspace maps, and the final state is built once from the net changes.

/** An activity entry as an operation logs it; the run stamps the rest. */
export interface LoggedActivity {
  readonly verb: string;
  readonly subject: string;
  readonly text: string;
}

/** The context plus what only the engine itself reads. */
export interface RunContext extends OpContext {
  readonly activity: readonly LoggedActivity[];
  /** Ids of records touched by the run, in order of first touch. */
  touched(): Iterable<string>;
  /** The record and body as they were before the run touched them. */
  recordBefore(id: string): StoredRecord | null | undefined;
  bodyBefore(id: string): string | null | undefined;
  /** Changes by a nested run go to the same context under another call. */
  withCall(call: OpCall): RunContext;
}

const MISSING: unique symbol = Symbol('missing');

function idsOf(record: StoredRecord | null | undefined): readonly string[] {
  if (!record || !Array.isArray(record.ids)) return [];
  return record.ids.filter((alias): alias is string => typeof alias === 'string');
}

function typeLabel(type: string): string {
  return type.charAt(0).toUpperCase() + type.slice(1);
}

class Working {
  /** The state as far as it has been materialised. */
  private snapshot: WorkspaceState;
  /** Changes not yet in `snapshot`: id → record (null = removed). */
  private readonly pendingRecs = new Map<string, StoredRecord | null>();
  private readonly pendingBodies = new Map<string, string | null>();
  /** Further ids listed by records the run wrote: alias → ids of those records. */
  private readonly aliasOverlay = new Map<string, Set<string>>();

  readonly recBefore = new Map<string, StoredRecord | null>();
  readonly bodyBeforeMap = new Map<string, string | null>();
  readonly activity: LoggedActivity[] = [];

  constructor(readonly given: WorkspaceState) {
    this.snapshot = given;
  }

  get state(): WorkspaceState {
    if (this.pendingRecs.size === 0 && this.pendingBodies.size === 0) return this.snapshot;
    const changes: Change[] = [];
    for (const [id, after] of this.pendingRecs) {
      changes.push({ kind: 'rec', id, before: this.snapshot.recs.get(id) ?? null, after });
    }
    for (const [id, after] of this.pendingBodies) {
      changes.push({ kind: 'body', id, before: this.snapshot.bodies.get(id) ?? null, after });
    }
    this.snapshot = applyChanges(this.snapshot, changes, this.snapshot.rev);
    this.pendingRecs.clear();
    this.pendingBodies.clear();
    return this.snapshot;
  }

  get(id: string): StoredRecord | undefined {
    const pending = this.pendingRecs.get(id) ?? (this.pendingRecs.has(id) ? null : MISSING);
    if (pending !== MISSING) return pending ?? undefined;
    return this.snapshot.recs.get(id);
  }

  body(id: string): string | null {
    const pending = this.pendingBodies.get(id) ?? (this.pendingBodies.has(id) ? null : MISSING);
    if (pending !== MISSING) return pending;
    return this.snapshot.bodies.get(id) ?? null;
  }

  resolve(id: string): StoredRecord | undefined {
    const live = this.get(id);
    if (live) return live;
    for (const owner of this.aliasOverlay.get(id) ?? []) {
      const record = this.get(owner);
      if (record) return record;
    }
    // The given state's alias index is built once per run and answers for every record the run left alone. Only
    // when its answer was changed by the run (lost the alias, or went away) is the working state searched.
    const original = resolveRecord(this.given, id);
    if (!original) return undefined;
    if (!this.recBefore.has(original.id)) return original;
    return resolveRecord(this.state, id);
  }

  putRecord(id: string, record: StoredRecord | null): void {
    if (!this.recBefore.has(id)) this.recBefore.set(id, this.given.recs.get(id) ?? null);
    for (const alias of idsOf(this.get(id))) this.aliasOverlay.get(alias)?.delete(id);
    for (const alias of idsOf(record)) {
      let owners = this.aliasOverlay.get(alias);
      if (!owners) {
        owners = new Set();
        this.aliasOverlay.set(alias, owners);
      }
      owners.add(id);
    }
    this.pendingRecs.set(id, record);
  }

  putBody(id: string, text: string | null): void {
    if (!this.bodyBeforeMap.has(id)) this.bodyBeforeMap.set(id, this.given.bodies.get(id) ?? null);
    this.pendingBodies.set(id, text);
  }

  changes(): Change[] {
    const changes: Change[] = [];
    for (const [id, before] of this.recBefore) {
      const after = this.get(id) ?? null;
      if (!deepEqual(before, after)) changes.push({ kind: 'rec', id, before, after });
    }
    for (const [id, before] of this.bodyBeforeMap) {
      const after = this.body(id);
      if (before !== after) changes.push({ kind: 'body', id, before, after });
    }
    return changes;
  }
}

function withoutUndefined(fields: Readonly<Record<string, unknown>>): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(fields)) if (value !== undefined) out[key] = value;
  return out;
}

function makeContext(working: Working, call: OpCall, env: OpEnv): RunContext {
  const who = actorLabel(env.actor);
  const now = env.now;

  const must = (id: string, type?: string): StoredRecord => {
    const record = working.get(id);
    if (!record || (type !== undefined && record.type !== type)) {
      throw notFound(type === undefined ? 'Record not found' : `${typeLabel(type)} not found`);
    }
    return record;
  };

  const context: RunContext = {
    get state() {
      return working.state;
    },
    call,
    env,
    who,
    now,
    today: now.slice(0, 10),
    get activity() {
      return working.activity;
    },
    get: (id) => working.get(id),
    must,
    body: (id) => working.body(id),
    resolve: (id) => working.resolve(id),
    create(record) {
      if (working.resolve(record.id)) throw invalid(`${record.id} already exists`);
      // Defaults first in meaning, but after the record's own keys in order, so stored records read id-first.
      const fields: Record<string, unknown> = { ...record };
      if (!Object.hasOwn(record, 'aliases')) fields.aliases = [];
      if (!Object.hasOwn(record, 'archived')) fields.archived = null;
      const created = withoutUndefined({
        ...fields,
        created: now,
        updated: now,
        createdBy: who,
        updatedBy: who,
      }) as unknown as StoredRecord;
      working.putRecord(created.id, created);
      return created;
    },
    patch(id, fields, options: PatchOptions = {}) {
      const current = must(id);
      const merged: Record<string, unknown> = { ...current, ...fields };
      if (options.stamp !== false) {
        merged.updated = now;
        merged.updatedBy = who;
      }
      const next = withoutUndefined(merged) as unknown as StoredRecord;
      working.putRecord(id, next);
      return next;
    },
    remove(id) {
      const current = must(id);
      working.putRecord(id, null);
      if (working.body(id) !== null) working.putBody(id, null);
      return current;
    },
    restore(record, body) {
      working.putRecord(record.id, record);
      if (body !== undefined && body !== null) working.putBody(record.id, body);
    },
    setBody(id, text) {
      if (working.body(id) === text) return;
      working.putBody(id, text);
    },
    log(verb, subject, text) {
      working.activity.push({ verb, subject, text });
    },
    changes: () => working.changes(),
    touched: () => working.recBefore.keys(),
    recordBefore: (id) => working.recBefore.get(id),
    bodyBefore: (id) => working.bodyBeforeMap.get(id),
    withCall: (nested) => makeContext(working, nested, env),
  };
  return context;
}

/** A fresh context over the given state for one call. */
export function createContext(state: WorkspaceState, call: OpCall, env: OpEnv): RunContext {
  return makeContext(new Working(state), call, env);
}
