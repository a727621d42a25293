// Which rows of a long list are worth putting in the page: those within the scrolled viewport and a margin around
// it. Laying out thousands of rows costs far more than deriving them, so the list keeps only this slice in the page
// and stands in for the rest with padding of their summed heights.

export interface RowSlice {
  /** The first row in the page and one past the last. */
  readonly start: number;
  readonly end: number;
  /** The heights of the rows left out above and below, in pixels. */
  readonly before: number;
  readonly after: number;
}

/** The running sum of the heights: entry i is the top of row i, the last entry the list's height. */
export function rowOffsets(heights: Iterable<number>): number[] {
  const offsets = [0];
  let total = 0;
  for (const height of heights) {
    total += height;
    offsets.push(total);
  }
  return offsets;
}

/** The first row whose bottom lies below `y` (the row count when none does). */
function rowAt(offsets: readonly number[], y: number): number {
  let low = 0;
  let high = offsets.length - 1;
  while (low < high) {
    const middle = (low + high) >> 1;
    if ((offsets[middle + 1] ?? Infinity) > y) high = middle;
    else low = middle + 1;
  }
  return low;
}

/**
 * The rows that meet the band from `top` to `top + height` (list coordinates, pixels), with `margin` pixels more
 * on both sides; always at least `least` rows when the list holds that many, so a page without layout still
 * shows a first screenful.
 */
export function rowSlice(
  offsets: readonly number[],
  top: number,
  height: number,
  margin: number,
  least: number,
): RowSlice {
  const count = offsets.length - 1;
  const total = offsets[count] ?? 0;
  let start = Math.min(rowAt(offsets, Math.max(0, top - margin)), count);
  let end = Math.min(count, rowAt(offsets, top + Math.max(0, height) + margin) + 1);
  if (end - start < least) {
    end = Math.min(count, start + least);
    start = Math.max(0, end - least);
  }
  return {
    start,
    end,
    before: offsets[start] ?? 0,
    after: total - (offsets[end] ?? total),
  };
}

/** The scroll offset change that brings row `index` fully into the band, or 0 when it already is. */
export function revealShift(
  offsets: readonly number[],
  index: number,
  top: number,
  height: number,
): number {
  const rowTop = offsets[index] ?? 0;
  const rowBottom = offsets[index + 1] ?? rowTop;
  if (rowTop < top) return rowTop - top;
  if (rowBottom > top + height) return rowBottom - (top + height);
  return 0;
}
