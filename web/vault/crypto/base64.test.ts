import { describe, expect, it } from 'vitest';
import { BASE64_SHAPE, decodeBase64, encodeBase64 } from './base64';

const ascii = (text: string): Uint8Array => new TextEncoder().encode(text);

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
  ])('refuses %s', (_, text) => {
    expect(decodeBase64(text)).toBeNull();
  });

  it('describes the stored field shape: one or more alphabet characters, at most two "="', () => {
    expect(BASE64_SHAPE.test('Zm9vYg==')).toBe(true);
    expect(BASE64_SHAPE.test('')).toBe(false);
    expect(BASE64_SHAPE.test('==')).toBe(false);
    expect(BASE64_SHAPE.test('Zg===')).toBe(false);
    expect(BASE64_SHAPE.test('Zm9v-_')).toBe(false);
  });
});
