import { triggerAt, type Suggestion, type Trigger } from './suggestions';

// The open suggestion list of one editor: what the text before the caret asks for, its entries and the selected
// one. Escape closes it until the trigger changes.

export type Suggest = (trigger: Trigger) => Suggestion[];

export class SuggestionList {
  readonly #suggest: Suggest;
  #trigger = $state.raw<Trigger | null>(null);
  #entries = $state.raw<readonly Suggestion[]>([]);
  #selected = $state(0);
  #dismissedAt = -1;

  constructor(suggest: Suggest) {
    this.#suggest = suggest;
  }

  get open(): boolean {
    return this.#trigger !== null && this.#entries.length > 0;
  }
  get trigger(): Trigger | null {
    return this.#trigger;
  }
  get entries(): readonly Suggestion[] {
    return this.#entries;
  }
  get selected(): number {
    return this.#selected;
  }

  update(text: string, caret: number): void {
    const trigger = triggerAt(text, caret);
    if (!trigger || trigger.start === this.#dismissedAt) {
      this.#trigger = null;
      this.#entries = [];
      return;
    }
    this.#dismissedAt = -1;
    const changed = this.#trigger?.start !== trigger.start || this.#trigger.query !== trigger.query;
    this.#trigger = trigger;
    this.#entries = this.#suggest(trigger);
    if (changed) this.#selected = 0;
  }

  move(step: 1 | -1): void {
    const count = this.#entries.length;
    if (count > 0) this.#selected = (this.#selected + step + count) % count;
  }

  select(index: number): void {
    if (index >= 0 && index < this.#entries.length) this.#selected = index;
  }

  close(): void {
    this.#dismissedAt = this.#trigger?.start ?? -1;
    this.#trigger = null;
    this.#entries = [];
  }

  reset(): void {
    this.#dismissedAt = -1;
    this.#trigger = null;
    this.#entries = [];
  }
}
