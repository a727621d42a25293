import { LAYER_RANKS, LayerHandle } from '../layers/layer-stack';
import { layers } from '../layers/layers.svelte';
import { focusedIn, refocus } from '../../../dom/index';

// The confirm dialog: one question at a time, answered through a promise. A second question cancels the first.

export interface ConfirmInput {
  readonly label: string;
  readonly placeholder?: string;
  readonly value?: string;
  /** An empty (after trimming) input cannot be confirmed. */
  readonly required?: boolean;
}

export interface ConfirmRequest {
  readonly title: string;
  readonly text?: string;
  readonly text2?: string;
  readonly input?: ConfirmInput;
  /** A third answer beside Cancel and the confirm button. */
  readonly alt?: { readonly label: string; readonly value: unknown };
  /** The confirm button's label. */
  readonly confirm?: string;
  readonly danger?: boolean;
}

export type ConfirmResult =
  | { readonly ok: false; readonly alt?: undefined }
  | { readonly ok: false; readonly alt: unknown }
  | { readonly ok: true; readonly value: string };

export const DEFAULT_CONFIRM_LABEL = 'Confirm';

export interface OpenConfirm {
  readonly request: ConfirmRequest;
  readonly serial: number;
}

export class ConfirmStore {
  current = $state.raw<OpenConfirm | null>(null);
  #serial = 0;
  #resolve: ((result: ConfirmResult) => void) | null = null;
  #returnTo: HTMLElement | null = null;
  readonly #layer = new LayerHandle(layers.stack, LAYER_RANKS.dialog);

  constructor(private readonly doc: () => Document | null = defaultDocument) {}

  ask(request: ConfirmRequest): Promise<ConfirmResult> {
    const returnTo = this.current ? this.#returnTo : focusedIn(this.doc());
    if (this.current) this.answer({ ok: false }, { refocus: false });
    this.#serial += 1;
    this.#returnTo = returnTo;
    this.current = { request, serial: this.#serial };
    this.#layer.open(() => this.answer({ ok: false }));
    return new Promise<ConfirmResult>((resolve) => {
      this.#resolve = resolve;
    });
  }

  answer(result: ConfirmResult, options: { refocus?: boolean } = {}): void {
    const resolve = this.#resolve;
    if (!this.current || !resolve) return;
    this.#resolve = null;
    this.current = null;
    this.#layer.release();
    const returnTo = this.#returnTo;
    this.#returnTo = null;
    if (options.refocus !== false) refocus(returnTo);
    resolve(result);
  }
}

function defaultDocument(): Document | null {
  return typeof document === 'undefined' ? null : document;
}

export const confirms = new ConfirmStore();

export const confirm = (request: ConfirmRequest): Promise<ConfirmResult> => confirms.ask(request);
