import { emptyState, type BackendStatus, type WorkspaceState } from '../records/index';
import { sharedClock, type SharedClock } from './shared-clock.svelte';

// The workspace state every part of the document reads: the window width and the layout it implies, the clock,
// the published records and the backend's status and failures.

/** Narrower than this is the phone layout. */
export const PHONE_BELOW = 761;
/** From the phone width up to this, the rail layout. */
export const RAIL_BELOW = 1000;
export const INITIAL_WIDTH = 1512;

/** A line shown at the top of the reading surface, with an optional button. */
export interface WorkspaceNotice {
  readonly id: string;
  readonly text: string;
  readonly action?: { readonly label: string; readonly run: () => void };
}

const OFFLINE: BackendStatus = { online: false, pending: 0, locked: false, channel: null };

export class WorkspaceModel {
  width = $state(INITIAL_WIDTH);
  readonly phone = $derived(this.width < PHONE_BELOW);
  readonly rail = $derived(this.width >= PHONE_BELOW && this.width < RAIL_BELOW);
  ready = $state(false);
  state = $state.raw<WorkspaceState>(emptyState());
  version = $state(0);
  status = $state.raw<BackendStatus>(OFFLINE);
  readonly backendKind = 'local';
  error = $state<string | null>(null);
  chunkFailed = $state(false);
  notices = $state.raw<readonly WorkspaceNotice[]>([]);

  readonly #clock: SharedClock;

  constructor(clock: SharedClock = sharedClock) {
    this.#clock = clock;
  }

  /** The local date-time, "YYYY-MM-DDTHH:MM:SS", refreshed every 15 seconds while the workspace is mounted. */
  get now(): string {
    return this.#clock.now;
  }

  get today(): string {
    return this.#clock.today;
  }

  /** Publishes a new record state. */
  replaceState(next: WorkspaceState): void {
    this.state = next;
    this.version += 1;
  }

  /** Back to how a workspace starts (after it unmounts). */
  reset(): void {
    this.ready = false;
    this.state = emptyState();
    this.version = 0;
    this.status = OFFLINE;
    this.error = null;
    this.notices = [];
  }
}

/** The workspace state of the document. */
export const workspace = new WorkspaceModel();
