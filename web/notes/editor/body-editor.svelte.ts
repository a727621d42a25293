import { normalise } from '../../records';
import type { BodySend, Draft } from '../drafts/draft.svelte';
import type { DraftRegistry } from '../drafts/draft-registry.svelte';
import { firstTitleHeading, withTitleHeading } from './title-heading';

// The state of one body editor: read view or edit view, the draft it holds under its lease, the debounced save,
// leaving editing with a final save and the heading rename, and a body changed elsewhere while typing.

export const SAVE_DELAY_MS = 500;
export const BLUR_COMMIT_MS = 150;
export const RECOVERED_TEXT = 'Recovered unsaved text from this tab.';
export const ELSEWHERE_MARK = '<!-- Updated elsewhere -->';

export type StartMode = 'start' | 'end' | 'pointer' | 'passive';

export interface RenameRefusal {
  readonly message: string;
  /** A free title to suggest instead. */
  readonly hint?: string;
}

export interface BodyEditorPorts {
  readonly drafts: DraftRegistry;
  readonly send: BodySend;
  /** Renames the page; null on success. */
  readonly rename: (id: string, title: string) => Promise<RenameRefusal | null>;
  readonly toast: (text: string) => void;
  readonly setTimer?: (run: () => void, ms: number) => unknown;
  readonly clearTimer?: (handle: unknown) => void;
}

export interface BodyRecord {
  readonly id: string;
  /** The stored body. */
  readonly body: string;
  /** The page's display title. */
  readonly title: string;
  /** Only pages are renamed from their heading. */
  readonly isPage: boolean;
  readonly headingIsTitle: boolean;
}

export class BodyEditor {
  readonly #ports: BodyEditorPorts;
  #record: BodyRecord;
  #editing = $state(false);
  #text = $state('');
  #recovered = $state(false);
  #conflict = $state<string | null>(null);
  #draft = $state.raw<Draft | null>(null);
  #caret = $state<StartMode | null>(null);
  #lease = 0;
  #saveTimer: unknown = null;
  #blurTimer: unknown = null;
  #committing: Promise<void> | null = null;
  #lastStoredHeading: { text: string; title: string | undefined } = { text: '', title: undefined };

  constructor(ports: BodyEditorPorts, record: BodyRecord) {
    this.#ports = ports;
    this.#record = record;
  }

  get editing(): boolean {
    return this.#editing;
  }
  get text(): string {
    return this.#text;
  }
  get recovered(): boolean {
    return this.#recovered;
  }
  /** The other text when the stored body changed under the editor, else null. */
  get conflict(): string | null {
    return this.#conflict;
  }
  get error(): string {
    return this.#editing ? (this.#draft?.error ?? '') : '';
  }
  get saving(): boolean {
    return this.#draft?.sending != null;
  }
  /** Where the caret should go once the field is on screen; null when it should not be moved. */
  get caret(): StartMode | null {
    return this.#caret;
  }
  caretPlaced(): void {
    this.#caret = null;
  }

  #timer(run: () => void, ms: number): unknown {
    return (this.#ports.setTimer ?? ((r, t) => setTimeout(r, t)))(run, ms);
  }
  #clear(handle: unknown): void {
    if (handle === null) return;
    if (this.#ports.clearTimer) this.#ports.clearTimer(handle);
    else clearTimeout(handle as ReturnType<typeof setTimeout>);
  }

  /** New properties from the owner: a changed stored body may mean someone else saved this note. */
  update(record: BodyRecord): void {
    this.#record = record;
    const draft = this.#draft;
    if (!this.#editing || !draft) return;
    const stored = record.body;
    if (stored === draft.sent || stored === this.#text || stored === draft.sending) return;
    this.#conflict = stored;
  }

  /** Leaves edit mode at once when another editor took the draft. */
  checkLease(): void {
    const draft = this.#draft;
    if (!draft || !this.#editing || draft.owner === this.#lease) return;
    this.#stop();
  }

  async start(mode: StartMode = 'end'): Promise<void> {
    if (this.#committing) {
      await this.#committing;
      if (this.#draft && this.#draft.owner !== this.#lease) return;
    }
    if (this.#editing) return;
    const { drafts } = this.#ports;
    const naming = drafts.get(this.#record.id)?.naming;
    if (naming) {
      await naming.catch(() => undefined);
      return this.start(mode);
    }
    const draft = drafts.open(this.#record.id, this.#record.body, this.#record.title);
    if (!draft) return;
    this.#recovered = draft.dirty || draft.sending !== null;
    this.#lease = draft.take(this.#record.title);
    this.#draft = draft;
    this.#text = draft.body;
    this.#conflict = null;
    this.#editing = true;
    this.#caret = mode === 'passive' ? null : mode;
  }

  input(text: string): void {
    const draft = this.#draft;
    if (!this.#editing || !draft) return;
    this.#text = text;
    if (
      this.#record.headingIsTitle &&
      firstTitleHeading(text)?.title !== this.#storedHeading(draft.sent)
    )
      draft.markRename(this.#lease, true);
    const revision = draft.edit(this.#lease, text);
    if (revision === null) {
      this.#stop();
      return;
    }
    this.#clear(this.#saveTimer);
    this.#saveTimer = this.#timer(() => {
      this.#saveTimer = null;
      void this.#save(false, revision);
    }, SAVE_DELAY_MS);
  }

  #storedHeading(text: string): string | undefined {
    if (this.#lastStoredHeading.text !== text)
      this.#lastStoredHeading = { text, title: firstTitleHeading(text)?.title };
    return this.#lastStoredHeading.title;
  }

  #save(forced: boolean, revision?: number): Promise<boolean> {
    const draft = this.#draft;
    if (!draft) return Promise.resolve(false);
    return draft.save({
      lease: this.#lease,
      channel: this.#ports.drafts.channel(),
      forced,
      send: this.#ports.send,
      ...(revision !== undefined ? { revision } : {}),
    });
  }

  /** "Try again" under a failed save. */
  retry(): Promise<boolean> {
    this.#clear(this.#saveTimer);
    this.#saveTimer = null;
    return this.#save(true);
  }

  /** Keeps both texts: the other one is appended below a rule and becomes the known stored text. */
  showBoth(): void {
    const other = this.#conflict;
    const draft = this.#draft;
    if (other === null || !draft || this.saving) return;
    draft.adopt(this.#lease, other, false);
    this.#conflict = null;
    this.input(`${this.#text}\n\n---\n\n${ELSEWHERE_MARK}\n${other}`);
  }

  /** Drops the typed text for the other one. */
  useTheirs(): void {
    const other = this.#conflict;
    const draft = this.#draft;
    if (other === null || !draft || this.saving) return;
    this.#clear(this.#saveTimer);
    this.#saveTimer = null;
    draft.adopt(this.#lease, other, true);
    this.#text = other;
    this.#conflict = null;
  }

  /** The field lost the focus: leave editing shortly, unless it comes back or an error is shown. */
  blurred(): void {
    this.#clear(this.#blurTimer);
    this.#blurTimer = this.#timer(() => {
      this.#blurTimer = null;
      if (this.#editing && !this.error) void this.commit();
    }, BLUR_COMMIT_MS);
  }

  focused(): void {
    this.#clear(this.#blurTimer);
    this.#blurTimer = null;
  }

  /** Leaves editing: a final save, then the page rename from the heading; a failed save keeps the editor open. */
  commit(): Promise<void> {
    this.#committing ??= this.#commit().finally(() => {
      this.#committing = null;
    });
    return this.#committing;
  }

  async #commit(): Promise<void> {
    const draft = this.#draft;
    if (!draft || !this.#editing) return;
    this.#clear(this.#saveTimer);
    this.#saveTimer = null;
    if (!(await this.#save(true))) return;
    if (draft.owner !== this.#lease) return;
    this.#editing = false;
    this.#conflict = null;
    this.#recovered = false;
    if (draft.renameHeading) {
      let kept = true;
      await draft.rename(async () => {
        kept = await this.#renameFromHeading(draft);
      });
      if (!kept) {
        this.#editing = true;
        return;
      }
    }
    draft.release(this.#lease);
    this.#ports.drafts.prune(draft);
  }

  /** Answers false when the title had to be put back and that could not be saved. */
  async #renameFromHeading(draft: Draft): Promise<boolean> {
    draft.markRename(this.#lease, false);
    const { id, isPage, title } = this.#record;
    const heading = firstTitleHeading(draft.sent);
    if (
      !isPage ||
      !heading ||
      heading.title === '' ||
      normalise(heading.title) === normalise(title)
    )
      return true;
    const refusal = await this.#ports.rename(id, heading.title);
    if (!refusal) return true;
    this.#ports.toast(
      refusal.hint ? `${refusal.message} · try ‘${refusal.hint}’` : refusal.message,
    );
    const reverted = withTitleHeading(draft.body, title);
    draft.edit(this.#lease, reverted);
    this.#text = reverted;
    return this.#save(true);
  }

  /** The editor goes away: an open edit is committed; a failed save leaves the draft for recovery. */
  destroy(): void {
    this.#clear(this.#blurTimer);
    this.#blurTimer = null;
    if (this.#editing) {
      void this.commit().then(() => {
        const draft = this.#draft;
        if (draft && this.#editing) {
          this.#stop();
        }
      });
    }
  }

  #stop(): void {
    this.#clear(this.#saveTimer);
    this.#clear(this.#blurTimer);
    this.#saveTimer = null;
    this.#blurTimer = null;
    this.#editing = false;
    this.#conflict = null;
    const draft = this.#draft;
    if (draft) {
      draft.release(this.#lease);
      this.#ports.drafts.prune(draft);
    }
  }
}
