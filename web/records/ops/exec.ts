import type { Change, WorkspaceState } from '../model/record';
import { itemProblem } from '../invariants/item-invariants';
import { sensitiveNumberProblem } from '../guard/sensitive-numbers';
import { applyChanges } from '../state/state';
import { isPlainObject } from './args';
import { actorLabel } from './actor';
import { createContext, type RunContext } from './context';
import { asOpError, invalid } from './op-error';
import { applyOutsideMarker } from './outside-marker';
import { opDef } from './registry';
import { rewriteCall, type Step } from './rewrite';
import type {
  ExecOutcome,
  NestedCall,
  OpArgs,
  OpCall,
  OpContext,
  OpEnv,
  StepResult,
  TransactionResult,
  TransactionToast,
} from './types';
import { wikiTextProblem } from './wiki-guard';

// One call against one state: rewrite, run every step in a shared context, mark outside text, check what the run
// leaves behind, and build the transaction result. Nothing of a refused call survives: the working state is
// private to the run and the given state is never touched.

const EMPTY_ARGS: OpArgs = Object.freeze({});

/** The call's arguments as an object; absent counts as empty. */
export function argsOf(args: unknown): OpArgs {
  if (args === undefined || args === null) return EMPTY_ARGS;
  if (!isPlainObject(args)) throw invalid('Op arguments must be an object');
  return args;
}

function definitionOf(op: string) {
  const definition = opDef(op);
  if (!definition) throw invalid(`Unknown op ${op}`);
  return definition;
}

/** The engine's side of a context handed to `exec`. */
export function runningContext(ctx: OpContext): RunContext {
  const run = ctx as Partial<RunContext>;
  if (typeof run.withCall !== 'function') throw new Error('runNested needs a running context');
  return ctx as RunContext;
}

/** Runs one rewritten step in the shared context. */
export function runStep(ctx: RunContext, step: Step): StepResult | undefined {
  const definition = definitionOf(step.op);
  const result = definition.exec(
    ctx.withCall({ ...ctx.call, op: step.op, args: step.args }),
    step.args,
  );
  return result ? result : undefined;
}

/** Runs the steps a call stands for; the last defined step result wins. */
function runSteps(ctx: RunContext, op: string, args: OpArgs): StepResult | undefined {
  let last: StepResult | undefined;
  for (const step of rewriteCall(ctx, op, args)) last = runStep(ctx, step) ?? last;
  return last;
}

/**
 * Runs another operation inside one that is already running: the same rewriting as a top-level call, the same
 * context and changes. Returns the last step result.
 */
export function runNested(ctx: OpContext, call: NestedCall): StepResult | undefined {
  definitionOf(call.op);
  return runSteps(runningContext(ctx), call.op, argsOf(call.args));
}

function check(ctx: RunContext, changes: readonly Change[], given: WorkspaceState): void {
  for (const change of changes) {
    if (change.kind !== 'rec' || change.after?.type !== 'item') continue;
    const problem = itemProblem(change.after);
    if (problem) throw invalid(problem.message, problem.field);
  }
  for (const change of changes) {
    if (change.kind !== 'rec' || !change.after) continue;
    if (change.after.type !== 'person' && change.after.type !== 'org') continue;
    const problem = sensitiveNumberProblem(change.after);
    if (problem) throw invalid(problem.message, problem.field);
  }
  const wiki = wikiTextProblem(changes, given, (id) => ctx.body(id));
  if (wiki) throw wiki;
}

function toastOf(step: StepResult | undefined, undoable: boolean): TransactionToast | undefined {
  const toast = step?.toast;
  if (!toast) return undefined;
  return {
    text: toast.text,
    ...(toast.undo && undoable ? { undo: true as const } : {}),
    ...(toast.name !== undefined ? { name: toast.name } : {}),
  };
}

/** Runs a call against a state: the next state and the transaction result, or an OpError. */
export function execOp(state: WorkspaceState, call: OpCall, env: OpEnv): ExecOutcome {
  try {
    return run(state, call, env);
  } catch (error) {
    throw asOpError(error);
  }
}

function run(state: WorkspaceState, call: OpCall, env: OpEnv): ExecOutcome {
  const definition = definitionOf(call.op);
  const args = argsOf(call.args);
  const ctx = createContext(state, call, env);
  const last = runSteps(ctx, call.op, args);

  const touched = new Set<string>(ctx.touched());
  for (const change of ctx.changes()) if (change.kind === 'body') touched.add(change.id);
  applyOutsideMarker(ctx, touched, env.actor);

  const changes = ordered(ctx.changes());
  check(ctx, changes, state);

  const who = actorLabel(env.actor);
  const undoable = definition.undoable && changes.length > 0;
  const toast = toastOf(last, undoable);
  const result: TransactionResult = {
    txId: call.opId,
    op: call.op,
    actor: call.actor,
    at: env.now,
    changes,
    undoable,
    activity: ctx.activity.map((entry) => ({ ...entry, tx: call.opId, at: env.now, actor: who })),
    ...(toast ? { toast } : {}),
    ...(last?.nav !== undefined ? { nav: last.nav } : {}),
    ...(last?.regenerate && last.regenerate.length > 0 ? { regenerate: last.regenerate } : {}),
  };
  const next = changes.length > 0 ? applyChanges(state, changes, state.rev + 1) : state;
  return { state: next, result };
}

/** Records first, in order of first touch, then bodies. */
function ordered(changes: Change[]): Change[] {
  return [
    ...changes.filter((change) => change.kind === 'rec'),
    ...changes.filter((change) => change.kind === 'body'),
  ];
}
