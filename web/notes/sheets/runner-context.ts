import { getContext, setContext } from 'svelte';
import type { OpError, TransactionResult } from '../../records/index';

// The item sheet hands the facet parts that features register (the todo's task, the event's time) its runner, so
// their changes queue with the sheet's own and the sheet can switch to what remains after them.

export type SheetRun = (
  op: string,
  args: Readonly<Record<string, unknown>>,
  options?: { quiet?: boolean; onError?: (error: OpError) => void },
) => Promise<TransactionResult | null>;

const RUNNER = Symbol('item-sheet-runner');

export function provideSheetRunner(run: SheetRun): void {
  setContext(RUNNER, run);
}

/** The runner of the item sheet around the calling component; undefined outside one. */
export function itemSheetRunner(): SheetRun | undefined {
  return getContext<SheetRun | undefined>(RUNNER);
}
