import type { Theme } from '../../records/index';
import type { AudioStore } from '../audio/audio-store';
import type { CryptoSource } from '../crypto/crypto-source';
import type { VaultDatabase } from '../database/vault-database';
import type { VaultDocument } from '../document/vault-document';

/** The colour theme as the root holds it (the records layer's theme state serves). */
export interface RootTheme {
  readonly current: Theme;
  readonly dark: boolean;
  adopt(pref: unknown): void;
  toggle(vaultOpen: boolean): unknown;
  choose(theme: Theme, vaultOpen: boolean): void;
}

/** What the root needs of the page, the workspace and the host; injected so that tests control each. */
export interface VaultRootPorts {
  openDatabase(): Promise<VaultDatabase>;
  now(): number;
  /** The document is hidden (another tab, a minimised window). */
  hidden(): boolean;
  reload(): void;
  /** The mounted workspace's flush; resolves at once while none is mounted. */
  flush(): Promise<void>;
  /** The recording runtime is in its `recording` phase. */
  isRecording(): boolean;
  /** Asks the browser to keep the site's storage; the answer does not matter. */
  persistStorage(): Promise<unknown>;
  /** Asks the desktop host to close the window. */
  closeWindow(): Promise<unknown>;
  /** Offers a file; a promise settles when the file is known to be saved, or rejects when it could not be. */
  download(blob: Blob, name: string): Promise<void> | void;
  theme: RootTheme;
  crypto?: CryptoSource;
}

/** What the workspace is mounted with while the vault is open. */
export interface OpenedVault {
  readonly document: VaultDocument;
  /** Seals and writes a whole document as the new `current` (compare-and-swap). */
  readonly save: (document: VaultDocument) => Promise<void>;
  readonly audio: AudioStore;
}
