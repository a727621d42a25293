import { describe, expect, it } from 'vitest';
import { openAudio, sealAudio } from '../crypto/audio-envelope';
import type { AudioSnapshot } from '../crypto/vault-storage';
import { openAudioIndex, sealAudioIndex } from './audio-index';
import { checkAudioSnapshot, reencryptAudioSnapshot } from './audio-backup';

const REC = '01hzx3k7q9n5v8w2c4t6y0b1da';
const uuid = (i: number) => `00000000-0000-4000-8000-${String(i).padStart(12, '0')}`;
const newKey = () =>
  crypto.subtle.generateKey({ name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);

/** A snapshot of three chunks of 1, 2 and 3 bytes, as a store would give it. */
async function snapshotUnder(key: CryptoKey): Promise<AudioSnapshot> {
  const entries = [0, 1, 2].map((i) => ({
    recording: REC,
    seg: 0,
    n: i,
    id: uuid(i),
    bytes: i + 1,
  }));
  return {
    index: await sealAudioIndex({ version: 1, entries }, key),
    chunks: await Promise.all(
      entries.map(async (e) => ({
        id: e.id,
        value: await sealAudio(new Uint8Array(e.bytes).fill(e.n), e.id, key),
      })),
    ),
  };
}

describe('checkAudioSnapshot', () => {
  it('accepts a complete snapshot and an empty one', async () => {
    const key = await newKey();
    const snapshot = await snapshotUnder(key);
    expect(await checkAudioSnapshot(snapshot, key)).toEqual(snapshot);
    expect(await checkAudioSnapshot({ index: null, chunks: [] }, key)).toEqual({
      index: null,
      chunks: [],
    });
  });

  it.each([
    ['a snapshot that is not an object', () => 'audio', 'Invalid audio backup'],
    [
      'an index that is a number',
      (s: AudioSnapshot) => ({ ...s, index: 5 }),
      'Invalid audio backup',
    ],
    [
      '20,001 chunks',
      (s: AudioSnapshot) => ({ ...s, chunks: new Array(20001).fill(s.chunks[0]) }),
      'Invalid audio backup',
    ],
    [
      'one chunk fewer than the index lists',
      (s: AudioSnapshot) => ({ ...s, chunks: s.chunks.slice(1) }),
      'Audio backup is incomplete',
    ],
    [
      'chunks but no index',
      (s: AudioSnapshot) => ({ ...s, index: null }),
      'Audio backup is incomplete',
    ],
    [
      'a chunk twice',
      (s: AudioSnapshot) => ({ ...s, chunks: [s.chunks[0], s.chunks[0], s.chunks[2]] }),
      'Unexpected audio part',
    ],
    [
      'a chunk the index does not list',
      (s: AudioSnapshot) => ({
        ...s,
        chunks: [...s.chunks.slice(1), { id: uuid(9), value: s.chunks[0]!.value }],
      }),
      'Unexpected audio part',
    ],
    [
      'a chunk moved to another id',
      (s: AudioSnapshot) => ({
        ...s,
        chunks: [{ id: uuid(0), value: s.chunks[1]!.value }, s.chunks[1], s.chunks[2]],
      }),
      'Invalid encrypted audio',
    ],
  ])('refuses %s', async (_, change, message) => {
    const key = await newKey();
    const snapshot = change(await snapshotUnder(key));
    await expect(checkAudioSnapshot(snapshot, key)).rejects.toThrow(message);
  });

  it('refuses a chunk shorter than its entry', async () => {
    const key = await newKey();
    const snapshot = await snapshotUnder(key);
    snapshot.chunks[2] = { id: uuid(2), value: await sealAudio(new Uint8Array(2), uuid(2), key) };
    await expect(checkAudioSnapshot(snapshot, key)).rejects.toThrow('Truncated audio part');
  });

  it('refuses a snapshot under another key', async () => {
    const snapshot = await snapshotUnder(await newKey());
    await expect(checkAudioSnapshot(snapshot, await newKey())).rejects.toThrow(
      'Invalid encrypted audio',
    );
  });
});

describe('reencryptAudioSnapshot', () => {
  it('gives the same audio under the new key only, with the same chunk ids', async () => {
    const [from, to] = [await newKey(), await newKey()];
    const original = await snapshotUnder(from);
    const moved = await reencryptAudioSnapshot(original, from, to);
    expect(moved.chunks.map((c) => c.id)).toEqual(original.chunks.map((c) => c.id));
    expect((await openAudioIndex(moved.index, to)).entries).toEqual(
      (await openAudioIndex(original.index, from)).entries,
    );
    for (const [at, chunk] of moved.chunks.entries()) {
      expect([...(await openAudio(chunk.value, chunk.id, to))]).toEqual(new Array(at + 1).fill(at));
      expect(chunk.value.iv).not.toBe(original.chunks[at]!.value.iv);
    }
    await expect(checkAudioSnapshot(moved, from)).rejects.toThrow('Invalid encrypted audio');
    expect(await reencryptAudioSnapshot({ index: null, chunks: [] }, from, to)).toEqual({
      index: null,
      chunks: [],
    });
  });

  it('checks under the old key on the way', async () => {
    const [from, to] = [await newKey(), await newKey()];
    const original = await snapshotUnder(from);
    await expect(
      reencryptAudioSnapshot({ ...original, chunks: original.chunks.slice(1) }, from, to),
    ).rejects.toThrow('Audio backup is incomplete');
  });
});
