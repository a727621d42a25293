import { systemClock, type Clock } from '../records/index';

/** How often the interface's `now` and `today` move on. */
export const CLOCK_REFRESH_MS = 15000;

/** What the workspace shows until the clock has been read once. */
export const CLOCK_START = '2026-01-01T00:00:00';

export interface IntervalTimers {
  setInterval(tick: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
}

const browserTimers: IntervalTimers = {
  setInterval: (tick, ms) => setInterval(tick, ms),
  clearInterval: (handle) => clearInterval(handle as ReturnType<typeof setInterval>),
};

/** The interface's shared `now` and `today`, refreshed while started. Operations take their time from the call. */
export class SharedClock {
  #now = $state(CLOCK_START);
  #today = $derived(this.#now.slice(0, 10));
  #handle: unknown = null;
  readonly #clock: Clock;
  readonly #timers: IntervalTimers;

  constructor(clock: Clock = systemClock, timers: IntervalTimers = browserTimers) {
    this.#clock = clock;
    this.#timers = timers;
  }

  /** The wall-clock date-time, 19 characters. */
  get now(): string {
    return this.#now;
  }

  /** The first 10 characters of `now`. */
  get today(): string {
    return this.#today;
  }

  get running(): boolean {
    return this.#handle !== null;
  }

  refresh(): void {
    this.#now = this.#clock.iso();
  }

  /** Reads the clock at once and then every 15 seconds; starting twice keeps one timer. */
  start(): void {
    if (this.#handle !== null) return;
    this.refresh();
    this.#handle = this.#timers.setInterval(() => this.refresh(), CLOCK_REFRESH_MS);
  }

  stop(): void {
    if (this.#handle === null) return;
    this.#timers.clearInterval(this.#handle);
    this.#handle = null;
  }
}

/** The one clock the workspace starts at mount and stops at unmount. */
export const sharedClock = new SharedClock();
