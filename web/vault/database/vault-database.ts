import type { AudioEnvelope } from '../crypto/audio-envelope';
import type { DeviceAccess } from '../crypto/keys';
import type { VaultStorage } from '../crypto/vault-storage';
import { compareAndSwap, storedText, type SwapOutcome } from './compare-and-swap';
import { settled } from './idb';
import {
  AUDIO_INDEX_KEY,
  chunkKey,
  chunkKeyRange,
  CURRENT_KEY,
  DEVICE_ACCESS_KEY,
  LEGACY_KEY,
  VAULT_STORE,
} from './layout';
import {
  AUDIO_READ_FAILED,
  AUDIO_WRITE_FAILED,
  AUDIO_WRITE_REFUSED,
  CANNOT_READ,
  CANNOT_READ_DEVICE_ACCESS,
  DEVICE_ACCESS_REFUSED,
  REPLACE_FAILED,
  REPLACE_REFUSED,
  SAVE_FAILED,
  SAVE_REFUSED,
} from './messages';

/** One audio write: the new index text, at most one new chunk and the chunks it replaces or drops. */
export interface AudioWrite {
  /** The `current` text this window last read or wrote. */
  expectedCurrent: string | null;
  /** The `audio-index` text the audio store last read or wrote. */
  expectedIndex: string | null;
  indexText: string;
  chunk?: { id: string; value: AudioEnvelope };
  remove: readonly string[];
  /** The caller's last word, called inside the transaction just before writing; throwing aborts the write. */
  check?: () => void;
}

// Vault writes must survive a power cut once reported saved; audio chunks arrive every few seconds and a
// crash may lose the last of them anyway, so they take the platform's default.
const VAULT_DURABILITY: IDBTransactionDurability = 'strict';

/** Stores or removes the device key; undefined leaves it as it is. */
function putDeviceAccess(store: IDBObjectStore, value: DeviceAccess | null | undefined): void {
  if (value) store.put({ key: value.key, salt: value.salt }, DEVICE_ACCESS_KEY);
  else if (value === null) store.delete(DEVICE_ACCESS_KEY);
}

/** Writes the vault text, keeps the version-1 text once, and sets the device key, in one transaction. */
function putVault(
  store: IDBObjectStore,
  entries: { text: string; legacy?: string | null | undefined; deviceAccess?: DeviceAccess | null },
  storedLegacy: unknown,
): void {
  store.put(entries.text, CURRENT_KEY);
  if (typeof entries.legacy === 'string' && storedLegacy === undefined)
    store.put(entries.legacy, LEGACY_KEY);
  putDeviceAccess(store, entries.deviceAccess);
}

// Looking a text up in a set hashes all of its megabytes; in the usual case the set is empty.
function isListed(texts: ReadonlySet<string | null>, text: string | null): boolean {
  return texts.size > 0 && texts.has(text);
}

function isDeviceAccess(value: unknown): value is DeviceAccess {
  if (typeof value !== 'object' || value === null) return false;
  const { key, salt } = value as { key?: unknown; salt?: unknown };
  return typeof salt === 'string' && typeof key === 'object' && key !== null;
}

/**
 * The vault database of one document: reads, and writes that compare the stored `current` text (and for
 * audio the `audio-index` text) with what this document last read or wrote, each in one transaction.
 *
 * An expectation found stale is remembered: every later write made against it is refused without touching
 * the database, even if the stored text should come back to it (a restored backup carries the envelope
 * text it was made from). A refused document therefore keeps refusing until it reloads and reads again.
 */
export class VaultDatabase implements VaultStorage {
  readonly #db: IDBDatabase;
  readonly #staleCurrent = new Set<string | null>();
  readonly #staleIndex = new Set<string | null>();

  constructor(db: IDBDatabase) {
    this.#db = db;
  }

  close(): void {
    this.#db.close();
  }

  async #read(key: string, failure: string): Promise<unknown> {
    try {
      const transaction = this.#db.transaction(VAULT_STORE, 'readonly');
      return await settled(transaction.objectStore(VAULT_STORE).get(key));
    } catch {
      throw new Error(failure);
    }
  }

  /** The stored vault envelope text, or null before the first vault was created. */
  async readCurrent(): Promise<string | null> {
    const value = await this.#read(CURRENT_KEY, CANNOT_READ);
    if (value === undefined) return null;
    if (typeof value !== 'string') throw new Error(CANNOT_READ);
    return value;
  }

  /** The device key and its salt, or null while password protection is on (or the entry is unusable). */
  async readDeviceAccess(): Promise<DeviceAccess | null> {
    const value = await this.#read(DEVICE_ACCESS_KEY, CANNOT_READ_DEVICE_ACCESS);
    return isDeviceAccess(value) ? { key: value.key, salt: value.salt } : null;
  }

  /** The stored `before-orbo-extraction` text, or null. */
  async readLegacy(): Promise<string | null> {
    const value = await this.#read(LEGACY_KEY, CANNOT_READ);
    return typeof value === 'string' ? value : null;
  }

  #settle(
    outcome: SwapOutcome,
    stale: { set: Set<string | null>; value: string | null }[],
    refusal: string,
    failure: string,
  ): void {
    if (outcome === 'committed') return;
    if (outcome === 'refused') {
      for (const { set, value } of stale) set.add(value);
      throw new Error(refusal);
    }
    throw new Error(failure);
  }

  #isStale(expected: string | null): boolean {
    return isListed(this.#staleCurrent, expected);
  }

  async writeCurrent(write: Parameters<VaultStorage['writeCurrent']>[0]): Promise<void> {
    const { expected, text, legacy, deviceAccess } = write;
    if (this.#isStale(expected)) throw new Error(SAVE_REFUSED);
    const keepLegacy = typeof legacy === 'string';
    const outcome = await compareAndSwap(
      this.#db,
      keepLegacy ? [CURRENT_KEY, LEGACY_KEY] : [CURRENT_KEY],
      (store, [current, storedLegacy]) => {
        if (storedText(current) !== expected) return false;
        putVault(store, { text, legacy, deviceAccess }, storedLegacy);
        return true;
      },
      VAULT_DURABILITY,
    );
    this.#settle(
      outcome,
      [{ set: this.#staleCurrent, value: expected }],
      SAVE_REFUSED,
      SAVE_FAILED,
    );
  }

  async setDeviceAccess(expected: string | null, value: DeviceAccess | null): Promise<void> {
    if (this.#isStale(expected)) throw new Error(DEVICE_ACCESS_REFUSED);
    const outcome = await compareAndSwap(
      this.#db,
      [CURRENT_KEY],
      (store, [current]) => {
        if (storedText(current) !== expected) return false;
        putDeviceAccess(store, value);
        return true;
      },
      VAULT_DURABILITY,
    );
    this.#settle(
      outcome,
      [{ set: this.#staleCurrent, value: expected }],
      DEVICE_ACCESS_REFUSED,
      DEVICE_ACCESS_REFUSED,
    );
  }

  async replaceAll(replace: Parameters<VaultStorage['replaceAll']>[0]): Promise<void> {
    const { expected, text, audio, legacy, deviceAccess } = replace;
    if (this.#isStale(expected)) throw new Error(REPLACE_REFUSED);
    const keepLegacy = typeof legacy === 'string';
    const outcome = await compareAndSwap(
      this.#db,
      keepLegacy ? [CURRENT_KEY, LEGACY_KEY] : [CURRENT_KEY],
      (store, [current, storedLegacy]) => {
        if (storedText(current) !== expected) return false;
        store.delete(chunkKeyRange());
        if (audio.index === null) store.delete(AUDIO_INDEX_KEY);
        else store.put(audio.index, AUDIO_INDEX_KEY);
        for (const chunk of audio.chunks) store.put(chunk.value, chunkKey(chunk.id));
        putVault(store, { text, legacy, deviceAccess }, storedLegacy);
        return true;
      },
      VAULT_DURABILITY,
    );
    this.#settle(
      outcome,
      [{ set: this.#staleCurrent, value: expected }],
      REPLACE_REFUSED,
      REPLACE_FAILED,
    );
  }

  /** The stored audio index text, or null while no audio was ever stored. */
  async readAudioIndex(): Promise<string | null> {
    const value = await this.#read(AUDIO_INDEX_KEY, AUDIO_READ_FAILED);
    if (value === undefined) return null;
    if (typeof value !== 'string') throw new Error(AUDIO_READ_FAILED);
    return value;
  }

  /** A stored chunk object, or undefined when none is stored under that id. */
  async readChunk(id: string): Promise<unknown> {
    return this.#read(chunkKey(id), AUDIO_READ_FAILED);
  }

  /** Several stored chunk objects in one read-only transaction, in the order asked (undefined when absent). */
  async readChunks(ids: readonly string[]): Promise<unknown[]> {
    try {
      const store = this.#db.transaction(VAULT_STORE, 'readonly').objectStore(VAULT_STORE);
      return await Promise.all(ids.map((id) => settled(store.get(chunkKey(id)))));
    } catch {
      throw new Error(AUDIO_READ_FAILED);
    }
  }

  /**
   * Writes the audio index and a chunk, and deletes replaced or dropped chunks, only while both `current`
   * and `audio-index` still hold what this document expects; the caller's check runs first inside the
   * transaction.
   */
  async writeAudio(write: AudioWrite): Promise<void> {
    const { expectedCurrent, expectedIndex, indexText, chunk, remove, check } = write;
    if (this.#isStale(expectedCurrent) || isListed(this.#staleIndex, expectedIndex))
      throw new Error(AUDIO_WRITE_REFUSED);
    const stale: { set: Set<string | null>; value: string | null }[] = [];
    const outcome = await compareAndSwap(
      this.#db,
      [CURRENT_KEY, AUDIO_INDEX_KEY],
      (store, values) => {
        check?.();
        const [current, index] = values.map(storedText);
        if (current !== expectedCurrent)
          stale.push({ set: this.#staleCurrent, value: expectedCurrent });
        if (index !== expectedIndex) stale.push({ set: this.#staleIndex, value: expectedIndex });
        if (stale.length > 0) return false;
        store.put(indexText, AUDIO_INDEX_KEY);
        if (chunk) store.put(chunk.value, chunkKey(chunk.id));
        for (const id of remove) store.delete(chunkKey(id));
        return true;
      },
    );
    this.#settle(outcome, stale, AUDIO_WRITE_REFUSED, AUDIO_WRITE_FAILED);
  }
}
