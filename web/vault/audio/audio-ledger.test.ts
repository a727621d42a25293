import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { type AudioEntry, placeOf, validateAudioIndex } from './audio-index';
import { AudioLedger } from './audio-ledger';

// The ledger checks only what a write brings; the whole index's check is the reference. For any checked index
// and any entry put into it, both must refuse with the same message or accept the same entries.

const KEYS = ['01hzx3k7q9n5v8w2c4t6y0b1da', '01hzx3k7q9n5v8w2c4t6y0b1db'];
const uuid = (i: number) => `00000000-0000-4000-8000-${String(i).padStart(12, '0')}`;
const MiB2 = 2097152;

const outcome = (work: () => readonly AudioEntry[]): { entries: unknown } | { refused: string } => {
  try {
    return { entries: work() };
  } catch (error) {
    return { refused: (error as Error).message };
  }
};

/** What the whole index's check says of the index after putting `entry`. */
const reference = (entries: readonly AudioEntry[], entry: AudioEntry) =>
  outcome(() => {
    const next = entries.filter((old) => placeOf(old) !== placeOf(entry));
    next.push(entry);
    return validateAudioIndex({ version: 1, entries: next }).entries;
  });

// 116 MiB at places and ids of their own, so that a few more chunks reach the 128 MiB limit.
const FILLER: AudioEntry[] = Array.from({ length: 58 }, (_, i) => ({
  recording: KEYS[1]!,
  seg: 10,
  n: i,
  id: uuid(100 + i),
  bytes: MiB2,
}));

/** Checked indexes of a few entries at few places, now and then close to the whole 128 MiB. */
const checkedEntries = (): fc.Arbitrary<AudioEntry[]> =>
  fc
    .tuple(
      fc.boolean(),
      fc.uniqueArray(
        fc.record({
          recording: fc.constantFrom(...KEYS),
          seg: fc.integer({ min: 0, max: 2 }),
          n: fc.integer({ min: 0, max: 3 }),
          id: fc.integer({ min: 0, max: 30 }).map(uuid),
          bytes: fc.constantFrom(1, 7, MiB2 - 1, MiB2),
        }),
        { selector: (entry) => placeOf(entry), maxLength: 12 },
      ),
    )
    .map(([full, entries]) => (full ? [...FILLER, ...entries] : entries))
    .filter((entries) => {
      try {
        validateAudioIndex({ version: 1, entries });
        return true;
      } catch {
        return false;
      }
    });

/** Entries to put: mostly near the index's own places and ids, now and then out of every range. */
const putEntry = (): fc.Arbitrary<AudioEntry> =>
  fc.record({
    recording: fc.constantFrom(...KEYS, '01HZX3K7Q9N5V8W2C4T6Y0B1DA', 'short'),
    seg: fc.oneof(fc.integer({ min: 0, max: 2 }), fc.constantFrom(-1, 999, 1000, 0.5)),
    n: fc.oneof(fc.integer({ min: 0, max: 3 }), fc.constantFrom(4999, 5000, Number.NaN)),
    id: fc.oneof(
      fc.integer({ min: 0, max: 40 }).map(uuid),
      fc.constantFrom('abc', uuid(1).toUpperCase()),
    ),
    bytes: fc.constantFrom(0, 1, 64, MiB2, MiB2 + 1, 1.5, 120_000_000),
  });

/** A put, now and then at the place or with the chunk id (or both) of an entry already in the index. */
const putMove = () =>
  fc.record({
    entry: putEntry(),
    borrow: fc.option(fc.record({ from: fc.nat(), what: fc.constantFrom('place', 'id', 'both') })),
  });

function borrowed(
  entries: readonly AudioEntry[],
  { entry, borrow }: { entry: AudioEntry; borrow: { from: number; what: string } | null },
): AudioEntry {
  const source = borrow && entries[borrow.from % Math.max(1, entries.length)];
  if (!source) return entry;
  const place = { recording: source.recording, seg: source.seg, n: source.n };
  if (borrow.what === 'place') return { ...entry, ...place };
  if (borrow.what === 'id') return { ...entry, id: source.id };
  return { ...entry, ...place, id: source.id };
}

describe('AudioLedger', () => {
  it('refuses exactly what the whole index check refuses, and accepts the same entries', () => {
    fc.assert(
      fc.property(checkedEntries(), fc.array(putMove(), { maxLength: 6 }), (start, moves) => {
        const ledger = new AudioLedger(start);
        let entries: readonly AudioEntry[] = start;
        for (const move of moves) {
          const entry = borrowed(entries, move);
          const expected = reference(entries, entry);
          const actual = outcome(() => ledger.put(entry).entries);
          expect(actual).toEqual(expected);
          if ('entries' in actual) {
            ledger.adopt(ledger.put(entry));
            entries = ledger.entries;
          }
        }
      }),
      { numRuns: 400 },
    );
  });

  it('lists every entry as the JSON text of its five fields, after puts and drops', () => {
    fc.assert(
      fc.property(checkedEntries(), fc.array(putEntry(), { maxLength: 6 }), (start, puts) => {
        const ledger = new AudioLedger(start.map((entry) => ({ ...entry, extra: true })));
        for (const entry of puts) {
          try {
            ledger.adopt(ledger.put(entry));
          } catch {
            // A refused put changes nothing.
          }
        }
        ledger.adopt(ledger.drop((entry) => entry.seg === 1));
        const plain = ledger.entries.map(({ recording, seg, n, id, bytes }) => ({
          recording,
          seg,
          n,
          id,
          bytes,
        }));
        expect(`[${ledger.texts.join(',')}]`).toBe(JSON.stringify(plain));
        expect(() => validateAudioIndex({ version: 1, entries: ledger.entries })).not.toThrow();
      }),
      { numRuns: 200 },
    );
  });

  it('refuses a 20,001st entry as the index check does, but replaces one in place', () => {
    const full = Array.from({ length: 20000 }, (_, i) => ({
      recording: KEYS[0]!,
      seg: Math.floor(i / 5000),
      n: i % 5000,
      id: uuid(i),
      bytes: 1,
    }));
    const ledger = new AudioLedger(full);
    const extra = { recording: KEYS[1]!, seg: 0, n: 0, id: uuid(20000), bytes: 1 };
    expect(() => ledger.put(extra)).toThrow(new Error('Invalid audio index'));
    const change = ledger.put({ ...full[5]!, id: uuid(20001), bytes: 2 });
    expect(change.entries).toHaveLength(20000);
    expect(change.removed).toEqual([full[5]]);
    expect(change.entries.at(-1)).toEqual({ ...full[5], id: uuid(20001), bytes: 2 });
    // Working a write out leaves the ledger as it was.
    expect(ledger.entries).toBe(full);
  });

  it('drops the matching entries and hands back their chunk ids', () => {
    const entries = [0, 1, 2].map((i) => ({
      recording: KEYS[i % 2]!,
      seg: i,
      n: 0,
      id: uuid(i),
      bytes: 3,
    }));
    const ledger = new AudioLedger(entries);
    const change = ledger.drop((entry) => entry.recording === KEYS[0]);
    expect(change.removed.map((entry) => entry.id)).toEqual([uuid(0), uuid(2)]);
    ledger.adopt(change);
    expect(ledger.entries).toEqual([entries[1]]);
    // The dropped ids and places are free again.
    expect(() => ledger.put({ ...entries[0]!, id: uuid(2) })).not.toThrow();
  });
});
