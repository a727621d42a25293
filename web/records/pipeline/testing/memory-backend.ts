import type { StoredRecord, WorkspaceState } from '../../model/record';
import { execOp as engineExecOp } from '../../ops/exec';
import { asOpError, OpError } from '../../ops/op-error';
import type { ActivityEntry, ExecOutcome, OpCall, OpEnv, TransactionResult } from '../../ops/types';
import { validateRecord } from '../../schemas/validate';
import { hasFacet } from '../../selectors/facets';
import {
  type BackendStatus,
  type CommitBatch,
  commitBatchOf,
  COULD_NOT_SAVE,
  CROSS_DEVICE_UNAVAILABLE,
  type CrossDeviceContext,
  type Observable,
  type PipelineBackend,
  type SubmissionOutcome,
  VAULT_LOCKED,
} from '../backend';

// A vault kept in memory that behaves like the stored one: one queue, the whole document validated on every
// commit, the new state adopted only after the commit succeeded, and a journal that dies with the vault.

/** The stored side: what a commit batch is applied to. */
export interface MemoryDocument {
  readonly records: ReadonlyMap<string, StoredRecord>;
  readonly bodies: ReadonlyMap<string, string>;
  readonly activity: readonly ActivityEntry[];
  readonly meta: { readonly rev: number; readonly writes: number };
}

export interface MemoryBackendOptions {
  readonly state: WorkspaceState;
  /** Stores a validated document; throwing refuses the commit (a full disk, a lost compare-and-swap). */
  readonly store?: (document: MemoryDocument) => void | Promise<void>;
  /** Drops the stored audio of a removed recording. */
  readonly dropAudio?: (id: string) => void | Promise<void>;
  readonly channel?: string;
  readonly execOp?: (state: WorkspaceState, call: OpCall, env: OpEnv) => ExecOutcome;
}

class Status implements Observable<BackendStatus> {
  private listeners = new Set<(value: BackendStatus) => void>();
  constructor(private value: BackendStatus) {}
  get(): BackendStatus {
    return this.value;
  }
  set(patch: Partial<BackendStatus>): void {
    this.value = { ...this.value, ...patch };
    for (const listener of this.listeners) listener(this.value);
  }
  subscribe(listener: (value: BackendStatus) => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }
}

function documentOf(state: WorkspaceState): MemoryDocument {
  return {
    records: state.recs,
    bodies: state.bodies,
    activity: [],
    meta: { rev: state.rev, writes: 0 },
  };
}

/** The document after a batch; the given one is left untouched. */
export function applyBatch(document: MemoryDocument, batch: CommitBatch): MemoryDocument {
  const records = new Map(document.records);
  const bodies = new Map(document.bodies);
  for (const id of batch.del) records.delete(id);
  for (const record of batch.put) records.set(record.id, record);
  for (const id of batch.delBodies) bodies.delete(id);
  for (const [id, text] of batch.bodies) bodies.set(id, text);
  return { records, bodies, activity: [...document.activity, ...batch.activity], meta: batch.meta };
}

function validateDocument(document: MemoryDocument): void {
  for (const record of document.records.values()) {
    const check = validateRecord(record);
    if (!check.ok) throw new OpError('invalid', `${record.id}: ${check.error}`);
  }
}

export class MemoryBackend implements PipelineBackend {
  private state: WorkspaceState;
  private stored: MemoryDocument;
  private readonly journalMap = new Map<string, TransactionResult>();
  private queue: Promise<unknown> = Promise.resolve();
  private readonly statusValue: Status;
  private locked = false;
  private readonly options: MemoryBackendOptions;
  /** How many commits were stored. */
  writes = 0;

  constructor(options: MemoryBackendOptions) {
    this.options = options;
    this.state = options.state;
    this.stored = documentOf(options.state);
    this.statusValue = new Status({
      online: true,
      pending: 0,
      locked: false,
      channel: options.channel ?? 'memory',
    });
  }

  get status(): Observable<BackendStatus> {
    return this.statusValue;
  }

  get document(): MemoryDocument {
    return this.stored;
  }

  get current(): WorkspaceState {
    return this.state;
  }

  init(): WorkspaceState {
    return this.state;
  }

  journal(txId: string): TransactionResult | undefined {
    return this.journalMap.get(txId);
  }

  /** Locks the vault: later calls are refused and the journal is forgotten. */
  lock(): void {
    this.locked = true;
    this.journalMap.clear();
    this.statusValue.set({ locked: true });
  }

  submit(call: OpCall, crossDevice?: CrossDeviceContext): Promise<SubmissionOutcome> {
    this.statusValue.set({ pending: this.statusValue.get().pending + 1 });
    const run = this.queue.then(() => this.run(call, crossDevice));
    // A failed call must not stop the queue.
    this.queue = run.catch(() => undefined);
    return run.finally(() => this.statusValue.set({ pending: this.statusValue.get().pending - 1 }));
  }

  private async run(
    call: OpCall,
    crossDevice: CrossDeviceContext | undefined,
  ): Promise<SubmissionOutcome> {
    try {
      if (this.locked) return { status: 'rejected', error: new OpError('locked', VAULT_LOCKED) };
      if (crossDevice)
        return { status: 'rejected', error: new OpError('forbidden', CROSS_DEVICE_UNAVAILABLE) };
      const exec = this.options.execOp ?? engineExecOp;
      const { state, result } = exec(this.state, call, {
        now: call.at,
        actor: call.actor,
        journal: (txId) => this.journalMap.get(txId),
      });
      const batch = commitBatchOf(result, state.rev, this.stored.meta.writes);
      if (batch) {
        const next = applyBatch(this.stored, batch);
        validateDocument(next);
        await this.options.store?.(next);
        this.stored = next;
        this.writes += 1;
      }
      const before = this.state;
      this.state = state;
      await this.dropAudioOf(result, before);
      this.journalMap.set(result.txId, result);
      return { status: 'applied', state, result };
    } catch (error) {
      return { status: 'rejected', error: asOpError(error, COULD_NOT_SAVE) };
    }
  }

  private async dropAudioOf(result: TransactionResult, before: WorkspaceState): Promise<void> {
    const drop = this.options.dropAudio;
    if (!drop) return;
    for (const change of result.changes) {
      if (change.kind !== 'rec' || change.after) continue;
      const removed = change.before ?? before.recs.get(change.id);
      if (!removed || !hasFacet(removed, 'audio')) continue;
      try {
        await drop(change.id);
      } catch {
        // The recording is gone from the vault; leftover audio is only wasted space.
      }
    }
  }
}
