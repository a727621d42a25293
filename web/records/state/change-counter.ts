import type { StoredRecord, WorkspaceState } from '../model/record';

// Each record map carries how many changes of each type led to it since the state was built from scratch. The
// epoch tells apart counters of unrelated builds, so equal keys really mean "no change of these types".

export interface ChangeCounter {
  readonly epoch: number;
  readonly counts: ReadonlyMap<string, number>;
}

type RecordMap = ReadonlyMap<string, StoredRecord>;

const counters = new WeakMap<RecordMap, ChangeCounter>();
let lastEpoch = 0;

/** The counter of a record map; a map built from scratch gets a fresh epoch the first time it is asked. */
export function changeCounterOf(recs: RecordMap): ChangeCounter {
  let counter = counters.get(recs);
  if (!counter) {
    lastEpoch += 1;
    counter = { epoch: lastEpoch, counts: new Map() };
    counters.set(recs, counter);
  }
  return counter;
}

/** Carries the counter of `from` to `to`, adding one change for each of `changedTypes` (repeats count again). */
export function carryChangeCounter(
  from: RecordMap,
  to: RecordMap,
  changedTypes: readonly string[],
): void {
  const previous = changeCounterOf(from);
  const counts = new Map(previous.counts);
  for (const type of changedTypes) counts.set(type, (counts.get(type) ?? 0) + 1);
  counters.set(to, { epoch: previous.epoch, counts });
}

/** "<epoch>:<count of type 1>.<count of type 2>...": equal exactly as long as no record of those types changed. */
export function typeChangeKey(state: WorkspaceState, types: readonly string[]): string {
  const { epoch, counts } = changeCounterOf(state.recs);
  return `${epoch}:${types.map((type) => counts.get(type) ?? 0).join('.')}`;
}
