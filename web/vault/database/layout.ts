import { VAULT_APP } from '../crypto/envelope';

// Where everything of the workspace lives: one database with one key-value object store.

export const DATABASE_NAME = `vandu-${VAULT_APP}-v1`;
export const DATABASE_VERSION = 1;
export const VAULT_STORE = 'vault';

/** The vault envelope text. */
export const CURRENT_KEY = 'current';
/** A version-1 envelope text exactly as it was found, kept once when it is first converted. */
export const LEGACY_KEY = 'before-orbo-extraction';
/** The vault key and its salt while password protection is off. */
export const DEVICE_ACCESS_KEY = 'device-access';
/** The encrypted audio index text. */
export const AUDIO_INDEX_KEY = 'audio-index';
/** Prefix of every encrypted audio chunk; the rest of the key is the chunk id. */
export const CHUNK_PREFIX = 'chunk:';

export const chunkKey = (id: string): string => CHUNK_PREFIX + id;

/** Every `chunk:` key: ";" is the character after ":", so the range holds exactly the keys with the prefix. */
export function chunkKeyRange(): IDBKeyRange {
  return IDBKeyRange.bound(CHUNK_PREFIX, 'chunk;', false, true);
}
