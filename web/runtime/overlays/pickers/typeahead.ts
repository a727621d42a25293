// Keys typed between the key that opens a picker and the moment its search field exists. Printable characters
// and Backspace are kept; anything with Ctrl, Meta or Alt (shortcuts) and every other key passes through.

export interface TypedKey {
  readonly key: string;
  readonly ctrlKey?: boolean;
  readonly metaKey?: boolean;
  readonly altKey?: boolean;
  readonly isComposing?: boolean;
}

export class TypeAheadBuffer {
  #text = '';
  #active = false;

  get active(): boolean {
    return this.#active;
  }

  get text(): string {
    return this.#text;
  }

  /** Starts buffering from an empty text. */
  start(): void {
    this.#text = '';
    this.#active = true;
  }

  /** Offers a key press; true when the buffer took it (the press should then do nothing else). */
  feed(press: TypedKey): boolean {
    if (!this.#active || press.isComposing) return false;
    if (press.ctrlKey || press.metaKey || press.altKey) return false;
    if (press.key === 'Backspace') {
      this.#text = [...this.#text].slice(0, -1).join('');
      return true;
    }
    if ([...press.key].length !== 1) return false;
    this.#text += press.key;
    return true;
  }

  /** Stops buffering and hands over what was typed. */
  take(): string {
    const text = this.#text;
    this.stop();
    return text;
  }

  stop(): void {
    this.#active = false;
    this.#text = '';
  }
}
