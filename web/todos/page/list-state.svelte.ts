import {
  hidden,
  NO_SELECTION,
  prune,
  selectionAnnouncement,
  type Selection,
} from '../views/selection';

// What the todos page remembers while it lives, beyond the address: the focused and the expanded row, the
// selection (per address path), the search, and the last announcement for assistive technology.

const REPEAT_QUIET_MS = 1500;

export class TodoListState {
  #focused = $state<string | null>(null);
  #expanded = $state<string | null>(null);
  #selection = $state.raw<Selection>(NO_SELECTION);
  #path = '';
  #search = $state('');
  #searchOpen = $state(false);
  #announcement = $state('');
  #announcedAt = 0;
  readonly #clock: () => number;

  constructor(clock: () => number = () => Date.now()) {
    this.#clock = clock;
  }

  get focused(): string | null {
    return this.#focused;
  }
  get expanded(): string | null {
    return this.#expanded;
  }
  get selection(): Selection {
    return this.#selection;
  }
  get search(): string {
    return this.#search;
  }
  get searchOpen(): boolean {
    return this.#searchOpen;
  }
  get announcement(): string {
    return this.#announcement;
  }

  focus(id: string | null): void {
    this.#focused = id;
  }

  expand(id: string | null): void {
    this.#expanded = id;
    if (id) this.#focused = id;
  }

  /** A new address path starts with nothing selected and nothing expanded. */
  enter(path: string): void {
    if (path === this.#path) return;
    this.#path = path;
    this.#selection = NO_SELECTION;
    this.#expanded = null;
  }

  /** Changes the selection and says how many are selected (and how many of them cannot be seen). */
  select(selection: Selection, visible: readonly string[]): void {
    const before = this.#selection.ids.size;
    this.#selection = selection;
    if (before !== 0 || selection.ids.size !== 0) {
      this.announce(selectionAnnouncement(selection.ids.size, hidden(selection, visible)));
    }
  }

  /** Drops ids that no longer exist, quietly. */
  keepExisting(exists: (id: string) => boolean): void {
    const next = prune(this.#selection, exists);
    if (next !== this.#selection) this.#selection = next;
  }

  openSearch(): void {
    this.#searchOpen = true;
  }

  setSearch(text: string): void {
    this.#search = text;
  }

  /** Escape: clears the text first, then closes the field. */
  escapeSearch(): void {
    if (this.#search !== '') this.#search = '';
    else this.#searchOpen = false;
  }

  closeSearch(): void {
    this.#search = '';
    this.#searchOpen = false;
  }

  /** Says the text in the live region, unless it said the same a moment ago. */
  announce(text: string): void {
    const now = this.#clock();
    if (text === this.#announcement && now - this.#announcedAt < REPEAT_QUIET_MS) return;
    this.#announcedAt = now;
    // A changed text is what a live region reads, so a repeat after the quiet time is cleared first.
    this.#announcement = text === this.#announcement ? `${text} ` : text;
  }
}
