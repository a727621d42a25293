// While something is dragged near the top or bottom edge of the grid's scroll area, the area scrolls a little with
// every pointer move, so a drop can reach hours that are out of sight.

export const AUTO_SCROLL_EDGE = 36;
export const AUTO_SCROLL_STEP = 12;

/** Pixels to scroll for a pointer at `y` over an area from `top` to `bottom`: up, down or not at all. */
export function autoScrollStep(y: number, top: number, bottom: number): number {
  if (y < top || y > bottom) return 0;
  if (y < top + AUTO_SCROLL_EDGE) return -AUTO_SCROLL_STEP;
  if (y > bottom - AUTO_SCROLL_EDGE) return AUTO_SCROLL_STEP;
  return 0;
}
