// A short list of messages that leave on their own: at most `limit` (the oldest drop off at once), each after its
// lifetime. Pausing stops a message's timer and keeps what was left of its time, never less than `minRemaining`,
// for when it resumes. Toasts and reminder banners both work this way.

export interface QueueTimers {
  readonly now: () => number;
  readonly set: (run: () => void, ms: number) => unknown;
  readonly clear: (handle: unknown) => void;
}

export const realTimers: QueueTimers = {
  now: () => Date.now(),
  set: (run, ms) => setTimeout(run, ms),
  clear: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

export interface QueueRules {
  readonly limit: number;
  readonly minRemaining: number;
}

interface Clock {
  /** While running: when it ends. */
  deadline: number | null;
  /** While paused: what is left. */
  remaining: number;
  handle: unknown;
}

export class TimedQueue<T extends { readonly id: number }> {
  #items: T[] = [];
  readonly #clocks = new Map<number, Clock>();

  constructor(
    private readonly rules: QueueRules,
    private readonly timers: QueueTimers,
    private readonly changed: (items: readonly T[]) => void,
  ) {}

  get items(): readonly T[] {
    return this.#items;
  }

  /** Adds a message that lives `ms`; the oldest beyond the limit leave now. */
  add(item: T, ms: number): void {
    this.#items = [...this.#items, item];
    this.#start(item.id, ms);
    while (this.#items.length > this.rules.limit) {
      const oldest = this.#items[0];
      if (!oldest) break;
      this.#drop(oldest.id);
    }
    this.changed(this.#items);
  }

  dismiss(id: number): void {
    if (!this.#clocks.has(id) && !this.#items.some((item) => item.id === id)) return;
    this.#drop(id);
    this.changed(this.#items);
  }

  pause(id: number): void {
    const clock = this.#clocks.get(id);
    if (!clock || clock.deadline === null) return;
    this.timers.clear(clock.handle);
    clock.remaining = Math.max(this.rules.minRemaining, clock.deadline - this.timers.now());
    clock.deadline = null;
    clock.handle = null;
  }

  resume(id: number): void {
    const clock = this.#clocks.get(id);
    if (!clock || clock.deadline !== null) return;
    this.#start(id, clock.remaining);
  }

  isPaused(id: number): boolean {
    const clock = this.#clocks.get(id);
    return clock !== undefined && clock.deadline === null;
  }

  clear(): void {
    for (const clock of this.#clocks.values()) this.timers.clear(clock.handle);
    this.#clocks.clear();
    this.#items = [];
    this.changed(this.#items);
  }

  #start(id: number, ms: number): void {
    const previous = this.#clocks.get(id);
    if (previous) this.timers.clear(previous.handle);
    const handle = this.timers.set(() => this.dismiss(id), ms);
    this.#clocks.set(id, { deadline: this.timers.now() + ms, remaining: ms, handle });
  }

  #drop(id: number): void {
    const clock = this.#clocks.get(id);
    if (clock) this.timers.clear(clock.handle);
    this.#clocks.delete(id);
    this.#items = this.#items.filter((item) => item.id !== id);
  }
}
