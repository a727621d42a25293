// The preference store of the document. Reads are reactive: a component that reads a preference follows it.

import { untrack } from 'svelte';
import {
  mergePrefs,
  privatePart,
  readRecent,
  withRecent,
  withUsage,
  type PrefMap,
} from '../../records/index';

/** Receives the whole preference map after every change, to store it. */
export type PrefWriter = (prefs: PrefMap) => void | Promise<void>;

class PrefStore {
  #source = $state.raw<PrefMap>({});
  #overlay = $state.raw<PrefMap>({});
  #merged = $derived(mergePrefs(this.#source, this.#overlay));
  #sealed = false;
  #writer: PrefWriter | null = null;

  connect(source: Readonly<PrefMap>, writer: PrefWriter | null): void {
    // A copy: the caller's object may change later, and a new object always renews the merged view.
    this.#source = { ...source };
    this.#writer = writer;
  }

  get(key: string): unknown {
    return this.#merged[key];
  }

  // A write reads the current map untracked: an effect that writes a preference must not come to depend on the map
  // its own write replaces, or it runs again after every write, for ever.
  set(entries: Readonly<PrefMap>): Promise<void> {
    const next = { ...untrack(() => this.#merged), ...entries };
    this.#source = next;
    if (this.#sealed) {
      // Private keys are read from the overlay while it is sealed; a new value must land there too.
      const privateEntries = privatePart(entries);
      if (Object.keys(privateEntries).length > 0)
        this.#overlay = { ...this.#overlay, ...privateEntries };
    }
    return this.#write(next);
  }

  #write(prefs: PrefMap): Promise<void> {
    const writer = this.#writer;
    if (!writer) return Promise.resolve();
    try {
      return Promise.resolve(writer(prefs));
    } catch (error) {
      return Promise.reject(error instanceof Error ? error : new Error(String(error)));
    }
  }

  privatePrefs(): PrefMap {
    return privatePart(this.#source);
  }

  seal(prefs: Readonly<PrefMap>): void {
    this.#overlay = privatePart(prefs);
    this.#sealed = true;
  }

  forget(): void {
    this.#overlay = {};
    this.#sealed = false;
  }
}

// One store for the document: every view reads preferences without being handed it. It starts empty with no
// writer (changes stay in memory), and the workspace session connects the open vault's preferences.
const store = new PrefStore();

/** Makes `source` the current preferences and `writer` the one that stores them (none: changes stay in memory). */
export function connectVanduPrefs(
  source: Readonly<PrefMap>,
  writer: PrefWriter | null = null,
): void {
  store.connect(source, writer);
}

/** The value of a preference: the stored one, else the default (undefined for a key without one). */
export function getPref(key: string): unknown {
  return store.get(key);
}

/**
 * Replaces one preference and hands the whole map to the writer. The new value is in effect at once, even when
 * storing it fails; the returned promise then rejects with the writer's error.
 */
export function setPref(key: string, value: unknown): Promise<void> {
  return store.set({ [key]: value });
}

/** The device name preference when it holds a text; the actor falls back to the default device otherwise. */
export function deviceNamePref(): string | null {
  const name = getPref('deviceName');
  return typeof name === 'string' ? name : null;
}

/** `setPref` with a function of the current value. */
export function updatePref(key: string, update: (current: unknown) => unknown): Promise<void> {
  return setPref(key, update(untrack(() => getPref(key))));
}

/** The part of the current source that is not public. */
export function privatePrefs(): PrefMap {
  return store.privatePrefs();
}

/** Keeps the private part of `prefs` as an overlay over the source. */
export function sealPrefs(prefs: Readonly<PrefMap>): void {
  store.seal(prefs);
}

/** Clears the private overlay. */
export function dropPrivatePrefs(): void {
  store.forget();
}

/** Clears the private overlay. */
export function forgetPrivatePrefs(): void {
  store.forget();
}

/** The recently opened record ids, newest first. */
export function recentIds(): string[] {
  return readRecent(getPref('recent'));
}

/** Notes that a record's page was opened: its id moves to the front of `recent` and its `usage` rises; one write. */
export function rememberOpened(id: string): Promise<void> {
  return untrack(() =>
    store.set({
      recent: withRecent(getPref('recent'), id),
      usage: withUsage(getPref('usage'), id),
    }),
  );
}
