import { describe, expect, it } from 'vitest';
import {
  barHeight,
  barValues,
  bucketCount,
  bucketValues,
  normaliseValues,
  waveformOf,
  type DecodedAudio,
} from './peaks';

const samples = (...values: number[]): Float32Array => Float32Array.from(values);

describe('bucketCount', () => {
  it.each([
    [{ ms: 5000 }, 10_000, 2, 1024],
    [{ ms: 1 }, 600_000, 3, 1],
    [{ ms: 0 }, 9000, 3, 683],
    [{ ms: 10_000 }, 10_000, 1, 2048],
  ])('%j of %i ms among %i pieces gives %i', (piece, total, pieces, count) => {
    expect(bucketCount(piece, total, pieces)).toBe(count);
  });
});

describe('bucketValues', () => {
  it('mixes root mean square and peak per bucket, capped at 1', () => {
    // Bucket 0: rms 0.5, peak 0.5 → 0.5; bucket 1: rms √0.5, peak 1 → 0.78…; bucket 2: rms 2, peak 2 → 1.
    const [a, b, c] = bucketValues([samples(0.5, -0.5, 0, 1, 2, -2)], 3);
    expect(a).toBeCloseTo(0.5, 6);
    expect(b).toBeCloseTo(0.75 * Math.sqrt(0.5) + 0.25, 6);
    expect(c).toBe(1);
  });

  it('takes the loudest channel of each bucket', () => {
    expect(bucketValues([samples(0.2, 0.2, 0, 0), samples(0, 0, 0.4, 0.4)], 2)).toEqual([
      expect.closeTo(0.2, 6),
      expect.closeTo(0.4, 6),
    ]);
  });

  it('leaves buckets with no samples silent', () => {
    expect(bucketValues([samples(1)], 3)).toEqual([0, 0, 1]);
  });
});

describe('normaliseValues', () => {
  it('lifts a quiet recording by at most 8× and curves it', () => {
    expect(normaliseValues([0.01, 0.02, 0])).toEqual([
      expect.closeTo(0.08 ** 0.7, 9),
      expect.closeTo(0.16 ** 0.7, 9),
      0,
    ]);
  });

  it('brings the 95th percentile of audible values to 0.85', () => {
    const values = Array.from({ length: 21 }, (_, i) => (i + 1) / 21);
    // Rank floor(20 × 0.95) = 19 holds 20/21; the gain is 0.85 / (20/21).
    const gain = 0.85 / (20 / 21);
    const out = normaliseValues(values);
    expect(out[19]).toBeCloseTo(0.85 ** 0.7, 9);
    expect(out[0]).toBeCloseTo((gain / 21) ** 0.7, 9);
    expect(out[20]).toBeCloseTo(gain ** 0.7, 9);
  });

  it('keeps silence silent', () => {
    expect(normaliseValues([0, 0.0001, 0])).toEqual([0, 0, 0]);
  });
});

describe('barValues and heights', () => {
  it.each([
    [[0.1, 0.9, 0.3, 0.2], 8, [0.9, 0.3]],
    [[0.1, 0.9, 0.3, 0.2], 3, [0.9]],
    [[0.5, 0.7], 16, [0.5, 0.5, 0.7, 0.7]],
    [[], 8, [0, 0]],
  ])('%j over %i pixels', (values, width, bars) => {
    expect(barValues(values, width)).toEqual(bars);
  });

  it.each([
    [0, 2],
    [0.01, 2],
    [0.5, 44],
    [1, 88],
  ])('a value of %f stands %f high', (value, height) => {
    expect(barHeight(value)).toBe(height);
  });
});

describe('waveformOf', () => {
  const blob = (size = 10): Blob => new Blob([new Uint8Array(size)]);
  const decoded = (values: number[]): DecodedAudio => ({ channels: [samples(...values)] });
  const decodeAll = (answer: DecodedAudio) => () => Promise.resolve(answer);

  it('joins the pieces’ buckets by their share of the total', async () => {
    const values = await waveformOf(
      [
        { blob: blob(), ms: 1000 },
        { blob: blob(), ms: 1000 },
      ],
      2000,
      decodeAll(decoded([0.5])),
    );
    expect(values).toHaveLength(2048);
    // One sample per piece lands in each piece's last bucket.
    expect(values!.filter((value) => value > 0)).toHaveLength(2);
  });

  it.each([
    ['no pieces', [], 1000],
    ['a total of 0', [{ blob: blob(), ms: 0 }], 0],
    ['11 minutes', [{ blob: blob(), ms: 660_000 }], 660_000],
    ['a piece without audio', [{ blob: null, ms: 1000 }], 1000],
    ['a piece above 12 MiB', [{ blob: blob(12_582_913), ms: 1000 }], 1000],
  ])('gives nothing for %s', async (_, pieces, total) => {
    let decodes = 0;
    const values = await waveformOf(pieces, total, () => {
      decodes += 1;
      return Promise.resolve(decoded([0.5]));
    });
    expect(values).toBeNull();
    expect(decodes).toBe(0);
  });

  it('gives nothing when a piece fails to decode', async () => {
    const values = await waveformOf([{ blob: blob(), ms: 1000 }], 1000, () =>
      Promise.reject(new Error('EncodingError')),
    );
    expect(values).toBeNull();
  });
});
