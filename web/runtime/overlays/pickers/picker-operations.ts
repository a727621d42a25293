import { dispatch, loadOps, type TransactionResult } from '../../../records/index';

// What the pickers create: a folder (folder picker) and a page (relation picker), through the operations of the
// notes feature. Until those operations exist the pickers leave their create rows out.

export interface PickerOperations {
  /** Whether the operation is defined. */
  has(op: string): Promise<boolean>;
  /** The new folder's id, or null when it was refused (the user has been told). */
  createFolder(args: {
    tree: string;
    title: string;
    parent: string | null;
  }): Promise<string | null>;
  /** The new page's id, or null when it was refused. */
  createPage(args: { type: string; title: string }): Promise<string | null>;
}

export const FOLDER_CREATE = 'folder.create';
export const PAGE_CREATE = 'page.create';

/** The first record the transaction created. */
export function createdId(result: TransactionResult | null): string | null {
  const change = result?.changes.find((entry) => entry.kind === 'rec' && entry.before === null);
  return change ? change.id : null;
}

const pipelineOperations: PickerOperations = {
  has: (op) =>
    loadOps().then(
      (ops) => ops.opDef(op) !== undefined,
      () => false,
    ),
  createFolder: async ({ tree, title, parent }) =>
    createdId(await dispatch(FOLDER_CREATE, { tree, title, ...(parent ? { parent } : {}) })),
  createPage: async ({ type, title }) => createdId(await dispatch(PAGE_CREATE, { type, title })),
};

// A slot only so that tests and the probe page can stand in: it starts with the pipeline's operations.
let operations: PickerOperations = pipelineOperations;

export const pickerOperations = (): PickerOperations => operations;

/** Replaces how pickers create records (tests, the probe page); returns the function that restores. */
export function setPickerOperations(next: PickerOperations): () => void {
  const before = operations;
  operations = next;
  return () => {
    operations = before;
  };
}
