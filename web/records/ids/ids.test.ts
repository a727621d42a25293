import { describe, expect, it } from 'vitest';
import { KEY_ALPHABET, keyOf, makeId, makeKey, newKey, typeOfId } from './ids';

const zeroBytes = (bytes: Uint8Array): void => void bytes.fill(0);
const fixedBytes =
  (values: number[]) =>
  (bytes: Uint8Array): void =>
    bytes.set(values);

describe('makeKey', () => {
  it.each([
    ['time 0, zero bytes', 0, zeroBytes, '0'.repeat(26)],
    ['negative time clamps to 0', -5, zeroBytes, '0'.repeat(26)],
    ['fractional time keeps its integer part', 31.9, zeroBytes, '000000000z' + '0'.repeat(16)],
    ['time 32 carries into the next digit', 32, zeroBytes, '0000000010' + '0'.repeat(16)],
    ['time wraps at 32^10', 32 ** 10 + 1, zeroBytes, '0000000001' + '0'.repeat(16)],
    [
      'all-ones bytes give sixteen z',
      0,
      (b: Uint8Array) => b.fill(255),
      '0'.repeat(10) + 'z'.repeat(16),
    ],
    // 0x80 then zeros: the first 5-bit group is 10000 = 16 = 'g'.
    [
      'bytes are read big-endian',
      0,
      fixedBytes([0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0]),
      '0'.repeat(10) + 'g' + '0'.repeat(15),
    ],
    // The last byte's low five bits form the last group: 0x1f = 31 = 'z'.
    [
      'the last group takes the low bits',
      0,
      fixedBytes([0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1f]),
      '0'.repeat(25) + 'z',
    ],
  ])('%s', (_name, now, random, expected) => {
    expect(makeKey({ now: () => now, random })).toBe(expected);
  });

  it('writes the current time in milliseconds, most significant digit first', () => {
    const key = makeKey({ now: () => 1_700_000_000_000, random: zeroBytes });
    let value = 0;
    for (const char of key.slice(0, 10)) value = value * 32 + KEY_ALPHABET.indexOf(char);
    expect(value).toBe(1_700_000_000_000);
  });

  it('falls back to time-derived bytes when there is no cryptographic generator', () => {
    const now = 1_000;
    // byte i = (now * (i + 7)) mod 256
    const bytes = Array.from({ length: 10 }, (_, i) => (now * (i + 7)) % 256);
    const fromFallback = makeKey({ now: () => now, random: null });
    const fromSameBytes = makeKey({ now: () => now, random: fixedBytes(bytes) });
    expect(fromFallback).toBe(fromSameBytes);
    expect(fromFallback.slice(10)).not.toBe('0'.repeat(16));
  });
});

describe('newKey and makeId', () => {
  it('makes 26 characters of the alphabet, different each time', () => {
    const keys = new Set(Array.from({ length: 50 }, () => newKey()));
    expect(keys.size).toBe(50);
    for (const key of keys) expect(key).toMatch(/^[0-9a-hjkmnp-tv-z]{26}$/);
  });

  it('prefixes the id', () => {
    expect(makeId('folder')).toMatch(/^folder:[0-9a-hjkmnp-tv-z]{26}$/);
  });
});

describe('keyOf and typeOfId', () => {
  it.each([
    ['todo:abc', 'abc', 'item'],
    ['event:abc', 'abc', 'item'],
    ['note:abc', 'abc', 'item'],
    ['item:abc', 'abc', 'item'],
    ['folder:x', 'x', 'folder'],
    ['person:me', 'me', 'person'],
    ['mail:t_a:b', 't_a:b', 'mail'],
    ['bare', 'bare', ''],
  ])('%s has key %s and type %s', (id, key, type) => {
    expect(keyOf(id)).toBe(key);
    expect(typeOfId(id)).toBe(type);
  });
});
