import type { AudioEnvelope } from './audio-envelope';
import type { DeviceAccess } from './keys';

/** The stored audio as a backup or a re-keying carries it: the index text and every chunk, in index order. */
export interface AudioSnapshot {
  index: string | null;
  chunks: { id: string; value: AudioEnvelope }[];
}

/**
 * The database writes the vault's key handling needs. Every write is a compare-and-swap against `expected`,
 * the `current` text this window last read or wrote (null when none existed), and runs in one transaction;
 * failures throw an Error whose message is the user-facing text.
 *
 * `deviceAccess`: a value sets the entry, null deletes it, undefined leaves it alone.
 * `legacy`: version-1 envelope text to keep under `before-orbo-extraction` unless that entry already exists.
 */
export interface VaultStorage {
  readCurrent(): Promise<string | null>;
  writeCurrent(write: {
    expected: string | null;
    text: string;
    legacy?: string | null;
    deviceAccess?: DeviceAccess | null;
  }): Promise<void>;
  setDeviceAccess(expected: string | null, value: DeviceAccess | null): Promise<void>;
  /** Deletes every chunk, stores the snapshot's index and chunks and the new `current`, all or nothing. */
  replaceAll(replace: {
    expected: string | null;
    text: string;
    audio: AudioSnapshot;
    legacy?: string | null;
    deviceAccess?: DeviceAccess | null;
  }): Promise<void>;
}
