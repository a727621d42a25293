// A request for something to happen on a record's page once it is open ("play it", "start renaming it"), left by
// whoever navigates there and answered by the page's own parts when they are ready for it. One request is pending
// at a time: a newer one replaces it. A request nobody answers in time is given up, so the asker can say so.

export interface PageRequest {
  /** The record whose page should act. */
  readonly id: string;
  /** What it should do, in the words of the part that answers (for example `play`). */
  readonly action: string;
}

/** How a request ended: a page took it, nobody did in time, or a newer request took its place. */
export type RequestOutcome = 'answered' | 'expired' | 'replaced';

interface Pending extends PageRequest {
  readonly settle: (outcome: RequestOutcome) => void;
}

export interface RequestTimers {
  readonly set: (run: () => void, ms: number) => unknown;
  readonly clear: (handle: unknown) => void;
}

const WINDOW_TIMERS: RequestTimers = {
  set: (run, ms) => setTimeout(run, ms),
  clear: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

export class PageRequests {
  #pending = $state.raw<Pending | null>(null);
  readonly #timers: RequestTimers;

  constructor(timers: RequestTimers = WINDOW_TIMERS) {
    this.#timers = timers;
  }

  /** The request waiting for an answer, or null. Parts read it in an effect to answer one made while open. */
  get pending(): PageRequest | null {
    return this.#pending;
  }

  /** Leaves a request; resolves with how it ended, `expired` when no page answered within `withinMs`. */
  ask(id: string, action: string, withinMs: number): Promise<RequestOutcome> {
    this.#pending?.settle('replaced');
    return new Promise((resolve) => {
      let handle: unknown = null;
      const request: Pending = {
        id,
        action,
        settle: (outcome) => {
          this.#timers.clear(handle);
          if (this.#pending === request) this.#pending = null;
          resolve(outcome);
        },
      };
      this.#pending = request;
      handle = this.#timers.set(() => request.settle('expired'), withinMs);
    });
  }

  /** Runs `act` when the pending request is this one; the request is then done. Returns whether it ran. */
  answer(id: string, action: string, act: () => void): boolean {
    const request = this.#pending;
    if (!request || request.id !== id || request.action !== action) return false;
    request.settle('answered');
    act();
    return true;
  }
}

/** The workspace's requests to record pages. */
export const pageRequests = new PageRequests();
