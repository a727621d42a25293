// Editors with unsaved input register how to save it, so that anything about to read or remove stored data (or
// lock the app) can first make every pending edit land.

export type Flusher = () => Promise<void> | void;

export class FlushRegistry {
  private readonly flushers: Flusher[] = [];

  /** Registers a flusher; the returned function unregisters it. */
  onFlush(flusher: Flusher): () => void {
    // Each registration is its own entry, so registering the same function twice needs two unregisters.
    const entry: Flusher = () => flusher();
    this.flushers.push(entry);
    return () => {
      const at = this.flushers.indexOf(entry);
      if (at >= 0) this.flushers.splice(at, 1);
    };
  }

  /**
   * Awaits every flusher in registration order. One failing save does not keep the others from saving; the first
   * failure is rethrown once all have run.
   */
  async flushAll(): Promise<void> {
    let failure: { error: unknown } | null = null;
    for (const flusher of [...this.flushers]) {
      try {
        await flusher();
      } catch (error) {
        failure ??= { error };
      }
    }
    if (failure) throw failure.error;
  }

  get size(): number {
    return this.flushers.length;
  }
}
