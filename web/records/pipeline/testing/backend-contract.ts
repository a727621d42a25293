import { beforeEach, describe, expect, it } from 'vitest';
import type { StoredRecord, WorkspaceState } from '../../model/record';
import '../../ops/index';
import { defineOp, opDef } from '../../ops/registry';
import type { Actor, OpCall, TransactionResult } from '../../ops/types';
import { buildState } from '../../state/state';
import { baselineRecords } from '../../types/baseline';
import { defineUndoOps } from '../undo-ops';
import {
  CROSS_DEVICE_UNAVAILABLE,
  type PipelineBackend,
  type SubmissionOutcome,
  VAULT_LOCKED,
} from '../backend';

// What every backend of the pipeline must do, as tests any backend can run: the in-memory one here, and the
// local vault store with its own harness.

/** A backend under test, with the hooks the contract needs to observe and disturb it. */
export interface ContractHarness {
  readonly backend: PipelineBackend;
  /** Locks (closes) the vault. */
  lock(): void | Promise<void>;
  /** Makes the next attempt to store a commit fail. */
  failNextStore(): void;
  /** The records and bodies as stored (not as held in memory). */
  stored(): Promise<StoredSnapshot> | StoredSnapshot;
  /** How many commits were stored. */
  writes(): Promise<number> | number;
}

export interface StoredSnapshot {
  readonly records: ReadonlyMap<string, StoredRecord>;
  readonly bodies: ReadonlyMap<string, string>;
}

export type MakeBackend = (initial: WorkspaceState) => Promise<ContractHarness> | ContractHarness;

/** An operation whose result no vault may store: it breaks a notes folder's shape. */
export const CORRUPT_OP = 'contract.corrupt';

function defineContractOps(): void {
  if (opDef(CORRUPT_OP)) return;
  defineOp({
    name: CORRUPT_OP,
    label: 'Corrupt',
    mode: 'offline',
    undoable: true,
    roles: ['web'],
    exec(ctx) {
      ctx.patch('folder:notes-inbox', { locked: 'not a boolean' });
      return { toast: { text: 'Corrupted' } };
    },
  });
}

const OWNER: Actor = { who: 'tamsel', device: 'test' };
let serial = 0;

function call(op: string, args: Record<string, unknown>, at = '2026-11-02T10:00:00'): OpCall {
  serial += 1;
  return { opId: `contract-tx-${String(serial).padStart(6, '0')}`, op, args, at, actor: OWNER };
}

function applied(outcome: SubmissionOutcome): { state: WorkspaceState; result: TransactionResult } {
  if (outcome.status !== 'applied')
    throw new Error(`expected applied, got ${outcome.error.message}`);
  return outcome;
}

const createNote = (key: string, title: string, body = `# ${title}\n`) =>
  call('item.create', {
    id: `item:${key}`,
    title,
    facets: { body: { folder: 'folder:notes-inbox' } },
    body,
  });

/** Registers the contract tests for the backend made by `make`. */
export function backendContract(name: string, make: MakeBackend): void {
  describe(`backend contract: ${name}`, () => {
    let harness: ContractHarness;
    let initial: WorkspaceState;

    beforeEach(async () => {
      defineContractOps();
      defineUndoOps();
      initial = buildState(baselineRecords());
      harness = await make(initial);
    });

    it('starts from the state it was opened with', async () => {
      const state = await harness.backend.init();
      expect([...state.recs.keys()].sort()).toEqual([...initial.recs.keys()].sort());
    });

    it('applies a call, stores it, adopts the new state and journals the result', async () => {
      const outcome = applied(await harness.backend.submit(createNote('c1', 'Plan')));
      expect(outcome.state.recs.get('item:c1')?.title).toBe('Plan');
      expect(outcome.state.bodies.get('item:c1')).toBe('# Plan\n');
      expect(outcome.state.rev).toBe(initial.rev + 1);
      expect(harness.backend.journal(outcome.result.txId)).toEqual(outcome.result);
      const stored = await harness.stored();
      expect(stored.records.get('item:c1')).toEqual(outcome.state.recs.get('item:c1'));
      expect(stored.bodies.get('item:c1')).toBe('# Plan\n');
      expect(await harness.writes()).toBe(1);
      expect(await harness.backend.init()).toBe(outcome.state);
    });

    it('runs calls one at a time in submission order, each on the state of the one before', async () => {
      const first = harness.backend.submit(createNote('c2', 'First'));
      const second = harness.backend.submit(
        call('item.rename', { id: 'item:c2', title: 'Second' }),
      );
      const [a, b] = await Promise.all([first, second]);
      expect(applied(a).state.recs.get('item:c2')?.title).toBe('First');
      expect(applied(b).state.recs.get('item:c2')?.title).toBe('Second');
    });

    it('keeps the queue going after a refused call', async () => {
      const refused = harness.backend.submit(
        call('item.rename', { id: 'item:missing', title: 'X' }),
      );
      const next = harness.backend.submit(createNote('c3', 'After'));
      expect((await refused).status).toBe('rejected');
      expect(applied(await next).state.recs.has('item:c3')).toBe(true);
    });

    it('refuses what the engine refuses, writing and journaling nothing', async () => {
      const refusal = call('item.rename', { id: 'item:missing', title: 'X' });
      const outcome = await harness.backend.submit(refusal);
      expect(outcome).toMatchObject({
        status: 'rejected',
        error: { name: 'OpError', code: 'not-found' },
      });
      expect(harness.backend.journal(refusal.opId)).toBeUndefined();
      expect(await harness.writes()).toBe(0);
      expect(await harness.backend.init()).toBe(initial);
    });

    it('refuses a document that fails validation and keeps its state', async () => {
      const corrupt = call(CORRUPT_OP, {});
      const outcome = await harness.backend.submit(corrupt);
      expect(outcome.status).toBe('rejected');
      if (outcome.status === 'rejected') expect(outcome.error.code).toBe('invalid');
      expect(await harness.backend.init()).toBe(initial);
      expect(harness.backend.journal(corrupt.opId)).toBeUndefined();
      expect((await harness.stored()).records.get('folder:notes-inbox')).toEqual(
        initial.recs.get('folder:notes-inbox'),
      );
    });

    it('adopts nothing when storing fails', async () => {
      harness.failNextStore();
      const failing = createNote('c4', 'Lost');
      const outcome = await harness.backend.submit(failing);
      expect(outcome.status).toBe('rejected');
      expect((await harness.backend.init()).recs.has('item:c4')).toBe(false);
      expect(harness.backend.journal(failing.opId)).toBeUndefined();
      expect((await harness.stored()).records.has('item:c4')).toBe(false);
      // The next call is stored as if nothing had happened.
      expect(
        applied(await harness.backend.submit(createNote('c5', 'Kept'))).state.recs.has('item:c4'),
      ).toBe(false);
    });

    it('writes nothing for a call without changes', async () => {
      const made = applied(await harness.backend.submit(createNote('c6', 'Same')));
      const writes = await harness.writes();
      const same = applied(
        await harness.backend.submit(call('item.rename', { id: 'item:c6', title: 'Same' })),
      );
      expect(same.result.changes).toEqual([]);
      expect(same.result.undoable).toBe(false);
      expect(same.state).toBe(made.state);
      expect(await harness.writes()).toBe(writes);
    });

    it('gives the engine its journal, the call time and the actor', async () => {
      const made = applied(await harness.backend.submit(createNote('c7', 'Timed', '# Timed\n')));
      expect(made.result.at).toBe('2026-11-02T10:00:00');
      expect(made.state.recs.get('item:c7')?.createdBy).toBe('tamsel@test');
      const undone = applied(
        await harness.backend.submit(call('undo', { txId: made.result.txId })),
      );
      expect(undone.state.recs.has('item:c7')).toBe(false);
    });

    it('refuses calls from another device', async () => {
      const outcome = await harness.backend.submit(createNote('c8', 'Remote'), { device: 'phone' });
      expect(outcome).toMatchObject({
        status: 'rejected',
        error: { code: 'forbidden', message: CROSS_DEVICE_UNAVAILABLE },
      });
    });

    it('refuses everything once locked and forgets its journal', async () => {
      const made = applied(await harness.backend.submit(createNote('c9', 'Before lock')));
      await harness.lock();
      expect(harness.backend.status.get().locked).toBe(true);
      expect(harness.backend.journal(made.result.txId)).toBeUndefined();
      const outcome = await harness.backend.submit(createNote('c10', 'After lock'));
      expect(outcome).toMatchObject({
        status: 'rejected',
        error: { code: 'locked', message: VAULT_LOCKED },
      });
    });

    it('reports calls in flight in its status', async () => {
      const seen: number[] = [];
      const stop = harness.backend.status.subscribe((status) => seen.push(status.pending));
      await Promise.all([
        harness.backend.submit(createNote('c11', 'One')),
        harness.backend.submit(createNote('c12', 'Two')),
      ]);
      stop();
      expect(Math.max(...seen)).toBe(2);
      expect(harness.backend.status.get().pending).toBe(0);
      expect(harness.backend.status.get().online).toBe(true);
    });
  });
}
