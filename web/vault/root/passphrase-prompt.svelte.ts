import { PASSPHRASE_MAX_LENGTH, PASSPHRASE_MIN_LENGTH } from '../crypto/passphrase';

export interface PromptRequest {
  readonly title: string;
  /** Tells requests apart, so that a new one replaces the dialog of the one before. */
  readonly serial: number;
}

/**
 * The passphrase prompt: one request at a time, answered with the new passphrase or with nothing. A new
 * request first answers the open one with nothing; the fields are cleared whenever the prompt closes.
 */
export class PassphrasePrompt {
  request = $state<PromptRequest | null>(null);
  first = $state('');
  repeat = $state('');
  #serial = 0;
  #resolve: ((answer: string | null) => void) | null = null;

  /** The repeat field is filled in and differs. */
  get mismatch(): boolean {
    return this.repeat !== '' && this.repeat !== this.first;
  }

  get canContinue(): boolean {
    return (
      this.first.length >= PASSPHRASE_MIN_LENGTH &&
      this.first.length <= PASSPHRASE_MAX_LENGTH &&
      this.first === this.repeat
    );
  }

  ask(title: string): Promise<string | null> {
    this.#answer(null);
    this.request = { title, serial: ++this.#serial };
    return new Promise((resolve) => {
      this.#resolve = resolve;
    });
  }

  submit(): void {
    if (this.request !== null && this.canContinue) this.#answer(this.first);
  }

  /** Escape, a press outside, "Cancel", a lock: the request is answered with nothing. */
  cancel(): void {
    this.#answer(null);
  }

  #answer(answer: string | null): void {
    const resolve = this.#resolve;
    this.#resolve = null;
    this.request = null;
    this.first = '';
    this.repeat = '';
    resolve?.(answer);
  }
}
