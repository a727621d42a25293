import { SvelteSet } from 'svelte/reactivity';

// Notes whose body should start editing as soon as it is shown: a note just created to be written in, or a note
// reopened from the unsaved text panel. A mark is taken once, by the body section that acts on it.

export class BodyFocusMarks {
  readonly #ids = new SvelteSet<string>();

  mark(id: string): void {
    this.#ids.add(id);
  }

  /** Whether the record is marked (read reactively, so a shown body sees a later mark). */
  has(id: string): boolean {
    return this.#ids.has(id);
  }

  /** Removes the record's mark; answers whether there was one. */
  take(id: string): boolean {
    return this.#ids.delete(id);
  }
}
