import { untrack } from 'svelte';
import {
  centreShift,
  meanHeights,
  readHeight,
  withReadings,
  type RowHeights,
  type RowReading,
  revealShift,
  rowOffsets,
  rowSlice,
  withKeptRow,
  type RowSlice,
  type ShownRows,
} from './row-window';

// The part of a list element that its scrolling ancestor shows, followed as the user scrolls or the panes
// resize, and the slice of rows to put in the page for it. Row heights are read from rows in the page: one per
// kind where every row of a kind is as high as the others, else each row on its own, with the mean of those read
// standing in for rows never shown. The row holding the focus stays in the page when the list is scrolled away
// from it, so the focus is not lost with it.

export interface WindowRow {
  readonly kind: string;
  /** Tells the row apart from every other; its element carries it in the key attribute. */
  readonly key: string;
}

export interface ListWindowOptions {
  /** The height assumed for a row of each kind until one is measured; the first kind is the fallback. */
  readonly heights: Readonly<Record<string, number>>;
  /** The data attribute, as a `dataset` name, carrying a row's key on its element (`key` unless told). */
  readonly keyAttribute?: string;
  /** Rows of a kind differ in height (wrapping text, optional lines): measure every row shown. */
  readonly perRow?: boolean;
  /** Rows put in the page at least once the list is laid out (30 unless told). */
  readonly least?: number;
  /** Pixels of rows kept in the page beyond the viewport on each side (400 unless told). */
  readonly margin?: number;
}

/** Rows kept in the page beyond the viewport, in pixels on each side. */
const MARGIN = 400;
/** A first screenful while nothing is laid out yet. */
const LEAST_ROWS = 30;

const NOTHING_MEASURED: RowHeights = new Map();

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
  #heights = $state.raw<Readonly<Record<string, number>>>({});
  /** Heights read from rows shown, by kind and key; only when rows are measured one by one. */
  #measured = $state.raw<RowHeights>(NOTHING_MEASURED);
  #focused = $state<string | null>(null);
  #list: HTMLElement | null = null;
  #scroller: HTMLElement | null = null;

  readonly #rows: () => readonly WindowRow[];
  readonly #options: ListWindowOptions;
  readonly #keyAttribute: string;
  /** The height of a row of a kind not named in the options. */
  readonly #fallback: number;
  /** Matches a row's element, and the rows that are the list's own children. */
  readonly #rowSelector: string;
  readonly #selector: string;
  readonly offsets = $derived.by(() => {
    const measured = this.#measured;
    const assumed = this.#heights;
    return rowOffsets(
      this.#rows().map(
        (row) => readHeight(measured, row.kind, row.key) ?? this.#assumed(assumed, row.kind),
      ),
    );
  });
  readonly slice: RowSlice = $derived.by(() =>
    rowSlice(
      this.offsets,
      this.#top,
      this.#height,
      this.#options.margin ?? MARGIN,
      this.#height > 0 ? (this.#options.least ?? LEAST_ROWS) : LEAST_ROWS,
    ),
  );
  /** The rows to put in the page: the slice, and the focused row wherever it is. */
  readonly shown: ShownRows = $derived.by(() => {
    const focused = this.#focused;
    const kept = focused === null ? null : this.#rows().findIndex((row) => row.key === focused);
    return withKeptRow(this.offsets, this.slice, kept);
  });

  /** `rows` gives the list's rows in order. */
  constructor(rows: () => readonly WindowRow[], options: ListWindowOptions) {
    this.#rows = rows;
    this.#options = options;
    this.#heights = options.heights;
    this.#keyAttribute = options.keyAttribute ?? 'key';
    this.#fallback = Object.values(options.heights)[0] ?? 40;
    const attribute = this.#keyAttribute.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
    this.#rowSelector = `[data-${attribute}]`;
    this.#selector = `:scope > ${this.#rowSelector}`;
  }

  #keyOf(element: Element | null | undefined): string | null {
    const row = element?.closest<HTMLElement>(this.#rowSelector);
    return row?.dataset[this.#keyAttribute] ?? null;
  }

  /** The list's `focusin`: remembers the row the focus went to. */
  focusIn(event: FocusEvent): void {
    this.#focused = this.#keyOf(event.target as Element | null);
  }

  /** The list's `focusout`: forgets the row once the focus went somewhere else (not nowhere). */
  focusOut(event: FocusEvent): void {
    const next = event.relatedTarget;
    if (next instanceof Node && this.#list?.contains(next)) return;
    if (next !== null) this.#focused = null;
  }

  /** Keeps the row in the page as the focused one is kept, wherever the list is scrolled. */
  keep(key: string | null): void {
    this.#focused = key;
  }

  #assumed(heights: Readonly<Record<string, number>>, kind: string): number {
    return heights[kind] ?? this.#options.heights[kind] ?? this.#fallback;
  }

  #heightOf(kind: string): number {
    return this.#assumed(this.#heights, kind);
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

  /** Takes the row heights from rows in the page when they differ from those assumed. */
  learnHeights(): void {
    if (this.#options.perRow) this.#learnEachRow();
    else this.#learnPerKind();
  }

  #learnPerKind(): void {
    const list = this.#list;
    if (!list) return;
    let next: Record<string, number> | null = null;
    for (const kind of Object.keys(this.#options.heights)) {
      const row = list.querySelector<HTMLElement>(`:scope > [data-kind="${kind}"]`);
      const height = row?.getBoundingClientRect().height ?? 0;
      if (height > 0 && Math.abs(height - this.#heightOf(kind)) > 0.5)
        next = { ...(next ?? this.#heights), [kind]: height };
    }
    if (next) this.#heights = next;
  }

  #learnEachRow(): void {
    const list = this.#list;
    if (!list) return;
    const kinds: Record<string, string> = {};
    for (const row of this.#rows()) kinds[row.key] = row.kind;
    const readings: RowReading[] = [];
    for (const element of list.querySelectorAll<HTMLElement>(this.#selector)) {
      const key = element.dataset[this.#keyAttribute] ?? '';
      const kind = kinds[key];
      if (kind !== undefined)
        readings.push({ kind, key, height: element.getBoundingClientRect().height });
    }
    const measured = withReadings(this.#measured, readings);
    if (!measured) return;
    this.#measured = measured;
    let next: Record<string, number> | null = null;
    for (const [kind, mean] of Object.entries(meanHeights(measured)))
      if (Math.abs(mean - this.#heightOf(kind)) > 1)
        next = { ...(next ?? this.#heights), [kind]: mean };
    if (next) this.#heights = next;
  }

  /** Scrolls so that row `index` is fully shown, or its middle in the middle; the slice follows at once. */
  reveal(index: number, centre = false): void {
    this.measure();
    const shift = centre
      ? centreShift(this.offsets, index, this.#top, this.#height)
      : revealShift(this.offsets, index, this.#top, this.#height);
    if (Math.abs(shift) < 0.5) return;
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
        if (this.#options.perRow) this.learnHeights();
      });
    };
    const source: HTMLElement | Window = this.#scroller ?? window;
    source.addEventListener('scroll', later, { passive: true });
    window.addEventListener('resize', later);
    // Anything above the list growing or shrinking (the health panel, a folder field) moves it in the viewport.
    const resized = typeof ResizeObserver === 'function' ? new ResizeObserver(later) : null;
    resized?.observe(this.#scroller ?? document.documentElement);
    if (list.parentElement) resized?.observe(list.parentElement);
    // Rows measured one by one may grow in place (a wrapping line, an editor opening).
    if (this.#options.perRow) resized?.observe(list);
    // Read now, but not followed: the effect that attaches the list would otherwise attach it again on every
    // change of the rows or their heights.
    untrack(() => {
      this.measure();
      this.learnHeights();
    });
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
