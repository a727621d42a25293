import {
  dispatch,
  dispatchMany,
  type BulkStep,
  type DispatchOptions,
  type TransactionResult,
} from '../../records/index';
import {
  openMenu,
  openSheet,
  router,
  workspace,
  type MenuItem,
  type WorkspaceModel,
} from '../../runtime/index';
import { deleteWithDialog } from '../../notes/index';

// What the todo views do to the world: read the workspace, dispatch operations, open sheets and menus, navigate.
// Views take these as a property whose default is the document's own services, so tests hand in their own.

export interface TodoPorts {
  readonly model: Pick<WorkspaceModel, 'state' | 'today' | 'now' | 'phone'>;
  readonly dispatch: (
    op: string,
    args: Readonly<Record<string, unknown>>,
    options?: DispatchOptions,
  ) => Promise<TransactionResult | null>;
  readonly dispatchMany: (
    steps: readonly BulkStep[],
    label: string,
    options?: DispatchOptions,
  ) => Promise<TransactionResult | null>;
  readonly openSheet: (kind: string, id: string) => void;
  readonly openMenu: (
    anchor: HTMLElement,
    items: readonly MenuItem[],
    options?: { label?: string },
  ) => void;
  readonly go: (hash: string, options?: { replace?: boolean }) => void;
  /** Waits, for the moments a row holds a state while its change is applied. */
  readonly wait: (ms: number) => Promise<void>;
  /** Deletes a record through the delete dialog, which says what goes with it; true when it was deleted. */
  readonly deleteRecord: (id: string) => Promise<boolean>;
}

export function documentTodoPorts(): TodoPorts {
  return {
    model: workspace,
    dispatch: (op, args, options) => dispatch(op, args, options),
    dispatchMany: (steps, label, options) => dispatchMany(steps, label, options),
    openSheet: (kind, id) => openSheet(kind, id),
    openMenu: (anchor, items, options) => openMenu(anchor, items, options),
    go: (hash, options) => router.go(hash, options),
    wait: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
    deleteRecord: (id) => deleteWithDialog(id),
  };
}
