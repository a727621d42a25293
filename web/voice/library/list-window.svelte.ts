import {
  revealShift,
  rowOffsets,
  rowSlice,
  withKeptRow,
  type RowSlice,
  type ShownRows,
} from './row-window';

// The part of a list element that its scrolling ancestor shows, followed as the user scrolls or the panes
// resize, and the slice of rows to put in the page for it. Row heights are read from rows in the page, one per
// kind, since every row of a kind is one line high. The row holding the focus stays in the page when the list is
// scrolled away from it, so the focus is not lost with it.

export interface WindowRow {
  readonly kind: string;
  /** Tells the row apart from every other; its element carries it as `data-key`. */
  readonly key: string;
}

/** Rows kept in the page beyond the viewport, in pixels on each side. */
const MARGIN = 400;
/** A first screenful while nothing is laid out yet. */
const LEAST_ROWS = 30;
const DEFAULT_HEIGHTS: Readonly<Record<string, number>> = { recording: 44, folder: 30 };

const scrolls = (element: Element): boolean =>
  /(auto|scroll)/.test(getComputedStyle(element).overflowY);

/** The nearest ancestor that scrolls, or null when the document itself does. */
function scrollerOf(element: HTMLElement): HTMLElement | null {
  for (let at = element.parentElement; at; at = at.parentElement) if (scrolls(at)) return at;
  return null;
}

export class ListWindow {
  /** The viewport in the list's own coordinates. */
  #top = $state(0);
  #height = $state(0);
  #heights = $state<Readonly<Record<string, number>>>(DEFAULT_HEIGHTS);
  #focused = $state<string | null>(null);
  #list: HTMLElement | null = null;
  #scroller: HTMLElement | null = null;

  readonly #rows: () => readonly WindowRow[];
  readonly offsets = $derived.by(() =>
    rowOffsets(this.#rows().map((row) => this.#heightOf(row.kind))),
  );
  readonly slice: RowSlice = $derived.by(() =>
    rowSlice(this.offsets, this.#top, this.#height, MARGIN, LEAST_ROWS),
  );
  /** The rows to put in the page: the slice, and the focused row wherever it is. */
  readonly shown: ShownRows = $derived.by(() => {
    const focused = this.#focused;
    const kept = focused === null ? null : this.#rows().findIndex((row) => row.key === focused);
    return withKeptRow(this.offsets, this.slice, kept);
  });

  /** `rows` gives the list's rows in order. */
  constructor(rows: () => readonly WindowRow[]) {
    this.#rows = rows;
  }

  /** The list's `focusin`: remembers the row the focus went to. */
  focusIn(event: FocusEvent): void {
    const row = (event.target as Element | null)?.closest<HTMLElement>('[data-key]');
    this.#focused = row?.dataset['key'] ?? null;
  }

  /** The list's `focusout`: forgets the row once the focus went somewhere else (not nowhere). */
  focusOut(event: FocusEvent): void {
    const next = event.relatedTarget;
    if (next instanceof Node && this.#list?.contains(next)) return;
    if (next !== null) this.#focused = null;
  }

  #heightOf(kind: string): number {
    return this.#heights[kind] ?? DEFAULT_HEIGHTS['recording'] ?? 44;
  }

  /** Reads where the list sits in its scroller now. */
  measure(): void {
    const list = this.#list;
    if (!list) return;
    const listTop = list.getBoundingClientRect().top;
    const view = this.#scroller?.getBoundingClientRect() ?? {
      top: 0,
      bottom: window.innerHeight,
    };
    this.#top = view.top - listTop;
    this.#height = view.bottom - view.top;
  }

  /** Takes the row heights from rows in the page (`data-kind` on each) when they differ from those assumed. */
  learnHeights(): void {
    const list = this.#list;
    if (!list) return;
    let next: Record<string, number> | null = null;
    for (const kind of Object.keys(DEFAULT_HEIGHTS)) {
      const row = list.querySelector<HTMLElement>(`:scope > [data-kind="${kind}"]`);
      const height = row?.getBoundingClientRect().height ?? 0;
      if (height > 0 && Math.abs(height - this.#heightOf(kind)) > 0.5)
        next = { ...(next ?? this.#heights), [kind]: height };
    }
    if (next) this.#heights = next;
  }

  /** Scrolls so that row `index` is fully shown; the slice follows at once. */
  reveal(index: number): void {
    this.measure();
    const shift = revealShift(this.offsets, index, this.#top, this.#height);
    if (shift === 0) return;
    if (this.#scroller) this.#scroller.scrollTop += shift;
    else window.scrollBy(0, shift);
    this.measure();
  }

  /** Follows the list element; returns the clean-up. */
  attach(list: HTMLElement): () => void {
    this.#list = list;
    this.#scroller = scrollerOf(list);
    let frame = 0;
    const later = (): void => {
      if (frame) return;
      frame = requestAnimationFrame(() => {
        frame = 0;
        this.measure();
      });
    };
    const source: HTMLElement | Window = this.#scroller ?? window;
    source.addEventListener('scroll', later, { passive: true });
    window.addEventListener('resize', later);
    // Anything above the list growing or shrinking (the health panel, a folder field) moves it in the viewport.
    const resized = typeof ResizeObserver === 'function' ? new ResizeObserver(later) : null;
    resized?.observe(this.#scroller ?? document.documentElement);
    if (list.parentElement) resized?.observe(list.parentElement);
    this.measure();
    this.learnHeights();
    return () => {
      if (frame) cancelAnimationFrame(frame);
      source.removeEventListener('scroll', later);
      window.removeEventListener('resize', later);
      resized?.disconnect();
      this.#list = null;
      this.#scroller = null;
    };
  }
}
