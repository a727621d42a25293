import type { WorkspaceState } from '../../records/index';
import { execOp, OpError, type ExecOutcome, type TransactionResult } from '../../records/ops/index';
import '../ops/index';
import { NOW } from './workspace';

// Runs event operations the way the pipeline does, without the pipeline: one call against a state, as the owner.

let calls = 0;

export function run(state: WorkspaceState, op: string, args: unknown, at = NOW): ExecOutcome {
  calls += 1;
  const actor = { who: 'tamsel', device: 'desk' };
  const journal = new Map<string, TransactionResult>();
  return execOp(
    state,
    { opId: `event-call-${String(calls).padStart(4, '0')}`, op, args, at, actor },
    { now: at, actor, journal: (txId) => journal.get(txId) },
  );
}

/** The refusal a call meets; fails the test when the call passes. */
export function refusal(
  state: WorkspaceState,
  op: string,
  args: unknown,
): { code: string; message: string; field?: string } {
  try {
    run(state, op, args);
  } catch (error) {
    if (!(error instanceof OpError)) throw error;
    return {
      code: error.code,
      message: error.message,
      ...(error.field !== undefined ? { field: error.field } : {}),
    };
  }
  throw new Error(`${op} was not refused`);
}
