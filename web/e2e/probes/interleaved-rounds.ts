// The round logic of the in-page benchmarks, shared by every engine they run in: each step once to warm up, then
// the steps in turn, round after round, so that a step and its floor see the same state of the machine. Times are
// taken in the page, so the way a driver reaches the page (devtools, the WebKitGTK runner) does not count.

/** Answers each step's times in milliseconds, one per round, in the order of the rounds. */
export async function interleavedRounds<K extends string>(
  steps: Record<K, () => Promise<unknown>>,
  rounds: number,
): Promise<Record<K, number[]>> {
  const names = Object.keys(steps) as K[];
  const times = Object.fromEntries(names.map((name) => [name, [] as number[]])) as Record<
    K,
    number[]
  >;
  for (const name of names) await steps[name]();
  for (let round = 0; round < rounds; round++) {
    for (const name of names) {
      const started = performance.now();
      await steps[name]();
      times[name].push(performance.now() - started);
    }
  }
  return times;
}
