import { execOp, OpError, type ExecOutcome, type TransactionResult } from '../ops/index';
import type { WorkspaceState } from '../index';

// Runs operations the way the pipeline does, without the pipeline: one call against a state, as the owner. Each
// feature's tests import their operations first, then take a runner with their own call prefix and clock.

export interface OpRunner {
  run(state: WorkspaceState, op: string, args: unknown, at?: string): ExecOutcome;
  /** The refusal a call meets; fails the test when the call passes. */
  refusal(
    state: WorkspaceState,
    op: string,
    args: unknown,
  ): { code: string; message: string; field?: string };
}

export function opRunner(prefix: string, now: string): OpRunner {
  let calls = 0;
  const run = (state: WorkspaceState, op: string, args: unknown, at = now): ExecOutcome => {
    calls += 1;
    const actor = { who: 'tamsel', device: 'desk' };
    const journal = new Map<string, TransactionResult>();
    return execOp(
      state,
      { opId: `${prefix}-call-${String(calls).padStart(4, '0')}`, op, args, at, actor },
      { now: at, actor, journal: (txId) => journal.get(txId) },
    );
  };
  const refusal: OpRunner['refusal'] = (state, op, args) => {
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
  };
  return { run, refusal };
}
