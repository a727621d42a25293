import type { StoredRecord, WorkspaceState } from '../model/record';
import type { OpError } from '../ops/op-error';
import type { ActivityEntry, OpCall, TransactionResult } from '../ops/types';

// What the pipeline needs of the open vault. The local vault store implements it; tests use the in-memory one.

export type SubmissionOutcome =
  | {
      readonly status: 'applied';
      readonly state: WorkspaceState;
      readonly result: TransactionResult;
    }
  | { readonly status: 'rejected'; readonly error: OpError };

export interface BackendStatus {
  readonly online: boolean;
  /** Calls queued or in flight. */
  readonly pending: number;
  readonly locked: boolean;
  /** Names the coordination channel of the open vault; a new vault (or a re-opened one) has a new channel. */
  readonly channel: string | null;
}

export interface Observable<T> {
  get(): T;
  /** Calls the listener on every change; returns the unsubscriber. */
  subscribe(listener: (value: T) => void): () => void;
}

/** Calls from another device. This edition refuses them all; the parameter exists so that the refusal is explicit. */
export interface CrossDeviceContext {
  readonly device: string;
  readonly [key: string]: unknown;
}

export interface PipelineBackend {
  submit(call: OpCall, crossDevice?: CrossDeviceContext): Promise<SubmissionOutcome>;
  journal(txId: string): TransactionResult | undefined;
  readonly status: Observable<BackendStatus>;
  init(): WorkspaceState | Promise<WorkspaceState>;
}

/** What one applied call writes. */
export interface CommitBatch {
  readonly put: readonly StoredRecord[];
  readonly del: readonly string[];
  readonly bodies: readonly (readonly [string, string])[];
  readonly delBodies: readonly string[];
  readonly activity: readonly ActivityEntry[];
  readonly meta: { readonly rev: number; readonly writes: number };
}

export const BACKEND_NOT_READY = 'backend not ready';
export const VAULT_LOCKED = 'Vault is locked';
export const CROSS_DEVICE_UNAVAILABLE = 'Cross-device operations are unavailable';
export const COULD_NOT_SAVE = 'Could not save';

/** A transaction's net changes, sorted into what a store writes and what it deletes. */
export interface SplitChanges {
  readonly put: StoredRecord[];
  readonly del: string[];
  readonly bodies: [string, string][];
  readonly delBodies: string[];
}

export function splitChanges(changes: TransactionResult['changes']): SplitChanges {
  const split: SplitChanges = { put: [], del: [], bodies: [], delBodies: [] };
  for (const change of changes) {
    if (change.kind === 'rec') {
      if (change.after) split.put.push(change.after);
      else split.del.push(change.id);
    } else if (change.after === null) split.delBodies.push(change.id);
    else split.bodies.push([change.id, change.after]);
  }
  return split;
}

/** The batch of a transaction's net changes; null when there is nothing to write. */
export function commitBatchOf(
  result: TransactionResult,
  rev: number,
  previousWrites: number,
): CommitBatch | null {
  const { put, del, bodies, delBodies } = splitChanges(result.changes);
  const empty =
    put.length === 0 &&
    del.length === 0 &&
    bodies.length === 0 &&
    delBodies.length === 0 &&
    result.activity.length === 0;
  if (empty) return null;
  return {
    put,
    del,
    bodies,
    delBodies,
    activity: result.activity,
    meta: { rev, writes: previousWrites + 1 },
  };
}
