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

/** The top and bottom of row `index` in list coordinates. */
function rowEdges(offsets: readonly number[], index: number): [number, number] {
  const rowTop = offsets[index] ?? 0;
  return [rowTop, offsets[index + 1] ?? rowTop];
}

/** The scroll offset change that brings row `index` fully into the band, or 0 when it already is. */
export function revealShift(
  offsets: readonly number[],
  index: number,
  top: number,
  height: number,
): number {
  const [rowTop, rowBottom] = rowEdges(offsets, index);
  if (rowTop < top) return rowTop - top;
  if (rowBottom > top + height) return rowBottom - (top + height);
  return 0;
}

/** The scroll offset change that puts the middle of row `index` in the middle of the band. */
export function centreShift(
  offsets: readonly number[],
  index: number,
  top: number,
  height: number,
): number {
  const [rowTop, rowBottom] = rowEdges(offsets, index);
  return (rowTop + rowBottom) / 2 - (top + height / 2);
}

export interface ShownRows {
  /** The indexes of the rows in the page, in order. */
  readonly indexes: readonly number[];
  readonly before: number;
  readonly after: number;
  /** Pixels left out between the kept row and the slice, put above the row that follows the gap. */
  readonly gap: number;
  /** The index of the row that follows the gap, or -1 when there is none. */
  readonly gapBefore: number;
}

/**
 * The slice plus one row kept in the page outside it (the row holding the focus, which would otherwise be lost
 * when the user scrolls away from it), with the gap between them.
 */
export function withKeptRow(
  offsets: readonly number[],
  slice: RowSlice,
  kept: number | null,
): ShownRows {
  const range = Array.from({ length: slice.end - slice.start }, (_, at) => slice.start + at);
  const count = offsets.length - 1;
  const total = offsets[count] ?? 0;
  const top = (index: number): number => offsets[index] ?? total;
  if (kept === null || kept < 0 || kept >= count || (kept >= slice.start && kept < slice.end))
    return { indexes: range, before: slice.before, after: slice.after, gap: 0, gapBefore: -1 };
  if (kept < slice.start)
    return {
      indexes: [kept, ...range],
      before: top(kept),
      after: slice.after,
      gap: top(slice.start) - top(kept + 1),
      gapBefore: range.length > 0 ? slice.start : -1,
    };
  return {
    indexes: [...range, kept],
    before: slice.before,
    after: total - top(kept + 1),
    gap: top(kept) - top(slice.end),
    gapBefore: kept,
  };
}

/** A height read from a row in the page, by the row's kind and key. */
export interface RowReading {
  readonly kind: string;
  readonly key: string;
  readonly height: number;
}

/** The last height read for each row by its key, with the kind it had then (a row changing kind changes height). */
export type RowHeights = ReadonlyMap<string, { readonly kind: string; readonly height: number }>;

/** The height read for a row of this kind, if any. */
export function readHeight(known: RowHeights, kind: string, key: string): number | undefined {
  const found = known.get(key);
  return found?.kind === kind ? found.height : undefined;
}

/**
 * The known heights with new readings taken in, or null when none differs by more than half a pixel (so an
 * unchanged list does not lay its rows out again).
 */
export function withReadings(known: RowHeights, readings: Iterable<RowReading>): RowHeights | null {
  let next: Map<string, { kind: string; height: number }> | null = null;
  for (const { kind, key, height } of readings) {
    if (height <= 0) continue;
    const before = readHeight(known, kind, key);
    if (before !== undefined && Math.abs(before - height) <= 0.5) continue;
    next ??= new Map(known);
    next.set(key, { kind, height });
  }
  return next;
}

/** The mean height read for each kind: what rows of that kind never shown are assumed to be. */
export function meanHeights(known: RowHeights): Record<string, number> {
  const sums: Record<string, { total: number; count: number }> = {};
  for (const { kind, height } of known.values()) {
    const sum = (sums[kind] ??= { total: 0, count: 0 });
    sum.total += height;
    sum.count += 1;
  }
  return Object.fromEntries(
    Object.entries(sums).map(([kind, sum]) => [kind, sum.total / sum.count]),
  );
}
