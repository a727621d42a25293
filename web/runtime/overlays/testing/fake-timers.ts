import type { QueueTimers } from '../toasts/timed-queue';

/** Timers driven by hand, for tests of timed behaviour. */
export class ManualTimers implements QueueTimers {
  time = 0;
  #next = 1;
  readonly #due = new Map<number, { at: number; run: () => void }>();

  readonly now = (): number => this.time;

  readonly set = (run: () => void, ms: number): unknown => {
    const handle = this.#next++;
    this.#due.set(handle, { at: this.time + ms, run });
    return handle;
  };

  readonly clear = (handle: unknown): void => {
    if (typeof handle === 'number') this.#due.delete(handle);
  };

  /** Moves the clock on, running every timer that falls due, in order. */
  advance(ms: number): void {
    const end = this.time + ms;
    for (;;) {
      let first: [number, { at: number; run: () => void }] | undefined;
      for (const entry of this.#due)
        if (entry[1].at <= end && (!first || entry[1].at < first[1].at)) first = entry;
      if (!first) break;
      this.#due.delete(first[0]);
      this.time = first[1].at;
      first[1].run();
    }
    this.time = end;
  }
}
