// Writes in flight. The document may reload itself (after an update of its code) only when none is.

export interface WriteTask {
  failed: boolean;
}

export class WriteLifecycle {
  private readonly tasks = new Set<WriteTask>();
  private readonly listeners = new Set<() => void>();

  get inFlight(): number {
    return this.tasks.size;
  }

  /** No write in flight. */
  get reloadSafe(): boolean {
    return this.tasks.size === 0;
  }

  /** Runs the work as a task: registered while in flight, marked failed when it throws. */
  async run<T>(work: () => Promise<T>): Promise<T> {
    const task: WriteTask = { failed: false };
    this.tasks.add(task);
    this.changed();
    try {
      return await work();
    } catch (error) {
      task.failed = true;
      throw error;
    } finally {
      this.tasks.delete(task);
      this.changed();
    }
  }

  onChange(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  private changed(): void {
    for (const listener of this.listeners) listener();
  }
}
