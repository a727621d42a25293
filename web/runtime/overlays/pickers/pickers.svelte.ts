import { LAYER_RANKS, LayerHandle } from '../layers/layer-stack';
import { layers } from '../layers/layers.svelte';
import { refocus } from '../../../dom/index';
import type { PickerRequest } from './picker-requests';
import { TypeAheadBuffer } from './typeahead';

// The one open picker. Its host is loaded on first use, which takes a moment: until the host has mounted once,
// the keys typed after the opening key are kept and become the picker's first search text.

export interface OpenPicker {
  readonly request: PickerRequest;
  readonly serial: number;
}

export class PickerStore {
  current = $state.raw<OpenPicker | null>(null);
  #serial = 0;
  #hostReady = false;
  #stopListening: (() => void) | null = null;
  readonly #buffer = new TypeAheadBuffer();
  readonly #layer = new LayerHandle(layers.stack, LAYER_RANKS.picker);

  constructor(private readonly doc: () => Document | null = defaultDocument) {}

  open(request: PickerRequest): void {
    if (this.current) this.close({ refocus: false });
    this.#serial += 1;
    this.current = { request, serial: this.#serial };
    this.#layer.open(() => this.close());
    if (!this.#hostReady) this.#startBuffering();
  }

  close(options: { refocus?: boolean } = {}): void {
    const open = this.current;
    this.#stopBuffering();
    if (!open) return;
    this.current = null;
    this.#layer.release();
    if (options.refocus !== false) refocus(open.request.anchor);
  }

  /** Closes the picker, then reports the value (a throwing callback reaches its caller). */
  pick(value: string | null): void {
    const open = this.current;
    if (!open) return;
    this.close();
    (open.request.onpick as (value: string | null) => unknown)(value);
  }

  /** The host has mounted: buffering ends and the host takes what was typed as its first search text. */
  hostMounted(): string {
    this.#hostReady = true;
    const text = this.#buffer.take();
    this.#stopBuffering();
    return text;
  }

  /** The host went away (the workspace unmounted): the next picker buffers again until a host mounts. */
  hostUnmounted(): void {
    this.#hostReady = false;
  }

  #startBuffering(): void {
    const doc = this.doc();
    if (!doc || this.#stopListening) return;
    this.#buffer.start();
    const onKey = (event: KeyboardEvent): void => {
      if (event.defaultPrevented) return;
      if (this.#buffer.feed(event)) {
        event.preventDefault();
        event.stopPropagation();
      }
    };
    doc.addEventListener('keydown', onKey, { capture: true });
    this.#stopListening = () => doc.removeEventListener('keydown', onKey, { capture: true });
  }

  #stopBuffering(): void {
    this.#stopListening?.();
    this.#stopListening = null;
    this.#buffer.stop();
  }
}

function defaultDocument(): Document | null {
  return typeof document === 'undefined' ? null : document;
}

export const pickers = new PickerStore();

export const openPicker = (request: PickerRequest): void => pickers.open(request);
export const closePicker = (): void => pickers.close();
