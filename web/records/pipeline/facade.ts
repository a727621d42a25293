import { OpError } from '../ops/op-error';
import type { TransactionResult } from '../ops/types';
import { COULD_NOT_SAVE } from './backend';
import type { BulkStep, DispatchOptions } from './ports';
import { codeFailedToLoad, showToast, writeLifecycle } from './wiring';

// The always-loaded face of the write pipeline. The pipeline and the operation engine are chunks of their own,
// loaded on the first write; every entry point runs as a write task so the document knows when it may reload.

export type PipelineModule = typeof import('./index');
export type PipelineLoader = () => Promise<PipelineModule>;

// A slot only for tests: it starts with the real loader, so nothing has to fill it at start-up.
const defaultLoader: PipelineLoader = () => import('./index');
let loader: PipelineLoader = defaultLoader;
let loading: Promise<PipelineModule> | null = null;

/** Replaces how the pipeline chunk is loaded (tests); null restores the default. */
export function setPipelineLoader(next: PipelineLoader | null): void {
  loader = next ?? defaultLoader;
  loading = null;
}

function loadPipeline(): Promise<PipelineModule> {
  loading ??= loader().catch((error: unknown) => {
    // A later write tries again: the failure may have been a passing one.
    loading = null;
    codeFailedToLoad();
    throw error;
  });
  return loading;
}

function reportLoadFailure(options: DispatchOptions | undefined): void {
  const error = new OpError('invalid', COULD_NOT_SAVE);
  if (options?.onError) options.onError(error);
  else showToast(error.message, 'error');
}

async function withPipeline<T>(
  work: (pipeline: PipelineModule) => Promise<T>,
  onLoadFailure: () => T,
): Promise<T> {
  try {
    return await writeLifecycle.run(async () => work(await loadPipeline()));
  } catch {
    // The loaded pipeline reports its own failures; only a chunk that could not load arrives here.
    return onLoadFailure();
  }
}

/** Runs an operation; the transaction result, or null when it was refused or failed (the user has been told). */
export function dispatch(
  op: string,
  args?: Readonly<Record<string, unknown>>,
  options?: DispatchOptions,
): Promise<TransactionResult | null> {
  return withPipeline(
    (pipeline) => pipeline.dispatch(op, args, options),
    () => {
      reportLoadFailure(options);
      return null;
    },
  );
}

/** Runs several steps as one transaction: one commit, one undo entry, one toast. */
export function dispatchMany(
  steps: readonly BulkStep[],
  label: string,
  options?: DispatchOptions,
): Promise<TransactionResult | null> {
  return withPipeline(
    (pipeline) => pipeline.dispatchMany(steps, label, options),
    () => {
      reportLoadFailure(options);
      return null;
    },
  );
}

/** Undoes the last change, or the given transaction and everything after it. */
export function undo(txId?: string): Promise<void> {
  return withPipeline(
    (pipeline) => pipeline.undo(txId),
    () => reportLoadFailure(undefined),
  );
}

export function redo(): Promise<void> {
  return withPipeline(
    (pipeline) => pipeline.redo(),
    () => reportLoadFailure(undefined),
  );
}
