import { SvelteMap } from 'svelte/reactivity';
import { Draft, type BodySend } from './draft.svelte';

// Every note draft of the document, by storage channel and record id, shared by all editors. Drafts of another
// vault are never shown or saved: each belongs to the channel it was opened in.

export const FLUSH_FAILED = 'Note could not be saved';

/** The storage channel now ("<kind>:<name>" of the storage authority), or null when no vault is open. */
export type ChannelReader = () => string | null;

const keyOf = (channel: string, id: string): string => `${channel}\n${id}`;

export class DraftRegistry {
  readonly #channel: ChannelReader;
  readonly #drafts = new SvelteMap<string, Draft>();

  constructor(channel: ChannelReader) {
    this.#channel = channel;
  }

  channel(): string | null {
    return this.#channel();
  }

  /** The draft of a record in the current channel, if one is kept. */
  get(id: string): Draft | undefined {
    const channel = this.#channel();
    return channel === null ? undefined : this.#drafts.get(keyOf(channel, id));
  }

  /** The record's draft, taken over as it is (unsaved text included), or a new one holding the stored body. */
  open(id: string, stored: string, title: string): Draft | null {
    const channel = this.#channel();
    if (channel === null) return null;
    const key = keyOf(channel, id);
    const existing = this.#drafts.get(key);
    if (existing) return existing;
    const draft = new Draft(channel, id, stored, title);
    this.#drafts.set(key, draft);
    return draft;
  }

  /** Drafts of the current channel, in the order they were opened. */
  list(): Draft[] {
    const channel = this.#channel();
    return [...this.#drafts.values()].filter((draft) => draft.channel === channel);
  }

  /** Forgets a draft that no editor holds and that holds nothing unsaved. */
  prune(draft: Draft): void {
    if (!draft.kept) this.#forget(draft);
  }

  /** Throws away a draft's unsaved text; refused while an editor holds it or a save or rename runs. */
  discard(draft: Draft): boolean {
    if (draft.active || draft.pending || draft.naming) return false;
    this.#forget(draft);
    return true;
  }

  /** A reload loses nothing only when no draft is held, unsaved or being saved. */
  reloadSafe(): boolean {
    return [...this.#drafts.values()].every(
      (draft) => !draft.active && !draft.dirty && !draft.pending,
    );
  }

  /**
   * Before locking or closing: waits for renames and saves in flight, then saves every unsaved draft an editor
   * holds. Null when all is stored, else the text of the first failure.
   */
  async flush(send: BodySend): Promise<string | null> {
    const drafts = [...this.#drafts.values()];
    for (const draft of drafts) {
      await draft.naming?.catch(() => undefined);
      await draft.pending;
    }
    for (const draft of drafts) {
      if (!draft.dirty || !draft.active) continue;
      const saved = await draft.save({
        lease: draft.owner,
        channel: this.#channel(),
        forced: true,
        send,
      });
      if (!saved) return draft.error || FLUSH_FAILED;
    }
    for (const draft of drafts) this.prune(draft);
    return null;
  }

  #forget(draft: Draft): void {
    const key = keyOf(draft.channel, draft.id);
    if (this.#drafts.get(key) === draft) this.#drafts.delete(key);
  }
}
