import { clockText } from '../format/clock-text';

// The player's arithmetic: one continuous timeline over the recording's playable segments, where each position
// falls in one piece, and the speeds, skips and marker places around it.

export const SPEEDS = [1, 1.25, 1.5, 2] as const;
export const SKIP_MS = 15_000;
/** The slider's arrow step, and with Shift. */
export const SEEK_STEP_MS = 1000;
export const SEEK_STEP_LONG_MS = 5000;
/** Markers keep this far inside either end of the timeline. */
export const MARKER_INSET_PX = 4;
/** A press that moves further than this is a drag. */
export const DRAG_PX = 4;

export interface Piece {
  readonly url: string;
  readonly ms: number;
  /** Where the piece starts in the whole recording. */
  readonly from: number;
  readonly blob: Blob;
  readonly n: number;
}

export interface SegmentEntry {
  readonly n: number;
  readonly ms?: number;
  /** The container type the segment was recorded in. */
  readonly mime?: string;
}

export interface PlayableSegment {
  readonly url: string;
  readonly blob: Blob;
}

/**
 * The pieces of every segment number from 0 to the highest known, in order, each starting where the earlier
 * ones end; segments without audio are left out. The total is their sum, or the recording's own duration when
 * the timeline gives none.
 */
export function buildPieces(
  timeline: readonly SegmentEntry[],
  audio: ReadonlyMap<number, PlayableSegment>,
  facetMs: number,
): { pieces: Piece[]; total: number } {
  const highest = Math.max(-1, ...timeline.map((entry) => entry.n), ...audio.keys());
  const pieces: Piece[] = [];
  let from = 0;
  for (let n = 0; n <= highest; n += 1) {
    const playable = audio.get(n);
    if (!playable) continue;
    const entry = timeline.find((each) => each.n === n);
    const ms = typeof entry?.ms === 'number' && entry.ms > 0 ? entry.ms : 0;
    pieces.push({ url: playable.url, blob: playable.blob, ms, from, n });
    from += ms;
  }
  return { pieces, total: from > 0 ? from : Math.max(0, facetMs) };
}

/** Each segment's blob with an object URL made for it. */
export function withUrls(
  blobs: ReadonlyMap<number, Blob>,
  objectUrl: (blob: Blob) => string,
): Map<number, PlayableSegment> {
  return new Map([...blobs].map(([n, blob]) => [n, { blob, url: objectUrl(blob) }]));
}

const clamp = (value: number, low: number, high: number): number =>
  Math.min(high, Math.max(low, value));

/** The piece a position falls in (the last starting at or before it) and the position inside it. */
export function locate(
  pieces: readonly Piece[],
  total: number,
  ms: number,
): { index: number; offset: number; pos: number } {
  const pos = clamp(Number.isFinite(ms) ? ms : 0, 0, total);
  let index = 0;
  pieces.forEach((piece, at) => {
    if (piece.from <= pos) index = at;
  });
  const piece = pieces[index];
  if (!piece) return { index: 0, offset: 0, pos };
  // A piece without a known length can play to its end; its offset is not capped.
  const offset =
    piece.ms > 0 ? clamp(pos - piece.from, 0, piece.ms) : Math.max(0, pos - piece.from);
  return { index, offset, pos };
}

/** The whole recording's position while a piece plays at `seconds` into it. */
export function positionIn(piece: Piece | undefined, seconds: number, total: number): number {
  if (!piece || !Number.isFinite(seconds)) return 0;
  return Math.min(total, piece.from + Math.max(0, seconds) * 1000);
}

/** The next or previous speed, wrapping around; an unknown speed steps from 1×. */
export function cycleSpeed(rate: number, step: 1 | -1): number {
  const at = SPEEDS.indexOf(rate as (typeof SPEEDS)[number]);
  const from = at < 0 ? 0 : at;
  return SPEEDS[(from + step + SPEEDS.length) % SPEEDS.length]!;
}

/** "1×", "1,25×": a decimal comma and a multiplication sign. */
export const speedText = (rate: number): string => `${String(rate).replace('.', ',')}×`;

/** What the slider reads to assistive technology. */
export const positionText = (pos: number, total: number): string =>
  `${clockText(pos)} of ${clockText(total)}`;

/** The times of the ruler: 0, 25, 50, 75 and 100 % of the total. */
export const rulerTimes = (total: number): number[] =>
  [0, 0.25, 0.5, 0.75, 1].map((share) => Math.round(total * share));

/** Where a moment sits on a timeline of `width` pixels, kept 4 pixels inside either end. */
export function markerOffset(ms: number, total: number, width: number): number {
  if (!(total > 0) || width <= 2 * MARKER_INSET_PX) return width / 2;
  return clamp((ms / total) * width, MARKER_INSET_PX, width - MARKER_INSET_PX);
}

/** The moment under a pointer at `x` pixels from the timeline's start. */
export function momentAt(x: number, width: number, total: number): number {
  if (!(width > 0) || !(total > 0)) return 0;
  return Math.round(clamp(x / width, 0, 1) * total);
}

export interface TimelineFacet {
  readonly segments?: readonly {
    readonly n?: unknown;
    readonly sha256?: unknown;
    readonly ms?: unknown;
  }[];
  readonly marks?: readonly unknown[];
}

/** What changes when the recording's audio changes: each segment's number, digest and length, and the marks. */
export function timelineSignature(audio: TimelineFacet): string {
  const segments = (audio.segments ?? []).map(
    (segment) => `${String(segment.n)}:${String(segment.sha256)}:${String(segment.ms)}`,
  );
  return `${segments.join(',')}|${String(audio.marks?.length ?? 0)}`;
}
