// Test helpers for the vault root: ports over a private in-memory IndexedDB with a clock, a hidden flag, a
// flush and a window close the test controls, and a record of what the root asked of them.
import type { IDBFactory } from 'fake-indexeddb';
import { vi } from 'vitest';
import { ThemeState } from '../../runtime/prefs/index';
import type { CryptoSource } from '../crypto/crypto-source';
import { openWindow } from './databases';
import { VaultRoot, type VaultRootPorts } from '../root/vault-root.svelte';

export const START_TIME = 1_790_000_000_000;

export interface RootHarness {
  root: VaultRoot;
  /** In order: "flush", "reload", "close", "persist", "theme:<stored theme>". */
  events: string[];
  downloads: { blob: Blob; name: string }[];
  clock: { now: number };
  set: {
    hidden(value: boolean): void;
    recording(value: boolean): void;
    /** The next flushes fail with this error (null: they succeed). */
    flushError(error: Error | null): void;
    /** The next flushes run this instead. */
    flushWith(run: () => Promise<void>): void;
    closeError(error: Error | null): void;
    /** The next downloads are recorded, then fail with this error (null: they are saved). */
    downloadError(error: Error | null): void;
  };
}

export function rootHarness(
  profile: IDBFactory,
  options: { crypto?: CryptoSource; openDatabase?: VaultRootPorts['openDatabase'] } = {},
): RootHarness {
  const events: string[] = [];
  const downloads: RootHarness['downloads'] = [];
  const clock = { now: START_TIME };
  let hidden = false;
  let recording = false;
  let flushError: Error | null = null;
  let flushRun: (() => Promise<void>) | null = null;
  let closeError: Error | null = null;
  let downloadError: Error | null = null;
  const element = { setAttribute: vi.fn() } as unknown as Element;
  const theme = new ThemeState(element, (chosen) => void events.push(`theme:${chosen}`));
  const root = new VaultRoot({
    openDatabase: options.openDatabase ?? (() => openWindow(profile)),
    now: () => clock.now,
    hidden: () => hidden,
    reload: () => void events.push('reload'),
    flush: async () => {
      events.push('flush');
      if (flushRun) return flushRun();
      if (flushError) throw flushError;
    },
    isRecording: () => recording,
    persistStorage: async () => void events.push('persist'),
    closeWindow: async () => {
      events.push('close');
      if (closeError) throw closeError;
    },
    download: async (blob, name) => {
      downloads.push({ blob, name });
      if (downloadError) throw downloadError;
    },
    theme,
    ...(options.crypto ? { crypto: options.crypto } : {}),
  });
  return {
    root,
    events,
    downloads,
    clock,
    set: {
      hidden: (value) => void (hidden = value),
      recording: (value) => void (recording = value),
      flushError: (error) => void (flushError = error),
      flushWith: (run) => void (flushRun = run),
      closeError: (error) => void (closeError = error),
      downloadError: (error) => void (downloadError = error),
    },
  };
}

/** Waits for the root's passphrase prompt and answers it (null: cancels it). */
export async function answerPrompt(root: VaultRoot, passphrase: string | null): Promise<string> {
  await vi.waitFor(() => {
    if (root.prompt.request === null) throw new Error('no prompt yet');
  });
  const title = root.prompt.request?.title ?? '';
  if (passphrase === null) {
    root.prompt.cancel();
  } else {
    root.prompt.first = passphrase;
    root.prompt.repeat = passphrase;
    root.prompt.submit();
  }
  return title;
}
