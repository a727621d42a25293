import {
  DEFAULT_RAIL_ORDER,
  moveRailTool,
  railStepTarget,
  readRailOrder,
  type RailOrder,
  type RailStep,
} from './rail-order';

// The rail's order as the user arranged it, kept in the preference `vandu.rail`, and the announcement of the last
// move for assistive technology.

export const RAIL_PREF = 'vandu.rail';

export interface RailPrefs {
  readonly get: (key: string) => unknown;
  /** Stores a preference; a failure is ignored (the order holds in memory). */
  readonly set: (key: string, value: unknown) => Promise<void> | void;
}

export class RailStore {
  readonly #prefs: RailPrefs;
  readonly order: RailOrder = $derived(readRailOrder(this.#read()));
  /** The text of the polite live region. */
  announcement = $state('');

  constructor(prefs: RailPrefs) {
    this.#prefs = prefs;
  }

  #read(): unknown {
    try {
      return this.#prefs?.get(RAIL_PREF);
    } catch {
      return undefined;
    }
  }

  /** Moves a tool before another (null: to the area's end); false when refused. */
  move(id: string, area: string, before: string | null, label: string): boolean {
    const next = moveRailTool(this.order, id, area, before);
    if (!next) return false;
    this.#store(next);
    this.announcement = `${label} moved to the ${area} area`;
    return true;
  }

  /** One keyboard step among the tools on screen; false when there is nowhere to go. */
  step(id: string, step: RailStep, shown: ReadonlySet<string>, label: string): boolean {
    const target = railStepTarget(this.order, shown, id, step);
    return target ? this.move(id, target.area, target.before, label) : false;
  }

  reset(): void {
    this.#store({ top: [...DEFAULT_RAIL_ORDER.top], bottom: [...DEFAULT_RAIL_ORDER.bottom] });
    this.announcement = 'Rail order reset';
  }

  #store(order: RailOrder): void {
    try {
      void Promise.resolve(this.#prefs.set(RAIL_PREF, order)).catch(() => {});
    } catch {
      // The order applies from memory either way.
    }
  }
}
