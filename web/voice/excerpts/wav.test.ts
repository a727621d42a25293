import { describe, expect, it } from 'vitest';
import { writeWav } from './index';

// The header fields of a written file, read back at their offsets.
function header(bytes: Uint8Array) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const text = (at: number, length: number) =>
    String.fromCharCode(...bytes.subarray(at, at + length));
  const dataSize = view.getUint32(40, true);
  const list = 44 + dataSize;
  return {
    riff: text(0, 4),
    riffSize: view.getUint32(4, true),
    wave: text(8, 8),
    fmtSize: view.getUint32(16, true),
    format: view.getUint16(20, true),
    channels: view.getUint16(22, true),
    rate: view.getUint32(24, true),
    byteRate: view.getUint32(28, true),
    blockAlign: view.getUint16(32, true),
    bits: view.getUint16(34, true),
    data: text(36, 4),
    dataSize,
    list: text(list, 4),
    listSize: view.getUint32(list + 4, true),
    info: text(list + 8, 8),
    commentSize: view.getUint32(list + 16, true),
  };
}

const samples = (...values: number[]) => Float32Array.from(values);
const ramp = (length: number) => Float32Array.from({ length }, (_, i) => i / length);

describe('writeWav', () => {
  it.each([
    ['mono', [ramp(8000)], 8000, 1, 16000, 2],
    ['stereo', [ramp(48000), ramp(48000)], 48000, 2, 192000, 4],
  ])('writes the header of %s audio', (_name, channels, rate, count, byteRate, blockAlign) => {
    const bytes = writeWav(channels, rate, 0, 1, 'ab');
    expect(header(bytes)).toEqual({
      riff: 'RIFF',
      riffSize: bytes.length - 8,
      wave: 'WAVEfmt ',
      fmtSize: 16,
      format: 1,
      channels: count,
      rate,
      byteRate,
      blockAlign,
      bits: 16,
      data: 'data',
      dataSize: rate * blockAlign,
      list: 'LIST',
      listSize: 12 + 3 + 1,
      info: 'INFOICMT',
      commentSize: 3,
    });
    expect(bytes.length).toBe(44 + rate * blockAlign + 20 + 4);
  });

  it.each([
    ['999 ASCII characters', 'x'.repeat(999), 1000, 0],
    ['1,000 characters', 'x'.repeat(1000), 1001, 1],
    ['1,001 characters, cut to 1,000', 'x'.repeat(1001), 1001, 1],
    ['an empty comment', '', 1, 1],
    ['two-byte characters counted as characters', 'č'.repeat(1000), 2001, 1],
  ])('sizes the comment field of %s', (_name, comment, commentBytes, pad) => {
    const bytes = writeWav([ramp(800)], 8000, 0, 0.1, comment);
    const fields = header(bytes);
    const start = 44 + fields.dataSize + 20;
    expect(fields.commentSize).toBe(commentBytes);
    expect(fields.listSize).toBe(12 + commentBytes + pad);
    expect(bytes.length).toBe(start + commentBytes + pad);
    expect(bytes[start + commentBytes - 1]).toBe(0);
    if (pad) expect(bytes[bytes.length - 1]).toBe(0);
    const text = new TextDecoder().decode(bytes.subarray(start, start + commentBytes - 1));
    expect(text).toBe([...comment].slice(0, 1000).join(''));
  });

  it('clamps, scales and rounds samples and interleaves the channels', () => {
    const left = samples(-2, -1, -0.5, 0, 0.5, 1, 2, Number.NaN);
    const right = samples(1, 0.25, -0.25, 0, 0, 0, -1, 0.00002);
    const bytes = writeWav([left, right], 8000, 0, 8 / 8000, '');
    const pcm = new Int16Array(bytes.slice(44, 44 + 32).buffer);
    expect([...pcm]).toEqual([
      -32768, 32767, -32768, 8192, -16384, -8192, 0, 0, 16384, 0, 32767, 0, 32767, -32768, 0, 1,
    ]);
  });

  it('takes the frames from floor(start × rate) to ceil(end × rate), no further than the samples', () => {
    const values = Float32Array.from({ length: 10 }, (_, i) => i / 32767);
    const frames = (start: number, end: number) => {
      const bytes = writeWav([values], 8000, start, end, '');
      return [...new Int16Array(bytes.slice(44, 44 + header(bytes).dataSize).buffer)];
    };
    expect(frames(2.5 / 8000, 5.2 / 8000)).toEqual([2, 3, 4, 5]);
    expect(frames(8 / 8000, 10 / 8000 + 0.001)).toEqual([8, 9]);
  });

  it.each([
    ['no channels', [], 8000, 0, 1],
    ['three channels', [ramp(8000), ramp(8000), ramp(8000)], 8000, 0, 1],
    ['channels of unequal length', [ramp(8000), ramp(7999)], 8000, 0, 1],
    ['a rate below 8,000', [ramp(8000)], 7999, 0, 1],
    ['a rate above 192,000', [ramp(200000)], 192001, 0, 1],
    ['a fractional rate', [ramp(8000)], 8000.5, 0, 0.5],
    ['a negative start', [ramp(8000)], 8000, -0.1, 0.5],
    ['a start at the end', [ramp(8000)], 8000, 0.5, 0.5],
    ['an end past the samples', [ramp(8000)], 8000, 0, 1.0011],
    ['an infinite end', [ramp(8000)], 8000, 0, Number.POSITIVE_INFINITY],
    ['a start that is not a number', [ramp(8000)], 8000, Number.NaN, 1],
  ])('refuses %s', (_name, channels, rate, start, end) => {
    expect(() => writeWav(channels, rate, start, end, '')).toThrow(
      new Error('Invalid decoded audio range'),
    );
  });

  it('accepts an end up to 1 ms past the samples', () => {
    expect(header(writeWav([ramp(8000)], 8000, 0, 1.001, '')).dataSize).toBe(16000);
  });

  it('refuses more than 100 MiB of samples', () => {
    // Never written to: the arrays stay zero pages until the writer would fill them.
    const limit = 104_857_600 / 4;
    const over = new Float32Array(limit + 1);
    expect(() => writeWav([over, over], 48000, 0, (limit + 1) / 48000, '')).toThrow(
      new Error('Excerpt exceeds the 100 MiB output limit'),
    );
  });
});
