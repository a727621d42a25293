// Shared by the crypto tests: a stand-in validator, an in-memory storage with the compare-and-swap
// rules of the database, and a random source with a fixed output.
import type { CryptoSource } from '../crypto/crypto-source';
import type { DeviceAccess } from '../crypto/keys';
import type { AudioSnapshot, VaultStorage } from '../crypto/vault-storage';

export interface TestDocument {
  version: 1 | 2;
  [field: string]: unknown;
}

/** Accepts what looks like a version-2 or version-1 vault document; the real rules live with the database. */
export function validateTestDocument(value: unknown): TestDocument {
  if (typeof value !== 'object' || value === null) throw new Error('Invalid Sorn Voice vault');
  const version = (value as { version?: unknown }).version;
  if (version === 2 && Array.isArray((value as { recs?: unknown }).recs))
    return value as TestDocument;
  if (version === 1 && Array.isArray((value as { items?: unknown }).items))
    return value as TestDocument;
  throw new Error('Invalid Sorn Voice vault');
}

export const testOptions = { validate: validateTestDocument };

export function freshDocument(note = 'The quiet harbour meeting notes'): TestDocument {
  return {
    version: 2,
    recs: [{ id: 'item:01HZX3K7Q9N5V8W2C4T6Y0B1DA', type: 'item', slug: 'harbour', title: note }],
    bodies: [],
    activity: [],
    meta: { schemaVersion: 4, seedVersion: 0, rev: 0, origin: 'baseline', writes: 0 },
    prefs: {},
  };
}

/** The platform's Web Crypto with `getRandomValues` replaced by a fixed byte pattern (each call restarts it). */
export function fixedRandom(pattern: (index: number) => number): CryptoSource {
  return {
    subtle: globalThis.crypto.subtle,
    getRandomValues<T extends ArrayBufferView | null>(array: T): T {
      if (array instanceof Uint8Array)
        for (let i = 0; i < array.length; i++) array[i] = pattern(i) & 0xff;
      return array;
    },
  };
}

/** In-memory `vault` store entries with the database's compare-and-swap behaviour and messages. */
export class MemoryVaultStorage implements VaultStorage {
  current: string | null = null;
  legacy: string | null = null;
  deviceAccess: DeviceAccess | null = null;
  audio: AudioSnapshot = { index: null, chunks: [] };
  writes = 0;

  async readCurrent(): Promise<string | null> {
    return this.current;
  }

  async writeCurrent(write: Parameters<VaultStorage['writeCurrent']>[0]): Promise<void> {
    if (this.current !== write.expected)
      throw new Error('Another window changed this vault. Lock and unlock to reload it.');
    this.current = write.text;
    if (write.legacy != null && this.legacy === null) this.legacy = write.legacy;
    if (write.deviceAccess !== undefined) this.deviceAccess = write.deviceAccess;
    this.writes++;
  }

  async setDeviceAccess(expected: string | null, value: DeviceAccess | null): Promise<void> {
    if (this.current !== expected) throw new Error('The vault changed. Reopen it and try again.');
    this.deviceAccess = value;
    this.writes++;
  }

  async replaceAll(replace: Parameters<VaultStorage['replaceAll']>[0]): Promise<void> {
    if (this.current !== replace.expected) throw new Error('Another window changed the vault');
    this.current = replace.text;
    this.audio = replace.audio;
    if (replace.legacy != null && this.legacy === null) this.legacy = replace.legacy;
    if (replace.deviceAccess !== undefined) this.deviceAccess = replace.deviceAccess;
    this.writes++;
  }
}

/** The platform's crypto, counting the PBKDF2 derivations made through it. */
export function countingCrypto(): { crypto: CryptoSource; derivations: { count: number } } {
  const derivations = { count: 0 };
  const subtle = globalThis.crypto.subtle;
  const counted = {
    importKey: subtle.importKey.bind(subtle),
    encrypt: subtle.encrypt.bind(subtle),
    decrypt: subtle.decrypt.bind(subtle),
    deriveKey: (...args: Parameters<SubtleCrypto['deriveKey']>) => {
      derivations.count++;
      return subtle.deriveKey(...args);
    },
  } as unknown as SubtleCrypto;
  const crypto: CryptoSource = {
    subtle: counted,
    getRandomValues: (array) => globalThis.crypto.getRandomValues(array),
  };
  return { crypto, derivations };
}
