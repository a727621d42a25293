// Where the reading surface and the scroll-keyed panes stood on each history entry, so that going back (or
// forward) to an entry shows it where it was left. New entries start where the page puts them; a navigation that
// asked to keep the scroll position (a query change of the same page) is left alone.

export interface ScrollOffsets {
  /** The reading surface's offset. */
  readonly main: number;
  /** Offsets of the elements marked with a scroll key, by key. */
  readonly keyed: Readonly<Record<string, number>>;
}

/** How many entries are remembered; the oldest go first. */
export const REMEMBERED_ENTRIES = 50;

export class ScrollMemory {
  readonly #saved = new Map<string, ScrollOffsets>();
  #current: string | null = null;

  /** Records where the entry being left stood; call before the new page replaces it. */
  leave(offsets: ScrollOffsets): void {
    if (this.#current === null) return;
    this.#saved.delete(this.#current);
    this.#saved.set(this.#current, offsets);
    while (this.#saved.size > REMEMBERED_ENTRIES) {
      const oldest = this.#saved.keys().next().value;
      if (oldest === undefined) break;
      this.#saved.delete(oldest);
    }
  }

  /** Enters an entry; answers where it stood when it was last left, if it ever was. */
  arrive(index: number, hash: string): ScrollOffsets | undefined {
    this.#current = `${index} ${hash}`;
    return this.#saved.get(this.#current);
  }
}

/** The offsets of a surface and of the scroll-keyed elements inside a frame. */
export function readOffsets(main: HTMLElement, frame: ParentNode): ScrollOffsets {
  const keyed: Record<string, number> = {};
  for (const element of frame.querySelectorAll<HTMLElement>('[data-scroll-key]')) {
    const key = element.dataset['scrollKey'];
    if (key && element.scrollTop > 0) keyed[key] = element.scrollTop;
  }
  return { main: main.scrollTop, keyed };
}

/**
 * Puts the surface and the keyed elements back where they stood. Pages load and paint a little later than the
 * address changes, so each frame tries again until every offset could be reached or `frames` have passed;
 * `stillWanted` turning false (another navigation) stops it. Returns the function that stops it early.
 */
export function restoreOffsets(
  main: HTMLElement,
  frame: ParentNode,
  offsets: ScrollOffsets,
  schedule: (run: () => void) => () => void,
  stillWanted: () => boolean,
  frames = 60,
): () => void {
  let left = frames;
  let cancel: () => void = () => undefined;
  const attempt = (): void => {
    if (!stillWanted()) return;
    let reached = reach(main, offsets.main);
    for (const [key, top] of Object.entries(offsets.keyed)) {
      const element = frame.querySelector<HTMLElement>(`[data-scroll-key="${CSS.escape(key)}"]`);
      reached = (element ? reach(element, top) : false) && reached;
    }
    left -= 1;
    if (!reached && left > 0) cancel = schedule(attempt);
  };
  attempt();
  return () => cancel();
}

/** Scrolls as far towards `top` as the content allows; true once it is there. */
function reach(element: HTMLElement, top: number): boolean {
  if (element.scrollTop !== top) element.scrollTop = top;
  return Math.abs(element.scrollTop - top) < 1;
}
