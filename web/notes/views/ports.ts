import {
  dispatch,
  statPartsFor,
  type OpError,
  type StatPart,
  type StoredRecord,
} from '../../records/index';
import type { TransactionResult } from '../../records/ops/index';
import {
  confirm,
  openPicker,
  overlays,
  rememberOpened,
  router,
  setPref,
  toast,
  workspace,
  type ConfirmRequest,
  type ConfirmResult,
  type PickerRequest,
  type WorkspaceModel,
} from '../../runtime/index';

// What the notes views do to the world: dispatch operations, navigate, show toasts, ask, pick and copy. The views
// take these as a property whose default is the document's own services, so tests hand in their own.

export interface NotesPorts {
  readonly model: Pick<WorkspaceModel, 'state' | 'today' | 'now' | 'phone'>;
  readonly dispatch: (
    op: string,
    args: Readonly<Record<string, unknown>>,
    options?: { quiet?: boolean; nav?: boolean; onError?: (error: OpError) => void },
  ) => Promise<TransactionResult | null>;
  readonly go: (hash: string, options?: { replace?: boolean }) => void;
  readonly currentHash: () => string;
  readonly toast: (text: string, options?: { tone?: 'error' }) => void;
  readonly confirm: (request: ConfirmRequest) => Promise<ConfirmResult>;
  readonly pick: (request: PickerRequest) => void;
  readonly copy: (text: string) => Promise<void>;
  readonly address: () => string;
  /** Counts an opened record in `recent` and `usage`. */
  readonly opened: (id: string) => void;
  readonly setPref: (key: string, value: unknown) => void;
  /** Opens the search of the palette. */
  readonly search: () => void;
  /** The figures features give for the record's stat line. */
  readonly statParts: (record: StoredRecord) => readonly StatPart[];
}

export function documentPorts(): NotesPorts {
  return {
    model: workspace,
    dispatch: (op, args, options) => dispatch(op, args, options),
    go: (hash, options) => router.go(hash, options),
    currentHash: () => router.hash,
    toast: (text, options) => void toast(text, options),
    confirm,
    pick: openPicker,
    copy: (text) => navigator.clipboard.writeText(text),
    address: () => `${location.origin}${location.pathname}`,
    opened: (id) => void rememberOpened(id),
    setPref: (key, value) => void setPref(key, value),
    search: () => void overlays.services.shortcuts.search?.(),
    statParts: (record) => statPartsFor(record.type)(workspace.state, record, workspace.today),
  };
}
