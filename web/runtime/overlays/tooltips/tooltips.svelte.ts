import { LAYER_RANKS, LayerHandle } from '../layers/layer-stack';
import { layers } from '../layers/layers.svelte';
import { overlayEnvironment } from '../environment';
import { realTimers, type QueueTimers } from '../toasts/timed-queue';
import {
  tooltipContent,
  tooltipDelay,
  type TooltipContent,
  type TooltipValue,
} from './tooltip-rules';

// The one tooltip of the document. Elements ask for it through the `tooltip` action; the tooltip host shows it.

export const TOOLTIP_ID = 'orbo-tooltip';

export interface ShownTooltip {
  readonly element: HTMLElement;
  readonly content: TooltipContent;
}

export class TooltipStore {
  shown = $state.raw<ShownTooltip | null>(null);
  #pending: { element: HTMLElement; handle: unknown } | null = null;
  #lastClosed: number | null = null;
  readonly #layer = new LayerHandle(layers.stack, LAYER_RANKS.tooltip);

  constructor(
    private readonly timers: QueueTimers = realTimers,
    private readonly hover: () => boolean = () => overlayEnvironment().hover(),
  ) {}

  /** The pointer entered the element or it took the focus. */
  request(element: HTMLElement, content: TooltipContent | null): void {
    if (!content || !this.hover()) return;
    if (this.shown?.element === element) return;
    this.#cancelPending();
    const delay = tooltipDelay(this.timers.now(), this.#lastClosed);
    if (delay === 0) {
      this.#show(element, content);
      return;
    }
    const handle = this.timers.set(() => {
      this.#pending = null;
      if (element.isConnected) this.#show(element, content);
    }, delay);
    this.#pending = { element, handle };
  }

  /** The content changed while the element is shown or waiting. */
  update(element: HTMLElement, content: TooltipContent | null): void {
    if (this.shown?.element !== element) return;
    if (content) this.shown = { element, content };
    else this.hide(element);
  }

  /** Leaving, blur, a press: hides the element's tooltip (any tooltip without an element). */
  hide(element?: HTMLElement): void {
    if (!element || this.#pending?.element === element) this.#cancelPending();
    const shown = this.shown;
    if (!shown || (element && shown.element !== element)) return;
    this.shown = null;
    this.#lastClosed = this.timers.now();
    this.#layer.release();
    if (shown.element.getAttribute('aria-describedby') === TOOLTIP_ID)
      shown.element.removeAttribute('aria-describedby');
  }

  #show(element: HTMLElement, content: TooltipContent): void {
    if (this.shown) this.hide();
    this.shown = { element, content };
    if (!element.hasAttribute('aria-describedby'))
      element.setAttribute('aria-describedby', TOOLTIP_ID);
    this.#layer.open(() => this.hide());
  }

  #cancelPending(): void {
    if (!this.#pending) return;
    this.timers.clear(this.#pending.handle);
    this.#pending = null;
  }
}

export const tooltips = new TooltipStore();

/**
 * A tooltip for an element: a text, or a text with a key combination shown as key caps, or null for none.
 */
export function tooltip(
  element: HTMLElement,
  value: TooltipValue,
  store: TooltipStore = tooltips,
): { update(next: TooltipValue): void; destroy(): void } {
  let content = tooltipContent(value);
  const show = (): void => store.request(element, content);
  const hide = (): void => store.hide(element);
  element.addEventListener('pointerenter', show);
  element.addEventListener('focus', show);
  element.addEventListener('pointerleave', hide);
  element.addEventListener('blur', hide);
  element.addEventListener('pointerdown', hide);
  return {
    update(next) {
      content = tooltipContent(next);
      store.update(element, content);
    },
    destroy() {
      element.removeEventListener('pointerenter', show);
      element.removeEventListener('focus', show);
      element.removeEventListener('pointerleave', hide);
      element.removeEventListener('blur', hide);
      element.removeEventListener('pointerdown', hide);
      store.hide(element);
    },
  };
}
