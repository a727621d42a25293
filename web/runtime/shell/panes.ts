// The resizable panes: their fixed size table and the arithmetic of choosing, dragging, snapping and clamping.
// Pure: the window width and the saved sizes are passed in. Sizes are CSS pixels; a maximum of at most 1 is a
// fraction of the window width.

export const PANE_KEYS = ['sidebar', 'terminal', 'tree', 'todoLane', 'todosNav', 'sheet'] as const;
export type PaneKey = (typeof PANE_KEYS)[number];

export interface PaneSpec {
  readonly default: number;
  readonly min: number;
  readonly max: number;
  /** Released below this, the pane collapses; null for panes that never collapse. */
  readonly snap: number | null;
}

export const PANES: Readonly<Record<PaneKey, PaneSpec>> = Object.freeze({
  sidebar: { default: 232, min: 180, max: 360, snap: 140 },
  terminal: { default: 460, min: 320, max: 0.7, snap: null },
  tree: { default: 280, min: 200, max: 420, snap: 140 },
  todoLane: { default: 320, min: 260, max: 0.5, snap: 200 },
  todosNav: { default: 240, min: 200, max: 360, snap: 140 },
  sheet: { default: 480, min: 380, max: 720, snap: null },
});

/** The calendar's narrowest width by plan view, next to the day lane. */
export const CALENDAR_MIN_WIDTH = Object.freeze({ week: 720, month: 672, day: 480 });

/** Stored as a fraction of the window width rather than in pixels. */
const FRACTION_PANES: ReadonlySet<PaneKey> = new Set(['terminal']);

/** A sidebar narrower than this counts as closed when a drag starts from it. */
export const CLOSED_SIDEBAR_PX = 53;

export interface SavedPane {
  readonly size: number;
  readonly collapsed?: true;
}

export type SavedPanes = Readonly<Partial<Record<PaneKey, SavedPane>>>;

export interface LiveDrag {
  readonly key: PaneKey;
  readonly px: number;
  /** The drag started from a collapsed pane (or a sidebar too narrow to count as open). */
  readonly from: boolean;
  readonly moved: boolean;
}

export type PaneRange = readonly [min: number, max: number];

export function isPaneKey(value: string): value is PaneKey {
  return (PANE_KEYS as readonly string[]).includes(value);
}

/** The stored `panes` preference as saved sizes; entries that cannot be read are left out. */
export function readSavedPanes(value: unknown): SavedPanes {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return {};
  const saved: Partial<Record<PaneKey, SavedPane>> = {};
  for (const [key, entry] of Object.entries(value)) {
    if (!isPaneKey(key) || typeof entry !== 'object' || entry === null) continue;
    const size: unknown = Reflect.get(entry, 'size');
    if (typeof size !== 'number' || !Number.isFinite(size) || size <= 0) continue;
    saved[key] = Reflect.get(entry, 'collapsed') === true ? { size, collapsed: true } : { size };
  }
  return saved;
}

/** What `saved` holds for a pixel size: a fraction of the width for fraction panes. */
export function storedSize(pane: PaneKey, px: number, width: number): number {
  return FRACTION_PANES.has(pane) ? px / width : px;
}

/** The saved size in pixels, or the table default. */
export function chosenSize(pane: PaneKey, saved: SavedPanes, width: number): number {
  const entry = saved[pane];
  if (!entry) return PANES[pane].default;
  return FRACTION_PANES.has(pane) ? Math.round(entry.size * width) : entry.size;
}

/** The size the layout should use, or null for hidden. */
export function wantSize(
  pane: PaneKey,
  saved: SavedPanes,
  live: LiveDrag | null,
  width: number,
): number | null {
  const limits = PANES[pane];
  if (live?.key === pane) {
    if (live.from && limits.snap !== null && live.px <= limits.snap) return null;
    return Math.max(limits.min, live.px);
  }
  if (saved[pane]?.collapsed) return null;
  return chosenSize(pane, saved, width);
}

/** A drag that did not start collapsed is below the snap: releasing now would collapse the pane. */
export function isSnapping(pane: PaneKey, live: LiveDrag | null): boolean {
  const snap = PANES[pane].snap;
  return live?.key === pane && !live.from && snap !== null && live.px < snap;
}

/** The range a released drag is clamped to: [minimum, maximum] with fraction maxima left open. */
export function dragRange(pane: PaneKey, override?: PaneRange): PaneRange {
  if (override) return override;
  const { min, max } = PANES[pane];
  return [min, max > 1 ? max : Number.POSITIVE_INFINITY];
}

/** The splitter's range: [minimum, the larger of the size and a pixel maximum, else the size]. */
export function splitterRange(pane: PaneKey, size: number, override?: PaneRange): PaneRange {
  if (override) return override;
  const { min, max } = PANES[pane];
  return [min, max > 1 ? Math.max(size, max) : size];
}

export const clamp = (value: number, [min, max]: PaneRange): number =>
  Math.min(max, Math.max(min, value));

export type DragOutcome =
  | { readonly kind: 'none' }
  | { readonly kind: 'collapse' }
  | { readonly kind: 'stay-collapsed' }
  | { readonly kind: 'set'; readonly size: number; readonly animate: boolean };

/** What releasing a drag does. */
export function dragOutcome(live: LiveDrag, override?: PaneRange): DragOutcome {
  if (!live.moved) return { kind: 'none' };
  const snap = PANES[live.key].snap;
  if (snap !== null && live.px < (live.from ? snap + 1 : snap)) {
    return live.from ? { kind: 'stay-collapsed' } : { kind: 'collapse' };
  }
  return { kind: 'set', size: clamp(live.px, dragRange(live.key, override)), animate: live.from };
}

/** How far one arrow press moves a splitter. */
export const KEY_STEP_PX = 16;
export const KEY_STEP_SHIFT_PX = 64;

export type SplitterEdge = 'start' | 'end';

/** The size a splitter key asks for, or null for keys the splitter leaves alone. */
export function keyedSize(
  key: string,
  shift: boolean,
  edge: SplitterEdge,
  size: number,
  range: PaneRange,
): number | null {
  const step = shift ? KEY_STEP_SHIFT_PX : KEY_STEP_PX;
  // Moving towards the edge the splitter sits at grows the pane.
  const grow = edge === 'end' ? 'ArrowRight' : 'ArrowLeft';
  const shrink = edge === 'end' ? 'ArrowLeft' : 'ArrowRight';
  let wanted: number;
  if (key === grow) wanted = size + step;
  else if (key === shrink) wanted = size - step;
  else if (key === 'Home') wanted = range[0];
  else if (key === 'End') wanted = range[1];
  else return null;
  return clamp(wanted, range);
}
