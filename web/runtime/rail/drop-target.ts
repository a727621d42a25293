import type { RailArea } from './rail-order';

// Where a lifted rail tool lands: the area under the pointer (with some slack left and right) and the first tool
// whose vertical middle is below the pointer. Pure geometry.

export interface AreaBox {
  readonly area: RailArea;
  readonly left: number;
  readonly right: number;
  readonly top: number;
  readonly bottom: number;
  /** The tools of the area in order, with their vertical middles; the lifted tool left out. */
  readonly tools: readonly { readonly id: string; readonly middle: number }[];
}

export const AREA_SLACK_PX = 12;
/** Movement before a press becomes a drag. */
export const LIFT_AFTER_PX = 8;
/** Where the copy of the lifted tool sits relative to the pointer. */
export const GHOST_OFFSET = Object.freeze({ x: -18, y: -20 });
/** A click this soon after a drag is the end of the drag, not a click. */
export const CLICK_AFTER_DRAG_MS = 350;

export interface DropTarget {
  readonly area: RailArea;
  /** The tool the lifted one goes before; null for the area's end. */
  readonly before: string | null;
}

export function dropTarget(areas: readonly AreaBox[], x: number, y: number): DropTarget | null {
  const box = areas.find(
    (area) =>
      x >= area.left - AREA_SLACK_PX &&
      x <= area.right + AREA_SLACK_PX &&
      y >= area.top &&
      y <= area.bottom,
  );
  if (!box) return null;
  const next = box.tools.find((tool) => tool.middle > y);
  return { area: box.area, before: next?.id ?? null };
}
