// The one stack that decides which overlay Escape closes first: the entry with the highest rank, and among equal
// ranks the one opened last.

export const LAYER_RANKS = {
  banner: 0,
  sheet: 10,
  lifted: 20,
  palette: 30,
  dialog: 40,
  picker: 50,
  menu: 60,
  tooltip: 70,
} as const;

export type LayerKind = keyof typeof LAYER_RANKS;

export interface LayerEntry {
  /** "l1", "l2", … in creation order. */
  readonly id: string;
  readonly close: () => void;
  readonly rank: number;
}

export class LayerStack {
  #entries: LayerEntry[] = [];
  #serial = 0;
  readonly #changed: () => void;

  constructor(changed: () => void = () => {}) {
    this.#changed = changed;
  }

  get entries(): readonly LayerEntry[] {
    return this.#entries;
  }

  get size(): number {
    return this.#entries.length;
  }

  /** Adds an entry; returns the function that removes it (harmless to call twice). */
  push(close: () => void, rank: number): () => void {
    this.#serial += 1;
    const entry: LayerEntry = { id: `l${this.#serial}`, close, rank };
    this.#entries = [...this.#entries, entry];
    this.#changed();
    return () => this.#remove(entry);
  }

  /** The entry Escape would close, or undefined. */
  top(): LayerEntry | undefined {
    let best: LayerEntry | undefined;
    for (const entry of this.#entries) if (!best || entry.rank >= best.rank) best = entry;
    return best;
  }

  /** Closes the top entry; false when the stack is empty. */
  closeTop(): boolean {
    const entry = this.top();
    if (!entry) return false;
    // The entry leaves before its close runs, so a close that fails or forgets to release cannot block Escape.
    this.#remove(entry);
    entry.close();
    return true;
  }

  has(rank: number): boolean {
    return this.#entries.some((entry) => entry.rank === rank);
  }

  #remove(entry: LayerEntry): void {
    const at = this.#entries.indexOf(entry);
    if (at < 0) return;
    this.#entries = this.#entries.filter((other) => other !== entry);
    this.#changed();
  }
}

/**
 * One kind of overlay's place on the stack: at most one entry. Opening again first removes the previous entry;
 * releasing removes it.
 */
export class LayerHandle {
  #release: (() => void) | null = null;

  constructor(
    private readonly stack: LayerStack,
    private readonly rank: number,
  ) {}

  get isOpen(): boolean {
    return this.#release !== null;
  }

  open(close: () => void): void {
    this.release();
    const release = this.stack.push(() => {
      this.#release = null;
      close();
    }, this.rank);
    this.#release = release;
  }

  release(): void {
    const release = this.#release;
    this.#release = null;
    release?.();
  }
}
