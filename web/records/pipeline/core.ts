import type { WorkspaceState } from '../model/record';
import type { OpsModule } from '../ops-slot';
import { DEFAULT_DEVICE, OWNER, RULE } from '../ops/actor';
import { asOpError, OpError } from '../ops/op-error';
import type { Actor, OpCall, TransactionResult } from '../ops/types';
import { COULD_NOT_SAVE, type PipelineBackend } from './backend';
import type { BulkStep, DispatchOptions, PipelinePorts } from './ports';
import { routeAfterUndo } from './undo-navigation';
import type { UndoStack } from './undo-stack';
import { withIds } from './with-ids';

// The one road of a change: complete the call, submit it to the open vault, publish what came back, then record
// it for undo and tell the user. Every refusal reaches the user exactly once and leaves everything as it was.

export interface PipelineDeps extends PipelinePorts {
  /** The registered backend; throws "backend not ready" before one is. */
  readonly backend: () => PipelineBackend;
  readonly ops: () => Promise<OpsModule>;
  readonly stack: UndoStack;
  /** A fresh 26-character key. */
  readonly newKey: () => string;
}

export interface Pipeline {
  dispatch(
    op: string,
    args?: unknown,
    options?: DispatchOptions,
  ): Promise<TransactionResult | null>;
  dispatchMany(
    steps: readonly BulkStep[],
    label: string,
    options?: DispatchOptions,
  ): Promise<TransactionResult | null>;
  undo(txId?: string): Promise<void>;
  redo(): Promise<void>;
}

const MAX_DEVICE = 40;
export const NOTHING_TO_UNDO = 'Nothing to undo';
export const NOTHING_TO_REDO = 'Nothing to redo';
export const NEEDS_CONNECTION = 'Needs connection';

interface Applied {
  readonly result: TransactionResult;
  readonly state: WorkspaceState;
}

const isArgsObject = (args: unknown): args is Readonly<Record<string, unknown>> =>
  typeof args === 'object' && args !== null && !Array.isArray(args);

export function createPipeline(deps: PipelineDeps): Pipeline {
  function actorFor(options: DispatchOptions): Actor {
    if (options.rule) return { who: RULE };
    if (options.actor) return options.actor;
    // A call carries at most 40 characters of device name; a longer preference must not make every write fail.
    const device = deps.deviceName()?.trim().slice(0, MAX_DEVICE);
    return { who: OWNER, device: device ? device : DEFAULT_DEVICE };
  }

  function report(error: OpError, options: DispatchOptions): void {
    if (options.onError) options.onError(error);
    else deps.toasts.show({ text: error.message, tone: 'error' });
  }

  async function submit(
    op: string,
    args: unknown,
    options: DispatchOptions,
  ): Promise<Applied | null> {
    try {
      const ops = await deps.ops();
      const definition = ops.opDef(op);
      if (!definition) throw new OpError('invalid', `Unknown action ${op}`);
      const backend = deps.backend();
      // Arguments that are not an object go through untouched, so the engine refuses them with its own message.
      const completed =
        args === undefined || isArgsObject(args)
          ? withIds(op, definition.ids, args ?? {}, deps.newKey)
          : args;
      if (definition.mode === 'online' && !backend.status.get().online)
        throw new OpError('needs-connection', NEEDS_CONNECTION);
      const call: OpCall = {
        opId: deps.newKey(),
        op,
        args: completed,
        at: deps.now(),
        actor: actorFor(options),
      };
      const outcome = await backend.submit(call);
      if (outcome.status === 'rejected') throw outcome.error;
      if (outcome.state !== deps.view.current()) deps.view.publish(outcome.state);
      const { result } = outcome;
      if (!options.rule) {
        if (result.undoable && result.changes.length > 0) deps.stack.push(result.txId);
        if (result.toast && !options.quiet) {
          const offerUndo = result.undoable && result.toast.undo === true;
          deps.toasts.show({
            text: result.toast.text,
            tone: 'info',
            ...(offerUndo ? { undo: result.txId } : {}),
            ...(result.toast.name ? { name: result.toast.name } : {}),
          });
        }
        if (options.nav && result.nav) deps.navigation.open(result.nav);
      }
      return { result, state: outcome.state };
    } catch (error) {
      report(asOpError(error, COULD_NOT_SAVE), options);
      return null;
    }
  }

  async function dispatch(
    op: string,
    args?: unknown,
    options: DispatchOptions = {},
  ): Promise<TransactionResult | null> {
    return (await submit(op, args, options))?.result ?? null;
  }

  async function dispatchMany(
    steps: readonly BulkStep[],
    label: string,
    options: DispatchOptions = {},
  ): Promise<TransactionResult | null> {
    let ops: OpsModule;
    try {
      ops = await deps.ops();
    } catch (error) {
      report(asOpError(error, COULD_NOT_SAVE), options);
      return null;
    }
    let online = false;
    const filled = steps.map((step) => {
      const definition = ops.opDef(step.op);
      if (definition?.mode === 'online') online = true;
      return { op: step.op, args: withIds(step.op, definition?.ids, step.args ?? {}, deps.newKey) };
    });
    return dispatch(online ? 'view.bulkOnline' : 'view.bulk', { steps: filled, label }, options);
  }

  async function undoOne(txId: string): Promise<void> {
    const before = deps.view.current();
    const applied = await submit('undo', { txId }, { quiet: true });
    if (!applied) return;
    if (applied.result.toast) deps.toasts.show({ text: applied.result.toast.text, tone: 'info' });
    let journaled: TransactionResult | undefined;
    try {
      journaled = deps.backend().journal(txId);
    } catch {
      journaled = undefined;
    }
    const route = routeAfterUndo(journaled, before, applied.state, deps.navigation.current());
    if (route) deps.navigation.open(route);
  }

  async function undo(txId?: string): Promise<void> {
    // A given id (a toast's button) takes it and every later one off the undo list, but only that transaction is
    // reversed: the merge leaves the later ones in place. An id no longer on the list has nothing left to undo.
    const target = txId === undefined ? deps.stack.popUndo() : deps.stack.takeTo(txId).at(-1);
    if (target === undefined) {
      deps.toasts.show({ text: NOTHING_TO_UNDO, tone: 'info' });
      return;
    }
    await undoOne(target);
  }

  async function redo(): Promise<void> {
    const txId = deps.stack.popRedo();
    if (txId === undefined) {
      deps.toasts.show({ text: NOTHING_TO_REDO, tone: 'info' });
      return;
    }
    const applied = await submit('redo', { txId }, { quiet: true });
    if (applied?.result.toast) deps.toasts.show({ text: applied.result.toast.text, tone: 'info' });
  }

  return { dispatch, dispatchMany, undo, redo };
}
