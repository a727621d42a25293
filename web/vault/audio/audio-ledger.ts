import {
  AUDIO_LIMIT_BYTES,
  type AudioEntry,
  audioEntryText,
  checkAudioEntry,
  MAX_AUDIO_CHUNKS,
  placeOf,
} from './audio-index';
import { AUDIO_FULL, INVALID_AUDIO_INDEX } from './messages';

/** A write worked out against the ledger: the entries after it and the chunk ids it removes. */
export interface LedgerChange {
  readonly entries: readonly AudioEntry[];
  readonly texts: readonly string[];
  readonly added: AudioEntry | null;
  readonly removed: readonly AudioEntry[];
}

/**
 * A checked audio index with what its writes need at hand: every entry's JSON text, the chunk ids, the places
 * and the byte total. A write is worked out without changing the ledger and adopted only once it is stored.
 *
 * Every entry here passed the index checks when the index was opened or when it was added, so a write checks
 * only what it brings: the entry a `put` adds (against the others, with the count and the total), and nothing
 * for a `drop`, since fewer entries of a checked index always pass again. The refusals are the ones the
 * whole index's check gives for the same entries, in the same order.
 */
export class AudioLedger {
  #entries: readonly AudioEntry[];
  #texts: readonly string[];
  readonly #ids = new Set<string>();
  readonly #places = new Map<string, AudioEntry>();
  #total = 0;

  /** `entries` must be a checked index's. */
  constructor(entries: readonly AudioEntry[]) {
    this.#entries = entries;
    this.#texts = entries.map(audioEntryText);
    for (const entry of entries) this.#add(entry);
  }

  get entries(): readonly AudioEntry[] {
    return this.#entries;
  }

  get texts(): readonly string[] {
    return this.#texts;
  }

  #add(entry: AudioEntry): void {
    this.#ids.add(entry.id);
    this.#places.set(placeOf(entry), entry);
    this.#total += entry.bytes;
  }

  /** The index with `entry` at the end in place of any entry at its place; throws the index check's refusal. */
  put(entry: AudioEntry): LedgerChange {
    const replaced = this.#places.get(placeOf(entry));
    const count = this.#entries.length - (replaced ? 1 : 0) + 1;
    if (count > MAX_AUDIO_CHUNKS) throw new Error(INVALID_AUDIO_INDEX);
    const added = checkAudioEntry(entry, {
      hasId: (id) => this.#ids.has(id) && id !== replaced?.id,
      hasPlace: (place) => this.#places.get(place) !== replaced && this.#places.has(place),
    });
    if (this.#total - (replaced?.bytes ?? 0) + added.bytes > AUDIO_LIMIT_BYTES)
      throw new Error(AUDIO_FULL);
    const at = replaced ? this.#entries.indexOf(replaced) : -1;
    const without = <T>(list: readonly T[]): T[] =>
      at === -1 ? list.slice() : [...list.slice(0, at), ...list.slice(at + 1)];
    const entries = without(this.#entries);
    const texts = without(this.#texts);
    entries.push(added);
    texts.push(audioEntryText(added));
    return { entries, texts, added, removed: replaced ? [replaced] : [] };
  }

  /** The index without the entries that match. */
  drop(matches: (entry: AudioEntry) => boolean): LedgerChange {
    const entries: AudioEntry[] = [];
    const texts: string[] = [];
    const removed: AudioEntry[] = [];
    this.#entries.forEach((entry, at) => {
      if (matches(entry)) {
        removed.push(entry);
      } else {
        entries.push(entry);
        texts.push(this.#texts[at] as string);
      }
    });
    return { entries, texts, added: null, removed };
  }

  /** Makes a stored change the ledger's. */
  adopt(change: LedgerChange): void {
    for (const entry of change.removed) {
      this.#ids.delete(entry.id);
      this.#places.delete(placeOf(entry));
      this.#total -= entry.bytes;
    }
    if (change.added) this.#add(change.added);
    this.#entries = change.entries;
    this.#texts = change.texts;
  }
}
