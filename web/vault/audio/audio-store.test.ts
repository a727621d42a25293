import { beforeEach, describe, expect, it } from 'vitest';
import type { VaultDatabase } from '../database/vault-database';
import { newProfile, openWindow, putEntries, storedEntries } from '../testing/databases';
import { type AudioEntry, sealAudioIndex } from './audio-index';
import { AudioStore } from './audio-store';
import type { AudioSnapshot } from '../crypto/vault-storage';

type AudioChunk = AudioSnapshot['chunks'][number];

const REC = '01hzx3k7q9n5v8w2c4t6y0b1da';
const OTHER = '01hzx3k7q9n5v8w2c4t6y0b1db';
const MiB2 = 2097152;
const REFUSED = 'Another window changed the vault. Lock and unlock before recording again.';

const newKey = () =>
  crypto.subtle.generateKey({ name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);
const bytes = (length: number, fill = 7) => new Uint8Array(length).fill(fill);
const uuid = (i: number) => `00000000-0000-4000-8000-${String(i).padStart(12, '0')}`;

let profile: IDBFactory;
let database: VaultDatabase;
let key: CryptoKey;
let vaultText: string | null;

beforeEach(async () => {
  profile = newProfile();
  database = await openWindow(profile);
  key = await newKey();
  vaultText = 'T0';
  await putEntries(profile, { current: 'T0' });
  return () => database.close();
});

const open = () => AudioStore.open({ database, key, vaultText: () => vaultText });

/** Stores an index as another session would have left it (chunks are not needed to open). */
async function storeIndex(entries: AudioEntry[]): Promise<void> {
  await putEntries(profile, { 'audio-index': await sealAudioIndex({ version: 1, entries }, key) });
}

describe('writing and reading', () => {
  it('starts empty, creates the index with the first chunk and reads it back', async () => {
    const store = await open();
    expect(await store.list(REC)).toEqual([]);
    expect((await storedEntries(profile)).has('audio-index')).toBe(false);
    await store.put(REC, 0, 0, bytes(10));
    await store.put(REC, 1, 0, bytes(3, 9));
    await store.put(REC, 0, 1, bytes(5));
    await store.put(OTHER, 0, 0, bytes(1));
    expect(await store.list(REC)).toEqual([
      { seg: 0, n: 0, bytes: 10 },
      { seg: 0, n: 1, bytes: 5 },
      { seg: 1, n: 0, bytes: 3 },
    ]);
    expect([...((await store.get(REC, 1, 0)) ?? [])]).toEqual([9, 9, 9]);
    expect(await store.get(REC, 2, 0)).toBeUndefined();
    expect(await store.recordings()).toEqual([REC, OTHER]);
    // A new session of the same vault sees the same.
    expect(await (await open()).list(REC)).toHaveLength(3);
  });

  it('replaces a chunk written twice at one place and deletes the first', async () => {
    const store = await open();
    await store.put(REC, 0, 0, bytes(4, 1));
    const chunkKeys = async () =>
      [...(await storedEntries(profile)).keys()].filter((k) => k.startsWith('chunk:'));
    const [firstKey] = await chunkKeys();
    await store.put(REC, 0, 0, bytes(6, 2));
    const after = await chunkKeys();
    expect(after).toHaveLength(1);
    expect(after[0]).not.toBe(firstKey);
    expect([...((await store.get(REC, 0, 0)) ?? [])]).toEqual([2, 2, 2, 2, 2, 2]);
  });

  it('drops a segment or a whole recording, and writes nothing when there is nothing to drop', async () => {
    const store = await open();
    await store.put(REC, 0, 0, bytes(1));
    await store.put(REC, 1, 0, bytes(1));
    await store.put(OTHER, 0, 0, bytes(1));
    await store.drop(REC, 1);
    expect(await store.list(REC)).toEqual([{ seg: 0, n: 0, bytes: 1 }]);
    await store.drop(REC);
    expect(await store.recordings()).toEqual([OTHER]);
    const before = await storedEntries(profile);
    expect([...before.keys()].filter((k) => k.startsWith('chunk:'))).toHaveLength(1);
    vaultText = 'changed elsewhere'; // would refuse any write
    await store.drop(REC);
    expect(await storedEntries(profile)).toEqual(before);
  });
});

describe('limits', () => {
  it('accepts a chunk of exactly 2 MiB and refuses one byte more and an empty one', async () => {
    const store = await open();
    await store.put(REC, 0, 0, bytes(MiB2));
    expect((await store.get(REC, 0, 0))?.length).toBe(MiB2);
    await expect(store.put(REC, 0, 1, bytes(MiB2 + 1))).rejects.toThrow('Invalid audio part');
    await expect(store.put(REC, 0, 1, bytes(0))).rejects.toThrow('Invalid audio part');
    expect(await store.list(REC)).toHaveLength(1);
  });

  it('fills up to exactly 128 MiB and refuses the byte after, leaving the store unchanged', async () => {
    const entries = Array.from({ length: 64 }, (_, i) => ({
      recording: OTHER,
      seg: 0,
      n: i,
      id: uuid(i),
      bytes: i === 63 ? MiB2 - 1 : MiB2,
    }));
    await storeIndex(entries);
    const store = await open();
    await store.put(REC, 0, 0, bytes(1));
    const full = await storedEntries(profile);
    await expect(store.put(REC, 0, 1, bytes(1))).rejects.toThrow(
      'Audio storage is full (128 MB). Back up and remove recordings to make space.',
    );
    expect(await storedEntries(profile)).toEqual(full);
    expect(await store.list(REC)).toEqual([{ seg: 0, n: 0, bytes: 1 }]);
    // Replacing a chunk with one of the same size still fits.
    await store.put(REC, 0, 0, bytes(1));
  });

  it('holds 20,000 chunks and refuses a new one, but still replaces one in place', async () => {
    const entries = Array.from({ length: 20000 }, (_, i) => ({
      recording: OTHER,
      seg: Math.floor(i / 5000),
      n: i % 5000,
      id: uuid(i),
      bytes: 1,
    }));
    await storeIndex(entries);
    const store = await open();
    await expect(store.put(REC, 0, 0, bytes(1))).rejects.toThrow('Invalid audio index');
    await store.put(OTHER, 3, 4999, bytes(2));
    expect((await store.list(OTHER)).at(-1)).toEqual({ seg: 3, n: 4999, bytes: 2 });
  });

  it.each([
    ['a segment past 999', [OTHER, 1000, 0]],
    ['a chunk number past 4999', [OTHER, 0, 5000]],
    ['a recording key of the wrong alphabet', ['01HZX3K7Q9N5V8W2C4T6Y0B1DA', 0, 0]],
    ['a recording key of the wrong length', ['01hzx', 0, 0]],
    ['a negative segment', [OTHER, -1, 0]],
  ] as const)('refuses %s', async (_, [recording, seg, n]) => {
    const store = await open();
    await expect(store.put(recording, seg, n, bytes(1))).rejects.toThrow('Invalid audio part');
    expect((await storedEntries(profile)).has('audio-index')).toBe(false);
  });
});

describe('damaged or moved audio', () => {
  it('refuses a tampered chunk, a chunk moved to another id, a missing and a short one', async () => {
    const store = await open();
    await store.put(REC, 0, 0, bytes(8));
    await store.put(REC, 0, 1, bytes(8));
    const [first, second] = (await store.snapshot()).chunks as [AudioChunk, AudioChunk];
    const flipped = (first.value.data[0] === 'A' ? 'B' : 'A') + first.value.data.slice(1);
    await putEntries(profile, { [`chunk:${first.id}`]: { ...first.value, data: flipped } });
    await expect(store.get(REC, 0, 0)).rejects.toThrow('Invalid encrypted audio');
    await putEntries(profile, { [`chunk:${first.id}`]: second.value });
    await expect(store.get(REC, 0, 0)).rejects.toThrow('Invalid encrypted audio');
    await putEntries(profile, { [`chunk:${first.id}`]: undefined });
    await expect(store.get(REC, 0, 0)).rejects.toThrow('An encrypted audio chunk is missing');
    // The second chunk's envelope is intact, but the index is told it holds more bytes.
    expect((await store.get(REC, 0, 1))?.length).toBe(8);
    await storeIndex([{ recording: REC, seg: 0, n: 1, id: second.id, bytes: 9 }]);
    await expect((await open()).get(REC, 0, 1)).rejects.toThrow('Audio chunk is incomplete');
  });

  it('refuses to open an index under another key or a tampered one', async () => {
    await (await open()).put(REC, 0, 0, bytes(1));
    key = await newKey();
    await expect(open()).rejects.toThrow('Invalid encrypted audio');
    await putEntries(profile, { 'audio-index': '{not json' });
    await expect(open()).rejects.toThrow('Invalid encrypted audio');
  });
});

describe('coordination', () => {
  it('refuses writes once another window saved the vault, and keeps refusing', async () => {
    const store = await open();
    await store.put(REC, 0, 0, bytes(1));
    await putEntries(profile, { current: 'T1' });
    const before = await storedEntries(profile);
    await expect(store.put(REC, 0, 1, bytes(1))).rejects.toThrow(REFUSED);
    await expect(store.drop(REC)).rejects.toThrow(REFUSED);
    expect(await storedEntries(profile)).toEqual(before);
    expect(await store.list(REC)).toHaveLength(1);
  });

  it('refuses a write when another window stored audio of the same vault', async () => {
    const mine = await open();
    const theirs = await AudioStore.open({
      database: await openWindow(profile),
      key,
      vaultText: () => 'T0',
    });
    await theirs.put(OTHER, 0, 0, bytes(1));
    await expect(mine.put(REC, 0, 0, bytes(1))).rejects.toThrow(REFUSED);
  });

  it('abandons the write when the caller’s check throws, and keeps the index', async () => {
    const store = await open();
    const refuse = () => {
      throw new Error('binding is stale');
    };
    await expect(store.put(REC, 0, 0, bytes(1), refuse)).rejects.toThrow(
      'Audio was not saved. Check available space and keep this window open.',
    );
    expect(await store.list(REC)).toEqual([]);
    expect((await storedEntries(profile)).has('audio-index')).toBe(false);
    await store.put(REC, 0, 0, bytes(1), () => {});
    expect(await store.list(REC)).toHaveLength(1);
  });

  it('runs writes one after another when they are started together', async () => {
    const store = await open();
    await Promise.all([0, 1, 2, 3].map((n) => store.put(REC, 0, n, bytes(n + 1))));
    expect((await store.list(REC)).map((part) => part.bytes)).toEqual([1, 2, 3, 4]);
  });
});

describe('snapshot and close', () => {
  it('gives the stored index text and chunks in index order', async () => {
    const store = await open();
    expect(await store.snapshot()).toEqual({ index: null, chunks: [] });
    await store.put(REC, 1, 0, bytes(1));
    await store.put(REC, 0, 0, bytes(1));
    const snapshot = await store.snapshot();
    const stored = await storedEntries(profile);
    expect(snapshot.index).toBe(stored.get('audio-index'));
    expect(snapshot.chunks.map((c) => stored.get(`chunk:${c.id}`))).toEqual(
      snapshot.chunks.map((c) => c.value),
    );
    await putEntries(profile, { [`chunk:${snapshot.chunks[1]!.id}`]: undefined });
    await expect(store.snapshot()).rejects.toThrow('Audio backup is incomplete');
  });

  it('fails every operation once closed', async () => {
    const store = await open();
    await store.put(REC, 0, 0, bytes(1));
    store.close();
    for (const attempt of [
      () => store.put(REC, 0, 1, bytes(1)),
      () => store.drop(REC),
      () => store.list(REC),
      () => store.get(REC, 0, 0),
      () => store.recordings(),
      () => store.snapshot(),
    ]) {
      await expect(attempt()).rejects.toThrow('Audio vault is locked');
    }
  });
});
