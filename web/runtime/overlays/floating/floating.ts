// Where a floating panel (menu, picker) goes: below its anchor when it fits, else above, else on the side with
// more room with a reduced height; never closer than 8 px to the viewport's edges.

export interface Rect {
  readonly left: number;
  readonly top: number;
  readonly bottom: number;
}

export interface Point {
  readonly x: number;
  readonly y: number;
}

export interface FloatingInput {
  /** The anchor's rectangle; without it the point is used. */
  readonly anchor?: Rect | null;
  readonly point?: Point;
  readonly width: number;
  /** The content's full height (before any maximum). */
  readonly height: number;
  readonly viewport: { readonly width: number; readonly height: number };
}

export interface FloatingPosition {
  readonly x: number;
  readonly y: number;
  readonly maxHeight: number;
}

export const EDGE = 8;
export const GAP = 4;

/** Clamps to [low, high]; when the range is empty the low end wins (the panel starts at the edge). */
const clamp = (value: number, low: number, high: number): number =>
  Math.max(low, Math.min(value, high));

export function floatingPosition(input: FloatingInput): FloatingPosition {
  const { anchor, width, height, viewport } = input;
  const point = input.point ?? { x: 0, y: 0 };
  const x = clamp(anchor ? anchor.left : point.x, EDGE, viewport.width - width - EDGE);
  if (!anchor) {
    return {
      x,
      y: clamp(point.y, EDGE, viewport.height - height - EDGE),
      maxHeight: viewport.height - 2 * EDGE,
    };
  }
  const top = clamp(anchor.top, EDGE, viewport.height - EDGE);
  const bottom = clamp(anchor.bottom, EDGE, viewport.height - EDGE);
  const below = Math.max(0, viewport.height - EDGE - bottom - GAP);
  const above = Math.max(0, top - GAP - EDGE);
  if (height <= below) return { x, y: bottom + GAP, maxHeight: below };
  if (height <= above) return { x, y: top - GAP - height, maxHeight: above };
  if (above > below) return { x, y: EDGE, maxHeight: above };
  return { x, y: Math.min(bottom + GAP, viewport.height - EDGE), maxHeight: below };
}
