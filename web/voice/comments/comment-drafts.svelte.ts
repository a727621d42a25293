import { SvelteMap } from 'svelte/reactivity';

// Open comment edits of the whole document. A draft outlives the editor that opened it: leaving the page keeps
// an unsaved draft, and every flush before a lock, a close or a stored-data read saves it first, so nothing typed
// is lost.

export const STILL_SAVING = 'Comment is still saving.';
export const NOT_SAVED_KEPT = 'Comment could not be saved. Your text is still here.';

export type DraftCommit = (text: string) => Promise<void>;

export interface DraftOpening {
  readonly href: string;
  readonly label: string;
  readonly text: string;
  readonly commit: DraftCommit;
}

export class CommentDraft {
  readonly key: string;
  readonly href: string;
  readonly label: string;
  readonly original: string;
  text = $state('');
  editing = $state(true);
  attached = $state(false);
  error = $state('');
  pending = $state<Promise<void> | null>(null);
  commit: DraftCommit;
  release: () => void = () => undefined;

  constructor(key: string, opening: DraftOpening) {
    this.key = key;
    this.href = opening.href;
    this.label = opening.label;
    this.original = opening.text;
    this.text = opening.text;
    this.commit = opening.commit;
  }
}

const messageOf = (error: unknown): string =>
  error instanceof Error && error.message ? error.message : NOT_SAVED_KEPT;

export class CommentDrafts {
  readonly #drafts = new SvelteMap<string, CommentDraft>();
  readonly #onFlush: (flusher: () => Promise<void>) => () => void;

  /** `onFlush` registers a flusher with the document's pending-edit flush and returns its removal. */
  constructor(onFlush: (flusher: () => Promise<void>) => () => void) {
    this.#onFlush = onFlush;
  }

  get(key: string): CommentDraft | undefined {
    return this.#drafts.get(key);
  }

  /** Every open draft, oldest first. */
  get all(): CommentDraft[] {
    return [...this.#drafts.values()];
  }

  /** Opens a draft, or gives the one already open under the key. */
  open(key: string, opening: DraftOpening): CommentDraft {
    const known = this.#drafts.get(key);
    if (known) return known;
    const draft = new CommentDraft(key, opening);
    draft.release = this.#onFlush(async () => {
      await this.save(draft);
      if (this.#drafts.get(key) === draft) throw new Error(draft.error || STILL_SAVING);
    });
    this.#drafts.set(key, draft);
    return draft;
  }

  /** Saves the draft; an unchanged draft is simply closed. A second save while one runs joins it. */
  save(draft: CommentDraft): Promise<void> {
    if (draft.pending) return draft.pending;
    if (this.#drafts.get(draft.key) !== draft) return Promise.resolve();
    if (draft.text === draft.original) {
      this.#close(draft);
      return Promise.resolve();
    }
    const pending = draft
      .commit(draft.text)
      .then(
        () => this.#close(draft),
        (error: unknown) => {
          draft.error = messageOf(error);
        },
      )
      .finally(() => {
        draft.pending = null;
      });
    draft.error = '';
    draft.pending = pending;
    return pending;
  }

  /** Closes the draft without saving; refused (false) while a save runs. */
  discard(draft: CommentDraft): boolean {
    if (draft.pending) return false;
    this.#close(draft);
    return true;
  }

  #close(draft: CommentDraft): void {
    draft.editing = false;
    draft.release();
    if (this.#drafts.get(draft.key) === draft) this.#drafts.delete(draft.key);
  }
}
