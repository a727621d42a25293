// How the workspace ties the preference store to the vault while it is open.

import { messageOf, type PrefMap } from '../../records/index';
import { connectVanduPrefs } from './store.svelte';

/** The part of the local vault store that keeps preferences. */
export interface PrefsBackend {
  /** Stores the whole preference map in the vault (the stored recording bookmarks stay as they are). */
  savePrefs(prefs: PrefMap): Promise<void>;
}

export interface WorkspacePrefsHooks {
  /** After each successful save, e.g. to recompute the recent recordings. */
  saved?(): void;
  /** After a failed save, with the message to show in the workspace's error line. */
  failed?(message: string): void;
}

export interface WorkspacePrefs {
  /** The message of the last save when it failed, else null. */
  readonly lastError: string | null;
  /** Leaves the store with no preferences and no writer. */
  disconnect(): void;
}

/** Connects the store to the vault's preferences; a vault without a theme opens light. */
export function connectWorkspacePrefs(
  vaultPrefs: Readonly<PrefMap> | null | undefined,
  backend: PrefsBackend,
  hooks: WorkspacePrefsHooks = {},
): WorkspacePrefs {
  let lastError: string | null = null;

  connectVanduPrefs({ theme: 'light', ...vaultPrefs }, async (prefs) => {
    try {
      await backend.savePrefs(prefs);
    } catch (error) {
      lastError = messageOf(error);
      hooks.failed?.(lastError);
      return;
    }
    lastError = null;
    hooks.saved?.();
  });

  return {
    get lastError() {
      return lastError;
    },
    disconnect: () => connectVanduPrefs({}),
  };
}
