// Whether the keyboard shortcuts guide is open and what its search holds.

export class GuideState {
  #open = $state(false);
  #search = $state('');

  get isOpen(): boolean {
    return this.#open;
  }
  get search(): string {
    return this.#search;
  }

  /** Opens it with an empty search. */
  show(): void {
    this.#search = '';
    this.#open = true;
  }

  close(): boolean {
    if (!this.#open) return false;
    this.#open = false;
    return true;
  }

  setSearch(text: string): void {
    this.#search = text;
  }
}
