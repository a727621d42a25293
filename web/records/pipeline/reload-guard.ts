// When the pipeline's code cannot be loaded (the embedded document was updated under a running page), the page
// reloads itself once the new document answers and nothing would be lost by reloading.

export const RELOAD_CHECK_MS = 2000;

export interface ReloadPorts {
  /** Whether a request for the document succeeds now. */
  probe(): Promise<boolean>;
  reload(): void;
  /** Whether this page already reloaded for this reason (kept in the navigation history). */
  reloadedBefore(): boolean;
  rememberReload(): void;
  setInterval(callback: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
}

/** Returns true when it objects to a reload right now. */
export type ReloadObjection = () => boolean;

export class ReloadGuard {
  private readonly objections = new Set<ReloadObjection>();
  private timer: unknown = null;
  private probing = false;
  /** Set once code failed to load. */
  codeFailed = false;

  constructor(private readonly ports: ReloadPorts) {}

  /** Registers a reason not to reload (writes in flight, an open overlay, focus in a field...). */
  object(objection: ReloadObjection): () => void {
    this.objections.add(objection);
    return () => this.objections.delete(objection);
  }

  get checking(): boolean {
    return this.timer !== null;
  }

  /** Marks that code failed to load and starts checking, unless this page already reloaded once for it. */
  codeFailedToLoad(): void {
    this.codeFailed = true;
    if (this.timer !== null || this.ports.reloadedBefore()) return;
    this.timer = this.ports.setInterval(() => void this.check(), RELOAD_CHECK_MS);
  }

  stop(): void {
    if (this.timer === null) return;
    this.ports.clearInterval(this.timer);
    this.timer = null;
  }

  private safe(): boolean {
    for (const objects of this.objections) if (objects()) return false;
    return true;
  }

  /** One check: probe the document, and reload when it answers and it is safe. */
  async check(): Promise<void> {
    if (this.probing || !this.safe()) return;
    this.probing = true;
    let answered: boolean;
    try {
      answered = await this.ports.probe();
    } catch {
      answered = false;
    } finally {
      this.probing = false;
    }
    // Something may have started while the request was out.
    if (!answered || !this.safe() || this.ports.reloadedBefore()) return;
    this.stop();
    this.ports.rememberReload();
    this.ports.reload();
  }
}
