import { getContext, setContext } from 'svelte';

// How a sheet tells its host that it holds unsaved input: the host then offers the draft back after a discard.

export interface SheetDraftContext {
  /** `snapshot` returns the draft's data, handed back as `restore` if the user undoes the discard. */
  setDirty(dirty: boolean, snapshot?: (() => unknown) | null): void;
}

const KEY = Symbol('orbo-sheet-draft');
const NO_DRAFTS: SheetDraftContext = { setDirty: () => {} };

export function provideSheetDraft(context: SheetDraftContext): void {
  setContext(KEY, context);
}

/** The draft context of the sheet host around the calling component (a no-op outside a sheet). */
export function sheetDraft(): SheetDraftContext {
  return getContext<SheetDraftContext | undefined>(KEY) ?? NO_DRAFTS;
}
