import {
  chosenSize,
  CLOSED_SIDEBAR_PX,
  dragOutcome,
  isSnapping,
  PANES,
  readSavedPanes,
  splitterRange,
  storedSize,
  wantSize,
  type LiveDrag,
  type PaneKey,
  type PaneRange,
  type SavedPane,
  type SavedPanes,
} from './panes';

// The pane sizes of the document: what the user chose (stored as the preference `panes`), the drag in progress,
// and the overrides pages may set. Sizes the user is dragging or typing are written 300 ms after the last change;
// collapsing, expanding, resetting and released drags are written at once.

export const PERSIST_DELAY_MS = 300;
export const ANIMATION_MS = 220;

export interface Timers {
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

const browserTimers: Timers = {
  setTimeout: (run, ms) => setTimeout(run, ms),
  clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

export interface PaneStoreOptions {
  /** The window width now, in CSS pixels. */
  readonly width: () => number;
  /** The stored `panes` preference. */
  readonly read: () => unknown;
  /** Stores the `panes` preference; failures are ignored. */
  readonly write: (value: SavedPanes) => Promise<void> | void;
  readonly timers?: Timers;
}

export class PaneStore {
  saved = $state.raw<SavedPanes>({});
  live = $state.raw<LiveDrag | null>(null);
  /** Per-pane size overrides: the size a page shows when what is beside the pane limits it. */
  eff = $state.raw<Partial<Record<PaneKey, number>>>({});
  /** Per-pane [minimum, maximum] overrides, set by the page that limits the pane. */
  range = $state.raw<Partial<Record<PaneKey, PaneRange>>>({});
  /** Which of the day lane and the todos navigation is on screen. */
  inner = $state<'todoLane' | 'todosNav' | null>(null);
  /** The pane last touched. */
  last = $state<PaneKey | null>(null);
  /** True for a moment after an animated change. */
  anim = $state(false);

  readonly #options: PaneStoreOptions;
  readonly #timers: Timers;
  #persistTimer: unknown = null;
  #animTimer: unknown = null;
  #collapseInstead: Partial<Record<PaneKey, () => void>> = {};

  constructor(options: PaneStoreOptions) {
    this.#options = options;
    this.#timers = options.timers ?? browserTimers;
    this.load();
  }

  /** Reads the stored sizes; an unreadable value counts as none. */
  load(): void {
    let stored: unknown;
    try {
      stored = this.#options.read();
    } catch {
      stored = undefined;
    }
    this.saved = readSavedPanes(stored);
  }

  /** Makes collapsing the pane run `instead` and leave the pane as it is (the sidebar closes rather than shrink). */
  interceptCollapse(pane: PaneKey, instead: () => void): () => void {
    this.#collapseInstead = { ...this.#collapseInstead, [pane]: instead };
    return () => {
      if (this.#collapseInstead[pane] !== instead) return;
      const { [pane]: _removed, ...rest } = this.#collapseInstead;
      this.#collapseInstead = rest;
    };
  }

  /**
   * A page that limits a pane by what it shows beside it tells the splitter the size on screen and the range
   * it allows, so a drag starts from what the user sees and the keys stop where the page stops the pane.
   */
  confine(pane: PaneKey, size: number, range: PaneRange): void {
    if (this.eff[pane] !== size) this.eff = { ...this.eff, [pane]: size };
    const current = this.range[pane];
    if (current?.[0] !== range[0] || current[1] !== range[1]) {
      this.range = { ...this.range, [pane]: range };
    }
  }

  /** The page no longer limits the pane. */
  release(pane: PaneKey): void {
    if (pane in this.eff) {
      const { [pane]: _size, ...rest } = this.eff;
      this.eff = rest;
    }
    if (pane in this.range) {
      const { [pane]: _range, ...rest } = this.range;
      this.range = rest;
    }
  }

  size(pane: PaneKey): number {
    return this.eff[pane] ?? this.chosen(pane);
  }

  collapsed(pane: PaneKey): boolean {
    return this.saved[pane]?.collapsed === true;
  }

  chosen(pane: PaneKey, width: number = this.#options.width()): number {
    return chosenSize(pane, this.saved, width);
  }

  want(pane: PaneKey, width: number = this.#options.width()): number | null {
    return wantSize(pane, this.saved, this.live, width);
  }

  snapping(pane: PaneKey): boolean {
    return isSnapping(pane, this.live);
  }

  /** The splitter's range for the pane at its current size. */
  rangeOf(pane: PaneKey): PaneRange {
    return splitterRange(pane, this.size(pane), this.range[pane]);
  }

  set(pane: PaneKey, px: number, immediate = false): void {
    const size = storedSize(pane, Math.round(px), this.#options.width());
    this.#put(pane, { size });
    this.last = pane;
    this.#persist(immediate);
  }

  setCollapsed(pane: PaneKey, collapsed: boolean): void {
    const instead = this.#collapseInstead[pane];
    if (collapsed && instead) {
      instead();
      return;
    }
    this.#animate();
    const size =
      this.saved[pane]?.size ?? storedSize(pane, PANES[pane].default, this.#options.width());
    this.#put(pane, collapsed ? { size, collapsed: true } : { size });
    this.last = pane;
    this.#persist(true);
  }

  reset(pane: PaneKey): void {
    this.#animate();
    const { [pane]: _removed, ...rest } = this.saved;
    this.saved = rest;
    this.last = pane;
    this.#persist(true);
  }

  begin(pane: PaneKey, px: number): void {
    const from = this.collapsed(pane) || (pane === 'sidebar' && px < CLOSED_SIDEBAR_PX);
    this.live = { key: pane, px, from, moved: false };
    this.last = pane;
  }

  drag(pane: PaneKey, px: number): void {
    if (this.live?.key !== pane) return;
    this.live = { ...this.live, px, moved: true };
  }

  end(): void {
    const live = this.live;
    if (!live) return;
    this.live = null;
    const outcome = dragOutcome(live, this.range[live.key]);
    switch (outcome.kind) {
      case 'collapse':
        this.setCollapsed(live.key, true);
        return;
      case 'set':
        if (outcome.animate) this.#animate();
        this.set(live.key, outcome.size, true);
        return;
      default:
        return;
    }
  }

  /** Writes the sizes now when they differ from the stored preference (the workspace flush). */
  async storeIfChanged(): Promise<void> {
    this.#cancelPersist();
    let stored: unknown;
    try {
      stored = this.#options.read();
    } catch {
      stored = undefined;
    }
    if (JSON.stringify(readSavedPanes(stored)) === JSON.stringify(this.saved)) return;
    await this.#write();
  }

  /** Stops the timers; a pending delayed write is dropped. */
  dispose(): void {
    this.#cancelPersist();
    if (this.#animTimer !== null) this.#timers.clearTimeout(this.#animTimer);
    this.#animTimer = null;
    this.anim = false;
  }

  #put(pane: PaneKey, entry: SavedPane): void {
    this.saved = { ...this.saved, [pane]: entry };
  }

  #animate(): void {
    this.anim = true;
    if (this.#animTimer !== null) this.#timers.clearTimeout(this.#animTimer);
    this.#animTimer = this.#timers.setTimeout(() => {
      this.#animTimer = null;
      this.anim = false;
    }, ANIMATION_MS);
  }

  #persist(immediate: boolean): void {
    this.#cancelPersist();
    if (immediate) {
      void this.#write();
      return;
    }
    this.#persistTimer = this.#timers.setTimeout(() => {
      this.#persistTimer = null;
      void this.#write();
    }, PERSIST_DELAY_MS);
  }

  #cancelPersist(): void {
    if (this.#persistTimer === null) return;
    this.#timers.clearTimeout(this.#persistTimer);
    this.#persistTimer = null;
  }

  async #write(): Promise<void> {
    try {
      await this.#options.write(structuredClone(this.saved));
    } catch {
      // Sizes are a convenience: the layout keeps working from memory.
    }
  }
}
