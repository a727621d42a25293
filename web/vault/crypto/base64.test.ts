import { describe, expect, it } from 'vitest';
import {
  decodeBase64,
  encodeBase64,
  isBase64Alphabet,
  type PlatformBase64,
  strictBase64,
} from './base64';

const ascii = (text: string): Uint8Array => new TextEncoder().encode(text);

// A platform converter as forgiving as they come: Node's Buffer skips whitespace, reads the URL-safe
// alphabet, needs no padding and ignores stray tail bits. Everything strict must come from the check in front.
const lenientPlatform: PlatformBase64 = {
  encode: (bytes) => Buffer.from(bytes).toString('base64'),
  decode: (text) => new Uint8Array(Buffer.from(text, 'base64')),
};
const codecs = [
  ['own converter', strictBase64(null)],
  ['lenient platform converter', strictBase64(lenientPlatform)],
] as const;

describe('base64', () => {
  it.each([
    ['', ''],
    ['f', 'Zg=='],
    ['fo', 'Zm8='],
    ['foo', 'Zm9v'],
    ['foob', 'Zm9vYg=='],
    ['fooba', 'Zm9vYmE='],
    ['foobar', 'Zm9vYmFy'],
  ])('encodes and decodes the RFC 4648 vector %j', (plain, text) => {
    expect(encodeBase64(ascii(plain))).toBe(text);
    expect(decodeBase64(text)).toEqual(ascii(plain));
  });

  it('agrees with Node for every byte value and every tail length', () => {
    const bytes = new Uint8Array(256 + 2).map((_, i) => (i * 7 + 3) & 0xff);
    for (let length = 250; length <= bytes.length; length++) {
      const part = bytes.subarray(0, length);
      const text = encodeBase64(part);
      expect(text).toBe(Buffer.from(part).toString('base64'));
      expect(decodeBase64(text)).toEqual(part);
    }
    // The high bytes use "+" and "/".
    expect(encodeBase64(new Uint8Array([0xfb, 0xff]))).toBe('+/8=');
  });

  it.each([
    ['whitespace', 'Zm9v Yg=='],
    ['a line break', 'Zm9v\nYg=='],
    ['URL-safe "-"', 'Zm-v'],
    ['URL-safe "_"', 'Zm_v'],
    ['missing padding', 'Zm8'],
    ['too much padding', 'Zg==='],
    ['padding inside', 'Zg==Zm9v'],
    ['only padding', '===='],
    ['a non-zero unused tail (two "=")', 'Zh=='],
    ['a non-zero unused tail (one "=")', 'Zm9='],
    ['a non-ASCII character', 'Zm9\u00e9'],
    ['"=" in a data position', 'Zm=v'],
  ])('refuses %s', (_, text) => {
    expect(decodeBase64(text)).toBeNull();
    for (const [, codec] of codecs) expect(codec.decode(text)).toBeNull();
  });

  it.each(codecs)('reads and writes every tail length through the %s', (_, codec) => {
    const bytes = new Uint8Array(64).map((_, i) => (i * 37 + 11) & 0xff);
    for (let length = 0; length <= 6; length++) {
      const part = bytes.subarray(0, length);
      const text = codec.encode(part);
      expect(text).toBe(Buffer.from(part).toString('base64'));
      expect(codec.decode(text)).toEqual(part);
    }
  });

  it.each([
    ['Zm9vYg==', true],
    ['', true],
    ['Zm9v-_', false],
    ['Zm9v"', false],
    ['Zm9v\\', false],
    ['Zm9v\n', false],
  ])('tells whether %j needs no escaping in JSON', (text, plain) => {
    expect(isBase64Alphabet(text)).toBe(plain);
  });
});
