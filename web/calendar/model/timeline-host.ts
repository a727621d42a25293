import type { DayRange, TimelineEntry, TimelineSource, WorkspaceState } from '../../records/index';

// The plan's entries for a range: every source's in registration order, events first, then todos, then
// deadlines, each source's order kept within a kind.

const KIND_ORDER: Readonly<Record<TimelineEntry['kind'], number>> = {
  event: 0,
  todo: 1,
  deadline: 2,
};

export const kindRank = (entry: TimelineEntry): number => KIND_ORDER[entry.kind];

export function collectTimeline(
  sources: readonly TimelineSource[],
  state: WorkspaceState,
  range: DayRange,
  today: string,
): TimelineEntry[] {
  const entries = sources.flatMap((source) => source(state, range, today));
  // Array sort is stable, so the sources' own order survives within a kind.
  return entries.sort((a, b) => kindRank(a) - kindRank(b));
}

/** The entries grouped by their day. */
export function entriesByDay(entries: readonly TimelineEntry[]): Map<string, TimelineEntry[]> {
  const byDay = new Map<string, TimelineEntry[]>();
  for (const entry of entries) {
    const list = byDay.get(entry.date);
    if (list) list.push(entry);
    else byDay.set(entry.date, [entry]);
  }
  return byDay;
}
