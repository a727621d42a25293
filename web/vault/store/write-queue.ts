/**
 * Runs tasks strictly one after another in call order; a task that fails does not stop the next. Counts the
 * tasks queued or running and tells a listener whenever that count changes.
 */
export class WriteQueue {
  #tail: Promise<unknown> = Promise.resolve();
  #pending = 0;
  readonly #onPending: (pending: number) => void;

  constructor(onPending: (pending: number) => void = () => {}) {
    this.#onPending = onPending;
  }

  get pending(): number {
    return this.#pending;
  }

  run<T>(task: () => Promise<T>): Promise<T> {
    this.#count(+1);
    const run = this.#tail.then(task, task);
    this.#tail = run.then(
      () => this.#count(-1),
      () => this.#count(-1),
    );
    return run;
  }

  /** Resolves once every task queued so far, and every task they queued meanwhile, has finished. */
  async idle(): Promise<void> {
    let tail: Promise<unknown>;
    do {
      tail = this.#tail;
      await tail;
    } while (tail !== this.#tail);
  }

  #count(step: number): void {
    this.#pending += step;
    this.#onPending(this.#pending);
  }
}
