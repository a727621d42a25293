import { type AudioEnvelope, openAudio, sealAudio } from '../crypto/audio-envelope';
import { type CryptoSource, platformCrypto } from '../crypto/crypto-source';
import type { AudioSnapshot } from '../crypto/vault-storage';
import type { VaultDatabase } from '../database/vault-database';
import { type AudioIndex, openAudioIndex, sealAudioIndexTexts } from './audio-index';
import { AudioLedger, type LedgerChange } from './audio-ledger';
import { AUDIO_BACKUP_INCOMPLETE, AUDIO_LOCKED, CHUNK_INCOMPLETE, CHUNK_MISSING } from './messages';

/** The database operations the audio store needs. */
export type AudioDatabase = Pick<
  VaultDatabase,
  'readAudioIndex' | 'readChunk' | 'readChunks' | 'writeAudio'
>;

/** A chunk as `list` reports it. */
export interface AudioPart {
  seg: number;
  n: number;
  bytes: number;
}

/** Called inside the write transaction just before writing; throwing abandons the write. */
export type WriteCheck = () => void;

export interface AudioStoreOptions {
  database: AudioDatabase;
  key: CryptoKey;
  /** The `current` text this window last read or wrote. */
  vaultText: () => string | null;
  crypto?: CryptoSource;
  /** A new random chunk id (a UUID). */
  newId?: () => string;
}

/**
 * The encrypted audio of one open vault: the index in memory with the index text last read or written, and
 * the chunks in the database. Writes run one after another; each is one transaction that compares both the
 * vault text and the index text with what this window expects, so another window's write blocks this one's.
 */
export class AudioStore {
  readonly #database: AudioDatabase;
  readonly #key: CryptoKey;
  readonly #vaultText: () => string | null;
  readonly #crypto: CryptoSource;
  readonly #newId: () => string;
  #index: AudioIndex | null;
  // Built on the first write, so that opening (part of every unlock) does not pay for it.
  #ledger: AudioLedger | null = null;
  #indexText: string | null;
  #chain: Promise<unknown> = Promise.resolve();

  private constructor(options: AudioStoreOptions, index: AudioIndex, indexText: string | null) {
    this.#database = options.database;
    this.#key = options.key;
    this.#vaultText = options.vaultText;
    this.#crypto = options.crypto ?? platformCrypto();
    this.#newId = options.newId ?? (() => globalThis.crypto.randomUUID());
    this.#index = index;
    this.#indexText = indexText;
  }

  /** Reads and decrypts the stored index (none stored: empty); any failure fails the opening. */
  static async open(options: AudioStoreOptions): Promise<AudioStore> {
    const text = await options.database.readAudioIndex();
    const index = await openAudioIndex(text, options.key, options.crypto);
    return new AudioStore(options, index, text);
  }

  get closed(): boolean {
    return this.#index === null;
  }

  #require(): AudioIndex {
    if (this.#index === null) throw new Error(AUDIO_LOCKED);
    return this.#index;
  }

  // Writes and snapshots wait for the previous one, so the index they start from is the latest.
  #serial<T>(work: () => Promise<T>): Promise<T> {
    const run = this.#chain.then(work, work);
    this.#chain = run.catch(() => undefined);
    return run;
  }

  #requireLedger(): AudioLedger {
    const index = this.#require();
    this.#ledger ??= new AudioLedger(index.entries);
    return this.#ledger;
  }

  async #write(
    ledger: AudioLedger,
    change: LedgerChange,
    chunk: { id: string; bytes: Uint8Array<ArrayBuffer> } | null,
    check: WriteCheck | undefined,
  ): Promise<void> {
    const indexText = await sealAudioIndexTexts(change.texts, this.#key, this.#crypto);
    const sealed: { id: string; value: AudioEnvelope } | undefined = chunk
      ? { id: chunk.id, value: await sealAudio(chunk.bytes, chunk.id, this.#key, this.#crypto) }
      : undefined;
    this.#require();
    await this.#database.writeAudio({
      expectedCurrent: this.#vaultText(),
      expectedIndex: this.#indexText,
      indexText,
      ...(sealed ? { chunk: sealed } : {}),
      remove: change.removed.map((entry) => entry.id),
      ...(check ? { check } : {}),
    });
    // A store closed while the write ran stays closed.
    if (this.#index === null) return;
    ledger.adopt(change);
    this.#index = { version: 1, entries: [...change.entries] };
    this.#indexText = indexText;
  }

  /**
   * Stores a chunk under a new chunk id, replacing (and deleting) the chunk stored before at the same
   * recording, segment and chunk number.
   */
  put(
    recording: string,
    seg: number,
    n: number,
    bytes: Uint8Array<ArrayBuffer>,
    check?: WriteCheck,
  ): Promise<void> {
    return this.#serial(async () => {
      const ledger = this.#requireLedger();
      const id = this.#newId();
      const change = ledger.put({ recording, seg, n, id, bytes: bytes.length });
      await this.#write(ledger, change, { id, bytes }, check);
    });
  }

  /** Removes all of a recording's chunks, or those of one segment; nothing is written when there are none. */
  drop(recording: string, seg?: number, check?: WriteCheck): Promise<void> {
    return this.#serial(async () => {
      const ledger = this.#requireLedger();
      const change = ledger.drop(
        (entry) => entry.recording === recording && (seg === undefined || entry.seg === seg),
      );
      if (change.removed.length === 0) return;
      await this.#write(ledger, change, null, check);
    });
  }

  /** A recording's chunks by segment, then chunk number. */
  async list(recording: string): Promise<AudioPart[]> {
    return this.#require()
      .entries.filter((entry) => entry.recording === recording)
      .map(({ seg, n, bytes }) => ({ seg, n, bytes }))
      .sort((a, b) => a.seg - b.seg || a.n - b.n);
  }

  /** A chunk's audio bytes, or undefined when the index has no such chunk. */
  async get(
    recording: string,
    seg: number,
    n: number,
  ): Promise<Uint8Array<ArrayBuffer> | undefined> {
    const entry = this.#require().entries.find(
      (candidate) =>
        candidate.recording === recording && candidate.seg === seg && candidate.n === n,
    );
    if (!entry) return undefined;
    const value = await this.#database.readChunk(entry.id);
    if (value === undefined) throw new Error(CHUNK_MISSING);
    const bytes = await openAudio(value, entry.id, this.#key, this.#crypto);
    if (bytes.length !== entry.bytes) throw new Error(CHUNK_INCOMPLETE);
    return bytes;
  }

  /** The distinct recording keys of the index, in index order. */
  async recordings(): Promise<string[]> {
    return [...new Set(this.#require().entries.map((entry) => entry.recording))];
  }

  /** For backups: the stored index text and every stored chunk, in index order, as stored. */
  snapshot(): Promise<AudioSnapshot> {
    return this.#serial(async () => {
      const index = this.#require();
      const indexText = this.#indexText;
      const ids = index.entries.map((entry) => entry.id);
      const values = await this.#database.readChunks(ids);
      const chunks = ids.map((id, at) => {
        const value = values[at];
        if (value === undefined) throw new Error(AUDIO_BACKUP_INCOMPLETE);
        return { id, value: value as AudioEnvelope };
      });
      return { index: indexText, chunks };
    });
  }

  /** Marks the store closed and forgets the index; every operation then fails with "Audio vault is locked". */
  close(): void {
    this.#index = null;
    this.#ledger = null;
    this.#indexText = null;
  }
}
