import type { Clock, ReminderEntry, StoredRecord, WorkspaceState } from '../../records/index';
import { elapsedMs } from './elapsed';
import { momentOf } from './entry';
import { dueReminders, isFiredActive, isLive, reminderOwners } from './states';

// The reminder engine: once a second it fires the reminders that are due (as the automatic actor, through the write
// pipeline) and announces every firing it has not seen before, whichever device recorded it. It remembers the last
// firing of each entry from the state it starts on, so what fired before the vault opened is not announced again.

/** A failed firing is tried again no earlier than this. */
export const RETRY_MS = 300_000;
/** Firings older than this (after the machine slept, say) are recorded but not announced. */
export const STALE_MS = 600_000;
export const RUN_EVERY_MS = 1000;

/** A firing to announce: the owner, its entry as it stands after the firing, and the firing time. */
export interface Firing {
  readonly record: StoredRecord;
  readonly entry: ReminderEntry;
  readonly fired: string;
  /** `owner id#key`: the notification's tag and the banner's identity. */
  readonly tag: string;
}

export interface ReminderEnginePorts {
  readonly clock: Clock;
  /** The current workspace state; null while there is none. */
  readonly state: () => WorkspaceState | null;
  /** Records the firing as the automatic actor, quietly: the transaction, or null when it failed. */
  readonly fire: (id: string, key: string, at: string) => Promise<unknown>;
  readonly visible: () => boolean;
  /** The system notification, shown whether or not the page is visible. */
  readonly notify: (firing: Firing) => void;
  /** The in-page banner, shown only while the page is visible. */
  readonly banner: (firing: Firing) => void;
}

export const tagOf = (id: string, key: string): string => `${id}#${key}`;

export class ReminderEngine {
  readonly #ports: ReminderEnginePorts;
  /** The last `fired` value seen of each entry, by tag. */
  readonly #seen = new Map<string, string | undefined>();
  readonly #firing = new Set<string>();
  readonly #retryAt = new Map<string, number>();
  /** Banners that fired while the page was hidden, by tag, with the firing they announce. */
  readonly #queued = new Map<string, string>();
  /** The state whose firings `#seen` holds: a state is never changed, so the same one brings nothing new. */
  #seenState: WorkspaceState | null = null;
  #running = false;
  #stopped = false;

  constructor(ports: ReminderEnginePorts) {
    this.#ports = ports;
    const state = ports.state();
    this.#seenState = state;
    if (state) {
      for (const { record, entries } of reminderOwners(state))
        for (const entry of entries) this.#seen.set(tagOf(record.id, entry.key), firedOf(entry));
    }
  }

  /** No runs after this; a run in progress finishes its dispatches but announces nothing more. */
  stop(): void {
    this.#stopped = true;
    this.#queued.clear();
  }

  /** One run; nothing when another is running or the engine has stopped. Resolves when it is over. */
  async run(): Promise<void> {
    if (this.#running || this.#stopped) return;
    this.#running = true;
    try {
      await this.#fireDue();
      if (!this.#stopped) this.#announceNew();
      if (!this.#stopped) this.#showQueued();
    } finally {
      this.#running = false;
    }
  }

  async #fireDue(): Promise<void> {
    const state = this.#ports.state();
    if (!state) return;
    const now = this.#ports.clock.iso();
    const instant = this.#ports.clock.now().getTime();
    const firings: Promise<void>[] = [];
    for (const { record, entry } of dueReminders(state, now)) {
      const tag = tagOf(record.id, entry.key);
      if (this.#firing.has(tag) || (this.#retryAt.get(tag) ?? 0) > instant) continue;
      this.#firing.add(tag);
      firings.push(this.#fireOne(record.id, entry.key, now, tag));
    }
    await Promise.all(firings);
  }

  async #fireOne(id: string, key: string, now: string, tag: string): Promise<void> {
    let done: boolean;
    try {
      done = (await this.#ports.fire(id, key, now)) != null;
    } catch {
      done = false;
    } finally {
      this.#firing.delete(tag);
    }
    if (done) this.#retryAt.delete(tag);
    else this.#retryAt.set(tag, this.#ports.clock.now().getTime() + RETRY_MS);
  }

  #announceNew(): void {
    const state = this.#ports.state();
    if (!state || state === this.#seenState) return;
    this.#seenState = state;
    const now = this.#ports.clock.iso();
    const present = new Set<string>();
    for (const { record, entries } of reminderOwners(state)) {
      for (const entry of entries) {
        const tag = tagOf(record.id, entry.key);
        present.add(tag);
        const fired = firedOf(entry);
        if (this.#seen.has(tag) && this.#seen.get(tag) === fired) continue;
        this.#seen.set(tag, fired);
        if (fired === undefined || !isLive(record, entry)) continue;
        const age = elapsedMs(fired, now);
        if (age === null || age > STALE_MS) continue;
        this.#announce({ record, entry, fired, tag });
      }
    }
    for (const tag of [...this.#seen.keys()]) if (!present.has(tag)) this.#seen.delete(tag);
    for (const tag of [...this.#retryAt.keys()]) if (!present.has(tag)) this.#retryAt.delete(tag);
  }

  #announce(firing: Firing): void {
    try {
      this.#ports.notify(firing);
    } catch {
      // Notifications fail silently; the banner still shows.
    }
    if (this.#ports.visible()) this.#ports.banner(firing);
    else this.#queued.set(firing.tag, firing.fired);
  }

  /** The banners that waited for the page, while what they announce still stands. */
  #showQueued(): void {
    if (this.#queued.size === 0 || !this.#ports.visible()) return;
    const state = this.#ports.state();
    const queued = new Map(this.#queued);
    this.#queued.clear();
    if (!state) return;
    const now = this.#ports.clock.iso();
    for (const { record, entries } of reminderOwners(state)) {
      for (const entry of entries) {
        const tag = tagOf(record.id, entry.key);
        const fired = queued.get(tag);
        if (fired === undefined || firedOf(entry) !== fired) continue;
        if (isFiredActive(record, entry, now)) this.#ports.banner({ record, entry, fired, tag });
      }
    }
  }
}

const firedOf = (entry: ReminderEntry): string | undefined => momentOf(entry.fired) ?? undefined;

export interface EngineSchedule {
  /** Calls `tick` every `ms`; returns the function that stops it. */
  readonly every: (tick: () => void, ms: number) => () => void;
  /** Calls `tick` whenever the page becomes visible or is shown again; returns the function that stops it. */
  readonly onShown: (tick: () => void) => () => void;
}

/** Starts an engine on the schedule: a run every second and whenever the page shows. Returns its stop. */
export function startReminderEngine(
  ports: ReminderEnginePorts,
  schedule: EngineSchedule,
): () => void {
  const engine = new ReminderEngine(ports);
  const tick = (): void => void engine.run();
  const stops = [schedule.every(tick, RUN_EVERY_MS), schedule.onShown(tick)];
  tick();
  return () => {
    engine.stop();
    for (const stop of stops) stop();
  };
}
