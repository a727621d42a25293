import { SETTINGS_ID } from '../types/baseline';
import { notFound } from '../ops/op-error';
import { defineOp, opDef } from '../ops/registry';
import type { OpArgs, OpContext, OpDefinition, StepResult, TransactionResult } from '../ops/types';
import { type MergeDirection, planMerge } from './three-way-merge';

// Undo and redo are operations like any other: they run in the engine's queue against the present state, so a
// change made after the journaled one is merged around rather than overwritten.

export const NO_LONGER_AVAILABLE = 'Undo is no longer available';

function journaled(ctx: OpContext, args: OpArgs): TransactionResult {
  const txId = typeof args.txId === 'string' ? args.txId : '';
  const result = txId ? ctx.env.journal(txId) : undefined;
  if (!result) throw notFound(NO_LONGER_AVAILABLE);
  return result;
}

function applyMerge(ctx: OpContext, result: TransactionResult, direction: MergeDirection): number {
  const plan = planMerge(
    direction,
    result.changes,
    { record: (id) => ctx.get(id), body: (id) => ctx.body(id) },
    { now: ctx.now, who: ctx.who },
  );
  for (const action of plan.actions) {
    if (action.kind === 'put') ctx.restore(action.record);
    else if (action.kind === 'remove') {
      if (ctx.get(action.id)) ctx.remove(action.id);
    } else ctx.setBody(action.id, action.text);
  }
  return plan.skipped;
}

/** " · 1 field changed since; kept", " · 3 fields changed since; kept", or nothing. */
export function keptSuffix(skipped: number): string {
  if (skipped <= 0) return '';
  return ` · ${skipped} ${skipped === 1 ? 'field' : 'fields'} changed since; kept`;
}

function withNav(toast: string, result: TransactionResult): StepResult {
  return result.nav ? { toast: { text: toast }, nav: result.nav } : { toast: { text: toast } };
}

export function execUndo(ctx: OpContext, args: OpArgs): StepResult {
  const result = journaled(ctx, args);
  const skipped = applyMerge(ctx, result, 'undo');
  const text = result.toast?.text;
  const subject =
    result.changes.find((change) => change.kind === 'rec')?.id ??
    result.changes[0]?.id ??
    SETTINGS_ID;
  ctx.log('undid', subject, `Undid ${text ?? result.op}`);
  return withNav(`${text ? `Undone: ${text}` : 'Undone'}${keptSuffix(skipped)}`, result);
}

export function execRedo(ctx: OpContext, args: OpArgs): StepResult {
  const result = journaled(ctx, args);
  applyMerge(ctx, result, 'redo');
  const text = result.toast?.text;
  return withNav(text ? `Redone: ${text}` : 'Redone', result);
}

export const UNDO_OP: OpDefinition = {
  name: 'undo',
  label: 'Undo',
  mode: 'offline',
  undoable: false,
  roles: ['web', 'cli'],
  exec: execUndo,
};

export const REDO_OP: OpDefinition = {
  name: 'redo',
  label: 'Redo',
  mode: 'offline',
  undoable: false,
  roles: ['web', 'cli'],
  exec: execRedo,
};

/** Registers `undo` and `redo` with the engine once. */
export function defineUndoOps(): void {
  if (!opDef(UNDO_OP.name)) defineOp(UNDO_OP);
  if (!opDef(REDO_OP.name)) defineOp(REDO_OP);
}
