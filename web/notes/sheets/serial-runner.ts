// Changes from a sheet run one at a time, in the order the user made them; a change that may move the sheet to
// another one waits until the last such change is at least `gapMs` old, so a double press cannot settle twice.

export interface SerialRunnerClock {
  readonly now: () => number;
  readonly sleep: (ms: number) => Promise<void>;
}

export class SerialRunner {
  #tail: Promise<unknown> = Promise.resolve();
  #lastSettle = -Infinity;
  readonly #clock: SerialRunnerClock;
  readonly #gapMs: number;

  constructor(clock: SerialRunnerClock, gapMs = 500) {
    this.#clock = clock;
    this.#gapMs = gapMs;
  }

  run<T>(task: () => Promise<T>, options: { settles?: boolean } = {}): Promise<T> {
    const next = this.#tail.then(async () => {
      if (options.settles === true) {
        const wait = this.#lastSettle + this.#gapMs - this.#clock.now();
        if (wait > 0) await this.#clock.sleep(wait);
        this.#lastSettle = this.#clock.now();
      }
      return task();
    });
    // A failed change does not stop the ones queued after it.
    this.#tail = next.catch(() => undefined);
    return next;
  }
}
