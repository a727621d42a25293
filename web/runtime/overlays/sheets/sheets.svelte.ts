import { router as documentRouter } from '../../router/router.svelte';
import type { QueryChanges } from '../../router/routes';
import { focusedIn } from '../../../dom/index';
import { toasts as documentToasts, type ToastOptions } from '../toasts/toasts.svelte';
import {
  parseSheetAddress,
  sheetAddress,
  type ParsedSheet,
  type SheetArgsInput,
} from './sheet-address';

// Sheets live in the URL: the `sheet` query parameter names the open one, so a reload keeps it and Back closes
// it. Opening the first sheet adds a history entry; switching to another sheet replaces it, so one Back step
// always returns to the page without a sheet.

export const SHEET_PARAM = 'sheet';
export const DRAFT_DISCARDED = 'Draft discarded';

/** What the sheets need of the router; the document's router serves. */
export interface SheetRouter {
  readonly loc: { readonly query: URLSearchParams };
  readonly canBack: boolean;
  setQuery(changes: QueryChanges, options?: { readonly replace?: boolean }): void;
  back(): void;
}

export interface SheetDraft {
  /** The address the draft was written under. */
  readonly raw: string;
  readonly data: unknown;
}

export interface SheetPorts {
  readonly router: SheetRouter;
  readonly document: () => Document | null;
  readonly toast: (text: string, options?: ToastOptions) => unknown;
}

export class SheetStore {
  /** The last discarded draft, for its Undo. */
  lastDraft = $state.raw<SheetDraft | null>(null);
  dirty = $state(false);
  /** Returns the draft's data. */
  snapshot: (() => unknown) | null = null;
  /** The element focused when the first sheet was opened. */
  opener: HTMLElement | null = null;
  #pushed = false;
  readonly #ports: SheetPorts;

  constructor(ports: SheetPorts) {
    this.#ports = ports;
  }

  /** The open sheet, read from the current location; reactive. */
  get current(): ParsedSheet | null {
    return parseSheetAddress(this.#ports.router.loc.query.get(SHEET_PARAM));
  }

  open(kind: string, args?: SheetArgsInput, options: { opener?: HTMLElement | null } = {}): void {
    const wasOpen = this.current !== null;
    if (!wasOpen) {
      this.opener = options.opener ?? focusedIn(this.#ports.document());
      this.#pushed = true;
    }
    this.dirty = false;
    this.snapshot = null;
    this.#ports.router.setQuery({ [SHEET_PARAM]: sheetAddress(kind, args) }, { replace: wasOpen });
  }

  close(): void {
    if (this.current === null) return;
    this.lastDraft = null;
    this.dirty = false;
    this.snapshot = null;
    const pushed = this.#pushed;
    this.#pushed = false;
    if (pushed && this.#ports.router.canBack) this.#ports.router.back();
    else this.#ports.router.setQuery({ [SHEET_PARAM]: null }, { replace: true });
  }

  /** What an open sheet reports about its draft. */
  setDirty(dirty: boolean, snapshot?: (() => unknown) | null): void {
    this.dirty = dirty;
    this.snapshot = snapshot ?? null;
  }

  /**
   * Close button, Escape, backdrop: a dirty sheet closes with "Draft discarded", whose Undo reopens the same sheet
   * with the draft; a clean one just closes.
   */
  discard(): void {
    this.lastDraft = null;
    const sheet = this.current;
    const snapshot = this.snapshot;
    if (!sheet || !this.dirty || !snapshot) {
      this.close();
      return;
    }
    const data = snapshot();
    const opener = this.opener;
    this.close();
    this.#ports.toast(DRAFT_DISCARDED, {
      action: {
        label: 'Undo',
        run: () => {
          this.lastDraft = { raw: sheet.raw, data };
          this.open(sheet.kind, sheet.args, { opener });
        },
      },
    });
  }

  /** The draft to restore into the sheet at this address, if the last discarded one was written there. */
  restoreFor(raw: string): unknown {
    const draft = this.lastDraft;
    return draft && draft.raw === raw ? draft.data : undefined;
  }

  /** Forgets a discarded draft of another address (the open sheet changed). */
  keepDraftOf(raw: string | null): void {
    if (this.lastDraft && this.lastDraft.raw !== raw) this.lastDraft = null;
  }
}

export const sheets = new SheetStore({
  router: documentRouter,
  document: () => (typeof document === 'undefined' ? null : document),
  toast: (text, options) => documentToasts.toast(text, options),
});

export const openSheet = (kind: string, args?: SheetArgsInput): void => sheets.open(kind, args);
export const closeSheet = (): void => sheets.close();
export const currentSheet = (): ParsedSheet | null => sheets.current;
