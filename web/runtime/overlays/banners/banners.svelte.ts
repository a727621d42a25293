import { recordById, type WorkspaceState } from '../../../records/index';
import { LAYER_RANKS, LayerHandle } from '../layers/layer-stack';
import { layers } from '../layers/layers.svelte';
import { realTimers, TimedQueue, type QueueTimers } from '../toasts/timed-queue';
import {
  bannerFingerprint,
  newestRecordBanner,
  replacedBanners,
  staleBanners,
  type Banner,
} from './banner-rules';

// Reminders that fire show as banners: at most three, each for 12000 ms. While any is shown a `banner` layer is
// held, so Escape dismisses the newest when nothing above it is open.

export const BANNER_LIMIT = 3;
export const BANNER_MS = 12_000;
export const BANNER_MIN_REMAINING = 1500;

export type BannerRequest = Omit<Banner, 'id'>;

/** What the reminders bring: completing, snoozing and opening what a banner reminds of. */
export interface BannerActions {
  readonly done?: (banner: Banner) => unknown;
  /** `anchor`: the Snooze button, where the snooze choices open. */
  readonly snooze?: (banner: Banner, anchor: HTMLElement | null) => unknown;
  readonly open?: (banner: Banner) => unknown;
}

export class BannerStore {
  list = $state.raw<readonly Banner[]>([]);
  actions = $state.raw<BannerActions>({});
  #serial = 0;
  // Bookkeeping only; nothing renders from it.
  // eslint-disable-next-line svelte/prefer-svelte-reactivity
  readonly #fingerprints = new Map<number, string>();
  readonly #queue: TimedQueue<Banner>;
  readonly #layer = new LayerHandle(layers.stack, LAYER_RANKS.banner);

  constructor(
    timers: QueueTimers = realTimers,
    private readonly mounted: () => void = () => {},
  ) {
    this.#queue = new TimedQueue<Banner>(
      { limit: BANNER_LIMIT, minRemaining: BANNER_MIN_REMAINING },
      timers,
      (items) => this.#changed(items),
    );
  }

  /** Shows a banner; `state` is what the banner's record looks like now, to notice when it changes. */
  push(request: BannerRequest, state?: WorkspaceState): number {
    for (const id of replacedBanners(this.list, request)) this.dismiss(id);
    this.#serial += 1;
    const banner: Banner = { ...request, id: this.#serial };
    if (state && banner.todo !== undefined) {
      const fingerprint = bannerFingerprint(recordById(state, banner.todo), banner.key);
      if (fingerprint !== null) this.#fingerprints.set(banner.id, fingerprint);
    }
    this.#queue.add(banner, BANNER_MS);
    this.mounted();
    return banner.id;
  }

  dismiss(id: number): void {
    this.#queue.dismiss(id);
  }

  pause(id: number): void {
    this.#queue.pause(id);
  }

  resume(id: number): void {
    this.#queue.resume(id);
  }

  /** Dismisses the banners whose record disappeared or changed in this state. */
  sync(state: WorkspaceState): void {
    for (const id of staleBanners(this.list, this.#fingerprints, (id) => recordById(state, id)))
      this.dismiss(id);
  }

  newestRecordBanner(): Banner | undefined {
    return newestRecordBanner(this.list);
  }

  /** Connects the reminders' actions; returns the function that disconnects them. */
  connectActions(actions: BannerActions): () => void {
    const before = this.actions;
    this.actions = { ...before, ...actions };
    return () => {
      this.actions = before;
    };
  }

  reset(): void {
    this.#queue.clear();
  }

  #changed(items: readonly Banner[]): void {
    for (const id of [...this.#fingerprints.keys()])
      if (!items.some((banner) => banner.id === id)) this.#fingerprints.delete(id);
    this.list = items;
    if (items.length === 0) this.#layer.release();
    else if (!this.#layer.isOpen) this.#layer.open(() => this.#dismissNewest());
  }

  #dismissNewest(): void {
    const newest = this.list.at(-1);
    if (newest) this.dismiss(newest.id);
  }
}
