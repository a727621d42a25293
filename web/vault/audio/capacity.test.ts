import { describe, expect, it } from 'vitest';
import { measureAudioCapacity, readStorageEstimate } from './capacity';

const media = (listing: Record<string, number[]>) => ({
  media: {
    recordings: async () => Object.keys(listing),
    list: async (recording: string) => (listing[recording] ?? []).map((bytes) => ({ bytes })),
  },
});

describe('measureAudioCapacity', () => {
  it('sums every recording’s chunks against the 128 MiB allowance', async () => {
    expect(await measureAudioCapacity(media({ a: [10, 20], b: [5] }))).toEqual({
      used: 35,
      remaining: 134217728 - 35,
      limit: 134217728,
      chunks: 3,
      recordings: 2,
    });
    expect((await measureAudioCapacity(media({ a: [134217728, 1] }))).remaining).toBe(0);
  });

  it.each([
    ['no media authority (locked)', null, 'Audio storage is unavailable. Unlock and retry.'],
    [
      'an authority without listings',
      { media: { list: async () => [] } },
      'Audio storage is unavailable. Unlock and retry.',
    ],
    [
      '20,001 recordings',
      media(Object.fromEntries(Array.from({ length: 20001 }, (_, i) => [`r${i}`, []]))),
      'Audio index exceeds the review limit',
    ],
    [
      '20,001 chunks',
      media({ a: new Array(20001).fill(1) }),
      'Audio index exceeds the review limit',
    ],
    ['a negative byte count', media({ a: [-1] }), 'Audio storage could not be measured'],
    ['a fractional byte count', media({ a: [1.5] }), 'Audio storage could not be measured'],
  ])('fails with %s', async (_, authority, message) => {
    await expect(measureAudioCapacity(authority)).rejects.toThrow(message);
  });
});

describe('readStorageEstimate', () => {
  it('passes on the platform’s numbers, and nothing when it has none or fails', async () => {
    expect(await readStorageEstimate(async () => ({ usage: 1, quota: 2 }))).toEqual({
      usage: 1,
      quota: 2,
    });
    expect(await readStorageEstimate(undefined)).toBeNull();
    expect(await readStorageEstimate(async () => ({ usage: 1 }))).toBeNull();
    expect(await readStorageEstimate(() => Promise.reject(new Error('off')))).toBeNull();
  });
});
