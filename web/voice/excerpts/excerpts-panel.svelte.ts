import type { StoredRecord } from '../../records/index';
import {
  EXCERPT_FILE,
  EXCERPT_TYPE,
  excerptWav,
  type DecodedChannels,
  type ExcerptSource,
} from './excerpt-export';
import { excerptsJson, excerptsOf, type ExcerptRange } from './excerpt-ranges';

// The excerpts panel's state: its fields, the acknowledgement that a download leaves the vault unencrypted, a busy
// flag while a range is saved or decoded, and the last error. Saving goes through `voice.excerpts.set`; the
// record itself is read fresh each time, never kept.

export interface ExcerptsPanelPorts {
  /** The recording as stored now, or undefined when it is gone. */
  readonly record: () => StoredRecord | undefined;
  /** Runs an operation; resolves to the refusal's message, or null when it was applied. */
  readonly dispatch: (
    op: string,
    args: Readonly<Record<string, unknown>>,
  ) => Promise<string | null>;
  readonly flush: () => Promise<void>;
  readonly decode: (blob: Blob, rate: number) => Promise<DecodedChannels>;
  readonly download: (blob: Blob, name: string) => Promise<void>;
  readonly player: ExcerptSource & { seek(ms: number, play?: boolean): void };
  readonly uuid: () => string;
}

const toMs = (seconds: number): number => Math.round(seconds * 1000);
const message = (error: unknown): string =>
  error instanceof Error ? error.message : String(error);

export class ExcerptsPanel {
  #name = $state('');
  #start = $state(0);
  #end = $state(5);
  #acknowledged = $state(false);
  #busy = $state(false);
  #decoding = $state(false);
  #error = $state('');
  #gone = false;
  readonly #ports: ExcerptsPanelPorts;

  constructor(ports: ExcerptsPanelPorts) {
    this.#ports = ports;
  }

  get name(): string {
    return this.#name;
  }
  get start(): number {
    return this.#start;
  }
  get end(): number {
    return this.#end;
  }
  get acknowledged(): boolean {
    return this.#acknowledged;
  }
  get busy(): boolean {
    return this.#busy;
  }
  get decoding(): boolean {
    return this.#decoding;
  }
  get error(): string {
    return this.#error;
  }

  setName(value: string): void {
    this.#name = value;
  }
  setStart(value: number): void {
    this.#start = value;
  }
  setEnd(value: number): void {
    this.#end = value;
  }
  acknowledge(value: boolean): void {
    this.#acknowledged = value;
  }

  /** The ranges of the record as it is now. */
  ranges(record: StoredRecord | undefined): ExcerptRange[] {
    return record ? excerptsOf(record) : [];
  }

  canSave(live: boolean): boolean {
    return !live && !this.#busy && this.#name.trim() !== '';
  }

  async #replace(build: (current: ExcerptRange[]) => unknown[]): Promise<boolean> {
    const record = this.#ports.record();
    if (!record) return false;
    this.#busy = true;
    this.#error = '';
    try {
      const refusal = await this.#ports.dispatch('voice.excerpts.set', {
        id: record.id,
        expected: excerptsJson(record),
        excerpts: build(excerptsOf(record)),
      });
      if (refusal !== null && !this.#gone) this.#error = refusal;
      return refusal === null;
    } finally {
      this.#busy = false;
    }
  }

  /** Adds a range from the fields; success clears the name. */
  async save(): Promise<void> {
    const range = {
      id: this.#ports.uuid(),
      label: this.#name.trim(),
      start: toMs(this.#start),
      end: toMs(this.#end),
    };
    if (await this.#replace((current) => [...current, range])) this.#name = '';
  }

  async remove(range: ExcerptRange): Promise<void> {
    await this.#replace((current) => current.filter((each) => each.id !== range.id));
  }

  /** Whether the player holds this recording, so a range can be opened in it. */
  holds(recordId: string): boolean {
    return this.#ports.player.id === recordId;
  }

  open(range: ExcerptRange): void {
    this.#ports.player.seek(range.start);
  }

  /** Decodes the range on this device and offers it as a WAV file. */
  async download(range: ExcerptRange, recordId: string): Promise<void> {
    if (this.#busy || !this.#acknowledged) return;
    this.#busy = true;
    this.#decoding = true;
    this.#error = '';
    try {
      const bytes = await excerptWav(
        { recordId, label: range.label, start: range.start, end: range.end },
        this.#ports.player,
        {
          flush: this.#ports.flush,
          recordJson: () => {
            const record = this.#ports.record();
            return record ? JSON.stringify(record) : null;
          },
          decode: this.#ports.decode,
        },
        () => this.#gone,
      );
      if (!bytes || this.#gone) return;
      this.#decoding = false;
      await this.#ports.download(
        new Blob([bytes as BlobPart], { type: EXCERPT_TYPE }),
        EXCERPT_FILE,
      );
      this.#acknowledged = false;
    } catch (error) {
      if (!this.#gone) this.#error = message(error);
    } finally {
      this.#busy = false;
      this.#decoding = false;
    }
  }

  /** The panel went away: a download still decoding is dropped. */
  dispose(): void {
    this.#gone = true;
  }
}
