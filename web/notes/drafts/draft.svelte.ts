import { contentHash, messageOf } from '../../records';

// One note's text as typed, kept apart from the stored body until a save is accepted. Editors come and go; the
// draft stays while it holds unsaved text, so nothing typed is lost when an editor closes or fails to save.

export const UNKNOWN_TITLE = 'Note';
export const SAVE_FAILED = 'Sorn Voice could not save this note.';

/** Sends a body: null when the write was accepted, else the text of the refusal. */
export type BodySend = (id: string, body: string, base: string) => Promise<string | null>;

export interface SaveRequest {
  /** The lease of the editor asking; a save of an editor that lost the draft does nothing. */
  readonly lease: number;
  /** The storage channel now; a save is only sent while it is the draft's own. */
  readonly channel: string | null;
  /** From commit, "Try again" and flush: repeats until nothing is left unsaved. */
  readonly forced: boolean;
  /** A timer's save gives the revision it was started for; newer edits bring their own timer. */
  readonly revision?: number;
  readonly send: BodySend;
}

export class Draft {
  readonly channel: string;
  readonly id: string;
  #title = $state(UNKNOWN_TITLE);
  #body = $state('');
  #sent = $state('');
  #base = '';
  #sending = $state<string | null>(null);
  #pending = $state.raw<Promise<boolean> | null>(null);
  #error = $state('');
  #revision = $state(0);
  #owner = $state(0);
  #active = $state(false);
  #mounted = $state(false);
  #renameHeading = false;
  #naming = $state.raw<Promise<void> | null>(null);

  constructor(channel: string, id: string, stored: string, title: string) {
    this.channel = channel;
    this.id = id;
    this.#title = title || UNKNOWN_TITLE;
    this.#body = stored;
    this.#sent = stored;
    this.#base = contentHash(stored);
  }

  get title(): string {
    return this.#title;
  }
  get body(): string {
    return this.#body;
  }
  get sent(): string {
    return this.#sent;
  }
  get base(): string {
    return this.#base;
  }
  get sending(): string | null {
    return this.#sending;
  }
  get pending(): Promise<boolean> | null {
    return this.#pending;
  }
  get error(): string {
    return this.#error;
  }
  get revision(): number {
    return this.#revision;
  }
  get owner(): number {
    return this.#owner;
  }
  get active(): boolean {
    return this.#active;
  }
  get mounted(): boolean {
    return this.#mounted;
  }
  get renameHeading(): boolean {
    return this.#renameHeading;
  }
  get naming(): Promise<void> | null {
    return this.#naming;
  }
  get dirty(): boolean {
    return this.#body !== this.#sent;
  }
  /** Kept by the registry while an editor holds it or it holds text not yet stored. */
  get kept(): boolean {
    return this.#active || this.dirty || this.#pending !== null || this.#naming !== null;
  }

  /** A new lease for an editor taking the draft; the editor that held it before stops. */
  take(title: string): number {
    if (title) this.#title = title;
    this.#owner += 1;
    this.#active = true;
    this.#mounted = true;
    return this.#owner;
  }

  /** The editor with this lease lets go; nothing happens when another editor took the draft since. */
  release(lease: number): void {
    if (lease !== this.#owner) return;
    this.#active = false;
    this.#mounted = false;
  }

  /** Records typed text; answers the new revision, or null when the lease was lost. */
  edit(lease: number, body: string): number | null {
    if (lease !== this.#owner) return null;
    this.#body = body;
    this.#revision += 1;
    return this.#revision;
  }

  markRename(lease: number, value: boolean): void {
    if (lease === this.#owner) this.#renameHeading = value;
  }

  /** The stored text changed elsewhere and the editor takes it as the new base, keeping or replacing its text. */
  adopt(lease: number, stored: string, replaceBody: boolean): void {
    if (lease !== this.#owner) return;
    this.#sent = stored;
    this.#base = contentHash(stored);
    if (replaceBody) {
      this.#body = stored;
      this.#revision += 1;
      this.#error = '';
    }
  }

  /** Runs a page rename; others wait for it before they start editing or flush. */
  async rename(work: () => Promise<void>): Promise<void> {
    const running = work().finally(() => {
      if (this.#naming === running) this.#naming = null;
    });
    this.#naming = running;
    await running;
  }

  async save(request: SaveRequest): Promise<boolean> {
    // Saves of one draft run one after another.
    while (this.#pending) {
      if (!(await this.#pending)) return false;
    }
    if (request.lease !== this.#owner || request.channel !== this.channel) return false;
    if (!request.forced && request.revision !== undefined && request.revision !== this.#revision)
      return true;
    if (!this.dirty) {
      this.#error = '';
      return true;
    }
    const text = this.#body;
    this.#sending = text;
    const run: Promise<boolean> = this.#send(request.send, text).finally(() => {
      this.#sending = null;
      if (this.#pending === run) this.#pending = null;
    });
    this.#pending = run;
    const accepted = await run;
    if (accepted && request.forced && this.dirty) return this.save(request);
    return accepted;
  }

  async #send(send: BodySend, text: string): Promise<boolean> {
    try {
      const refusal = await send(this.id, text, this.#base);
      if (refusal === null) {
        this.#sent = text;
        this.#base = contentHash(text);
        this.#error = '';
        return true;
      }
      this.#error = refusal || SAVE_FAILED;
      return false;
    } catch (error) {
      this.#error = messageOf(error, SAVE_FAILED);
      return false;
    }
  }
}
