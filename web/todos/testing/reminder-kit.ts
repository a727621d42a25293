import { createClock, instantOf, type Clock, type WorkspaceState } from '../../records/index';
import { execOp, type Actor, type TransactionResult } from '../../records/ops/index';
import '../ops/index';
import type { Firing, ReminderEnginePorts } from '../reminders/engine';

// A reminder engine's world for tests: a wall clock of the workspace zone that the test moves, a state that the
// reminder operations change as the pipeline would, and a record of what was fired and announced.

/** The UTC instant of a Ljubljana wall-clock reading in winter or summer time, given its offset in hours. */
export const instantAt = (wall: string, offsetHours: number): number =>
  (instantOf(wall) ?? 0) - offsetHours * 3_600_000;

export class ReminderWorld {
  state: WorkspaceState;
  instant: number;
  visible = true;
  /** Fire calls that fail while this is above zero (each failure counts it down). */
  failures = 0;
  readonly fired: { id: string; key: string; at: string }[] = [];
  readonly notified: Firing[] = [];
  readonly banners: Firing[] = [];
  readonly clock: Clock;
  #calls = 0;

  constructor(state: WorkspaceState, instant: number) {
    this.state = state;
    this.instant = instant;
    this.clock = createClock(() => this.instant);
  }

  /** Moves the clock on by seconds. */
  pass(seconds: number): void {
    this.instant += seconds * 1000;
  }

  /** Runs an operation against the state, as the owner unless told otherwise. */
  apply(
    op: string,
    args: Record<string, unknown>,
    actor: Actor = { who: 'tamsel' },
  ): TransactionResult {
    this.#calls += 1;
    const at = this.clock.iso();
    const outcome = execOp(
      this.state,
      { opId: `engine-call-${String(this.#calls).padStart(4, '0')}`, op, args, at, actor },
      { now: at, actor, journal: () => undefined },
    );
    this.state = outcome.state;
    return outcome.result;
  }

  ports(): ReminderEnginePorts {
    return {
      clock: this.clock,
      state: () => this.state,
      fire: (id, key, at) => {
        this.fired.push({ id, key, at });
        if (this.failures > 0) {
          this.failures -= 1;
          return Promise.resolve(null);
        }
        return Promise.resolve(this.apply('reminder.fire', { id, key, at }, { who: 'rule' }));
      },
      visible: () => this.visible,
      notify: (firing) => this.notified.push(firing),
      banner: (firing) => this.banners.push(firing),
    };
  }
}
