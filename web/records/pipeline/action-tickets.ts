import type { PipelineBackend } from './backend';

// A user action that must not straddle a lock: reserved before the user confirms, run only if the same vault is
// still open on the same channel and the action still makes sense. The lock's flush waits for live tickets.

export type TicketOutcome<T> =
  | { readonly status: 'done'; readonly value: T }
  | { readonly status: 'refused' }
  | { readonly status: 'failed'; readonly error: unknown }
  | { readonly status: 'cancelled' };

export type TicketState = 'reserved' | 'running' | TicketOutcome<unknown>['status'];

export interface ActionTicket<T> {
  readonly state: TicketState;
  run(work: () => Promise<T> | T): Promise<TicketOutcome<T>>;
  cancel(): void;
  readonly done: Promise<TicketOutcome<T>>;
}

export interface TicketScope {
  /** The backend as it is now (null when no vault is open). */
  backend(): PipelineBackend | null;
}

export class ActionTickets {
  private readonly live = new Set<ActionTicket<unknown>>();

  constructor(private readonly scope: TicketScope) {}

  get liveCount(): number {
    return this.live.size;
  }

  /** Resolves once every ticket live now has settled, with how each of them ended. */
  async settled(): Promise<TicketOutcome<unknown>['status'][]> {
    const outcomes = await Promise.all([...this.live].map((ticket) => ticket.done));
    return outcomes.map((outcome) => outcome.status);
  }

  /** Reserves an action; `allows` is asked again right before it runs. */
  reserve<T>(allows: () => boolean): ActionTicket<T> {
    const backend = this.scope.backend();
    const channel = backend?.status.get().channel ?? null;
    let settle: (outcome: TicketOutcome<T>) => void = () => {};
    const done = new Promise<TicketOutcome<T>>((resolve) => {
      settle = resolve;
    });
    let state: TicketState = 'reserved';
    const finish = (outcome: TicketOutcome<T>): TicketOutcome<T> => {
      state = outcome.status;
      this.live.delete(ticket as ActionTicket<unknown>);
      settle(outcome);
      return outcome;
    };
    const stillValid = (): boolean => {
      const now = this.scope.backend();
      return now !== null && now === backend && now.status.get().channel === channel && allows();
    };
    const ticket: ActionTicket<T> = {
      get state() {
        return state;
      },
      done,
      run: async (work) => {
        if (state !== 'reserved') return done;
        state = 'running';
        let valid: boolean;
        try {
          valid = stillValid();
        } catch (error) {
          return finish({ status: 'failed', error });
        }
        if (!valid) return finish({ status: 'refused' });
        try {
          return finish({ status: 'done', value: await work() });
        } catch (error) {
          return finish({ status: 'failed', error });
        }
      },
      cancel: () => {
        if (state === 'reserved') finish({ status: 'cancelled' });
      },
    };
    this.live.add(ticket as ActionTicket<unknown>);
    return ticket;
  }
}
