import { instantOf, zonedDateTime } from '../../records/index';

// Real time between two wall-clock readings of the workspace zone. Moments are stored as wall-clock text, so across
// a change of clocks the difference of the texts is off by the hour that was skipped or repeated; "late" and "too
// old to announce" are about time that really passed.

const HOUR_MS = 3_600_000;

/** The zone's offset from UTC at an instant, in milliseconds. */
function offsetAt(instant: number): number {
  return (instantOf(zonedDateTime(instant)) ?? instant) - Math.floor(instant / 1000) * 1000;
}

/**
 * The instant a wall-clock reading names. A reading the clocks skipped names the instant they jumped (nothing could
 * happen inside the gap); a reading that occurred twice names its first occurrence.
 */
export function zoneInstant(wall: string): number | null {
  const naive = instantOf(wall);
  if (naive === null) return null;
  // The offset a few hours either side is the one before or after any change near this reading.
  const before = naive - offsetAt(naive - 3 * HOUR_MS);
  const after = naive - offsetAt(naive + 3 * HOUR_MS);
  const reads = (instant: number): number => instantOf(zonedDateTime(instant)) ?? Number.NaN;
  const first = Math.min(before, after);
  if (reads(first) === naive) return first;
  const second = Math.max(before, after);
  if (reads(second) === naive) return second;
  // Skipped: the instant of the jump lies between the two readings; find it to the second.
  let low = first;
  let high = second;
  while (high - low > 1000) {
    const middle = low + Math.floor((high - low) / 2000) * 1000;
    if (reads(middle) < naive) low = middle;
    else high = middle;
  }
  return high;
}

/** Milliseconds from `from` to `to`, both wall-clock readings; null when either is not one. */
export function elapsedMs(from: string, to: string): number | null {
  const start = zoneInstant(from);
  const end = zoneInstant(to);
  return start === null || end === null ? null : end - start;
}
