import type { StoredRecord, WorkspaceState } from '../../model/record';
import { baselineRecords } from '../../types/baseline';
import { buildState } from '../../state/state';
import { execOp } from '../exec';
import { OpError } from '../op-error';
import type { Actor, ExecOutcome, OpEnv, TransactionResult } from '../types';

// Shared by the engine's tests: a baseline workspace with a few records on top, and a short way to run one call.

export const NOW = '2026-10-20T10:00:00';
export const OWNER_DESK: Actor = { who: 'tamsel', device: 'desk' };
export const RULE_ACTOR: Actor = { who: 'rule' };

export function workspace(
  records: readonly StoredRecord[] = [],
  bodies: readonly (readonly [string, string])[] = [],
): WorkspaceState {
  return buildState([...baselineRecords(), ...records], bodies, 7);
}

export function envFor(
  actor: Actor = OWNER_DESK,
  journal: Map<string, TransactionResult> = new Map(),
): OpEnv {
  return { now: NOW, actor, journal: (txId) => journal.get(txId) };
}

let calls = 0;

/** Runs one call; throws what the engine throws. */
export function run(
  state: WorkspaceState,
  op: string,
  args?: unknown,
  actor: Actor = OWNER_DESK,
): ExecOutcome {
  calls += 1;
  const opId = `test-call-${String(calls).padStart(4, '0')}`;
  return execOp(state, { opId, op, args, at: NOW, actor }, envFor(actor));
}

/** The OpError a call is refused with; fails the test when the call passes. */
export function refusal(
  state: WorkspaceState,
  op: string,
  args?: unknown,
  actor: Actor = OWNER_DESK,
): OpError {
  try {
    run(state, op, args, actor);
  } catch (error) {
    if (error instanceof OpError) return error;
    throw error;
  }
  throw new Error(`${op} was not refused`);
}

/** The error fields worth comparing in a table. */
export function shapeOf(error: OpError): { code: string; message: string; field?: string } {
  return {
    code: error.code,
    message: error.message,
    ...(error.field !== undefined ? { field: error.field } : {}),
  };
}
