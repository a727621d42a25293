// What the vault root's units share on the page: one busy flag (one open, change of protection, backup or restore
// at a time, and the workspace takes no input meanwhile), the page's error line and its status line.

export class RootStatus {
  #busy = $state(false);
  #error = $state('');
  #status = $state('');

  get busy(): boolean {
    return this.#busy;
  }

  get error(): string {
    return this.#error;
  }

  get status(): string {
    return this.#status;
  }

  setBusy(busy: boolean): void {
    this.#busy = busy;
  }

  /** Shows a failure in the error line; an empty text clears it. */
  fail(message: string): void {
    this.#error = message;
  }

  clearError(): void {
    this.#error = '';
  }

  announce(status: string): void {
    this.#status = status;
  }
}
