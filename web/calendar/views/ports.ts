import { dispatch, timelines, type OpError, type TimelineSource } from '../../records/index';
import type { TransactionResult } from '../../records/ops/index';
import {
  getPref,
  openPicker,
  openSheet,
  router,
  setPref,
  toast,
  workspace,
  type PickerRequest,
  type SheetArgsInput,
  type ToastOptions,
  type WorkspaceModel,
} from '../../runtime/index';

// What the plan's views do to the world: read the workspace and the timeline sources, dispatch operations,
// navigate, open sheets and pickers, toast and keep preferences. The views take these as a property whose default
// is the document's own services, so tests hand in their own.

export interface DispatchChoice {
  readonly quiet?: boolean;
  readonly onError?: (error: OpError) => void;
}

export interface PlanPorts {
  readonly model: Pick<WorkspaceModel, 'state' | 'today' | 'now' | 'phone' | 'width'>;
  readonly sources: () => readonly TimelineSource[];
  readonly dispatch: (
    op: string,
    args: Readonly<Record<string, unknown>>,
    options?: DispatchChoice,
  ) => Promise<TransactionResult | null>;
  readonly go: (hash: string, options?: { replace?: boolean }) => void;
  readonly setQuery: (changes: Readonly<Record<string, string | null>>) => void;
  readonly openSheet: (kind: string, args?: SheetArgsInput) => void;
  readonly pick: (request: PickerRequest) => void;
  readonly toast: (text: string, options?: ToastOptions) => void;
  readonly pref: (key: string) => unknown;
  readonly setPref: (key: string, value: unknown) => void;
}

export function documentPorts(): PlanPorts {
  return {
    model: workspace,
    sources: timelines,
    dispatch: (op, args, options) => dispatch(op, args, options),
    go: (hash, options) => router.go(hash, options),
    setQuery: (changes) => router.setQuery(changes),
    openSheet: (kind, args) => openSheet(kind, args),
    pick: openPicker,
    toast: (text, options) => void toast(text, options),
    pref: getPref,
    setPref: (key, value) => void setPref(key, value),
  };
}
