import type { TimelineEntry } from '../../records/index';
import { minuteOfDay } from './texts';

// Timed entries of one day column side by side: overlapping entries form a cluster, and each entry of a cluster
// takes the first lane that is free at its start.

export const SHORTEST_BLOCK = 15;

export interface PlacedEntry {
  readonly entry: TimelineEntry;
  /** Minutes of the day. */
  readonly start: number;
  /** The drawn end: at least 15 minutes after the start. */
  readonly end: number;
  readonly lane: number;
  readonly lanes: number;
}

interface Span {
  readonly entry: TimelineEntry;
  readonly start: number;
  readonly end: number;
}

export function layoutDay(entries: readonly TimelineEntry[]): PlacedEntry[] {
  const spans: Span[] = [];
  for (const entry of entries) {
    if (entry.allDay || entry.start === undefined) continue;
    const start = minuteOfDay(entry.start);
    const end = Math.max(
      start + SHORTEST_BLOCK,
      entry.end === undefined ? 0 : minuteOfDay(entry.end),
    );
    spans.push({ entry, start, end });
  }
  spans.sort((a, b) => a.start - b.start || b.end - a.end);

  const placed: PlacedEntry[] = [];
  let cluster: Span[] = [];
  let clusterEnd = -Infinity;
  const flush = (): void => {
    const laneEnds: number[] = [];
    const lanesOf: number[] = [];
    for (const span of cluster) {
      let lane = laneEnds.findIndex((end) => end <= span.start);
      if (lane < 0) {
        lane = laneEnds.length;
        laneEnds.push(span.end);
      } else laneEnds[lane] = span.end;
      lanesOf.push(lane);
    }
    cluster.forEach((span, index) =>
      placed.push({ ...span, lane: lanesOf[index] ?? 0, lanes: laneEnds.length }),
    );
    cluster = [];
  };
  for (const span of spans) {
    if (cluster.length > 0 && span.start >= clusterEnd) flush();
    cluster.push(span);
    clusterEnd = cluster.length === 1 ? span.end : Math.max(clusterEnd, span.end);
  }
  if (cluster.length > 0) flush();
  return placed;
}
