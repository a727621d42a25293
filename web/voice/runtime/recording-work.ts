import { WORK_DID_NOT_SETTLE } from './messages';

// A set of background work whose failure must not be forgotten: once anything in it failed, the set stays failed,
// and whoever drains it learns so.

export class RecordingWork {
  readonly #live = new Set<Promise<boolean>>();
  readonly #admits: () => boolean;
  #failed = false;

  /** `admits` decides whether new work may begin; refused work resolves to false at once. */
  constructor(admits: () => boolean = () => true) {
    this.#admits = admits;
  }

  get failed(): boolean {
    return this.#failed;
  }

  /** Nothing failed and nothing is still running. */
  get ready(): boolean {
    return !this.#failed && this.#live.size === 0;
  }

  fail(): void {
    this.#failed = true;
  }

  /** Runs the work; a thrown error, a rejection or a result of exactly false counts as failure. */
  run(work: () => unknown): Promise<boolean> {
    if (!this.#admits()) return Promise.resolve(false);
    const task = (async () => {
      try {
        const ok = (await work()) !== false;
        if (!ok) this.#failed = true;
        return ok;
      } catch {
        this.#failed = true;
        return false;
      }
    })();
    this.#live.add(task);
    void task.then(() => this.#live.delete(task));
    return task;
  }

  /** Waits for all live work, including work added meanwhile; throws unless the set is then ready. */
  async drain(): Promise<void> {
    while (this.#live.size > 0) await Promise.all([...this.#live]);
    if (!this.ready) throw new Error(WORK_DID_NOT_SETTLE);
  }
}
