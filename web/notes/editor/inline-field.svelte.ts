// The single-line field that renames titles and other names in place: Enter commits, Escape puts the name back,
// leaving the field commits a moment later unless the focus comes back. A refusal keeps the field open with its
// message, and with the alternative the refusal suggested.

export const EMPTY_NAME = "Name can't be empty";
export const CHANGE_FAILED = 'Sorn Voice could not save this change. Your text is still here.';
/** Leaving the field commits this long after, so that a click on the field's own buttons comes first. */
export const BLUR_COMMIT_MS = 120;

/** Nothing on success; a message, or an error with a suggested alternative, when refused. */
export type CommitAnswer =
  void | null | string | { readonly message: string; readonly suggestion?: string | null };

export type InlineCommit = (value: string) => Promise<CommitAnswer> | CommitAnswer;

export interface InlineFieldOptions {
  /** The name as stored now. */
  readonly value: () => string;
  readonly commit: InlineCommit;
  readonly allowEmpty?: () => boolean;
  readonly setTimer?: (run: () => void, ms: number) => unknown;
  readonly clearTimer?: (timer: unknown) => void;
}

export const collapse = (text: string): string => text.replace(/\s+/g, ' ').trim();

export class InlineField {
  readonly #options: InlineFieldOptions;
  #editing = $state(false);
  #text = $state('');
  #error = $state<string | null>(null);
  #suggestion = $state<string | null>(null);
  #busy = $state(false);
  #timer: unknown = null;

  constructor(options: InlineFieldOptions) {
    this.#options = options;
  }

  get editing(): boolean {
    return this.#editing;
  }
  get text(): string {
    return this.#text;
  }
  get error(): string | null {
    return this.#error;
  }
  get suggestion(): string | null {
    return this.#suggestion;
  }
  get busy(): boolean {
    return this.#busy;
  }

  start(): void {
    if (this.#editing) return;
    this.#text = this.#options.value();
    this.#clearMessage();
    this.#editing = true;
  }

  input(text: string): void {
    this.#text = text;
  }

  /** Escape: the stored name comes back and editing ends. */
  cancel(): void {
    this.#cancelTimer();
    this.#text = this.#options.value();
    this.#clearMessage();
    this.#editing = false;
  }

  blurred(): void {
    if (!this.#editing) return;
    this.#cancelTimer();
    const set = this.#options.setTimer ?? ((run, ms) => setTimeout(run, ms));
    this.#timer = set(() => {
      this.#timer = null;
      void this.commit();
    }, BLUR_COMMIT_MS);
  }

  focused(): void {
    this.#cancelTimer();
  }

  /** The stored name changed meanwhile: a commit waiting for the field to be left no longer applies. */
  valueChanged(): void {
    this.#cancelTimer();
  }

  /** Fills in the suggested alternative and commits it. */
  useSuggestion(): Promise<void> {
    if (this.#suggestion === null) return Promise.resolve();
    this.#text = this.#suggestion;
    return this.commit();
  }

  async commit(): Promise<void> {
    this.#cancelTimer();
    if (!this.#editing || this.#busy) return;
    const next = collapse(this.#text);
    if (next === '' && !(this.#options.allowEmpty?.() ?? false)) {
      this.#error = EMPTY_NAME;
      this.#suggestion = null;
      return;
    }
    if (next === this.#options.value()) {
      this.#clearMessage();
      this.#editing = false;
      return;
    }
    this.#busy = true;
    let answer: CommitAnswer;
    try {
      answer = await this.#options.commit(next);
    } catch {
      this.#error = CHANGE_FAILED;
      this.#suggestion = null;
      return;
    } finally {
      this.#busy = false;
    }
    if (answer === undefined || answer === null) {
      this.#clearMessage();
      this.#editing = false;
    } else if (typeof answer === 'string') {
      this.#error = answer;
      this.#suggestion = null;
    } else {
      this.#error = answer.message;
      this.#suggestion = answer.suggestion || null;
    }
  }

  #clearMessage(): void {
    this.#error = null;
    this.#suggestion = null;
  }

  #cancelTimer(): void {
    if (this.#timer === null) return;
    (this.#options.clearTimer ?? ((timer) => clearTimeout(timer as number)))(this.#timer);
    this.#timer = null;
  }
}
