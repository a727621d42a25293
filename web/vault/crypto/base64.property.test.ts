import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { decodeBase64, encodeBase64, type PlatformBase64, strictBase64 } from './base64';

// Node's Buffer is the reference: it writes canonical base64, and it reads leniently (skipping what it does not
// know, ignoring tail bits and missing padding). A text is canonical exactly when Buffer writes the bytes it
// reads back as that same text.

const lenientPlatform: PlatformBase64 = {
  encode: (bytes) => Buffer.from(bytes).toString('base64'),
  decode: (text) => new Uint8Array(Buffer.from(text, 'base64')),
};
const codecs = [
  ['the module', { encode: encodeBase64, decode: decodeBase64 }],
  ['its own converter', strictBase64(null)],
  ['a lenient platform converter', strictBase64(lenientPlatform)],
] as const;

const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
const isCanonical = (text: string): boolean =>
  Buffer.from(text, 'base64').toString('base64') === text;

const bytes = (): fc.Arbitrary<Uint8Array> => fc.uint8Array({ maxLength: 96 });

/** Texts near base64: its alphabet and padding, the URL-safe letters, blanks, and now and then anything. */
const nearBase64 = (): fc.Arbitrary<string> =>
  fc.oneof(
    fc.string({ unit: fc.constantFrom(...ALPHABET, '='), maxLength: 24 }),
    fc.string({ unit: fc.constantFrom(...'AQgw+/=-_ \n\u00e9'), maxLength: 12 }),
    fc.string({ unit: 'binary', maxLength: 12 }),
    bytes().map((data) => Buffer.from(data).toString('base64')),
  );

describe.each(codecs)('base64 through %s', (_, codec) => {
  it('writes what Node writes and reads it back to the same bytes', () => {
    fc.assert(
      fc.property(bytes(), (data) => {
        const text = codec.encode(data);
        expect(text).toBe(Buffer.from(data).toString('base64'));
        expect(codec.decode(text)).toEqual(data);
      }),
    );
  });

  it('reads a text exactly when it is the one way to write its bytes', () => {
    fc.assert(
      fc.property(nearBase64(), (text) => {
        const data = codec.decode(text);
        expect(data !== null).toBe(isCanonical(text));
        if (data !== null) expect(codec.encode(data)).toBe(text);
      }),
    );
  });

  it('refuses a written text with a character dropped', () => {
    fc.assert(
      fc.property(
        bytes().filter((data) => data.length > 0),
        fc.nat(),
        (data, at) => {
          const text = codec.encode(data);
          const cut = at % text.length;
          expect(codec.decode(text.slice(0, cut) + text.slice(cut + 1))).toBeNull();
        },
      ),
    );
  });

  it('refuses a written text with a character from outside the alphabet put in', () => {
    fc.assert(
      fc.property(
        bytes(),
        fc.nat(),
        fc.constantFrom(' ', '\n', '-', '_', '.', '"', '\\', '\u00e9', '\u0000', '\ud800'),
        (data, at, stray) => {
          const text = codec.encode(data);
          const put = at % (text.length + 1);
          expect(codec.decode(text.slice(0, put) + stray + text.slice(put))).toBeNull();
        },
      ),
    );
  });

  it('refuses padding in place of a character of data', () => {
    fc.assert(
      fc.property(
        bytes().filter((data) => data.length > 0),
        fc.nat(),
        (data, at) => {
          const text = codec.encode(data);
          const body = text.replace(/=+$/, '');
          // Over the last data character "=" may spell other bytes; anywhere before it, nothing.
          const put = at % Math.max(1, body.length - 1);
          const changed = text.slice(0, put) + '=' + text.slice(put + 1);
          expect(codec.decode(changed)).toBeNull();
        },
      ),
    );
  });

  it('refuses set bits after the last byte', () => {
    fc.assert(
      fc.property(
        bytes().filter((data) => data.length % 3 !== 0),
        fc.integer({ min: 1, max: 15 }),
        (data, noise) => {
          const text = codec.encode(data);
          const padding = text.endsWith('==') ? 2 : 1;
          const last = text.length - padding - 1;
          // Two "=" leave 4 unused bits in the last character, one "=" leaves 2.
          const unused = padding === 2 ? 0b1111 : 0b11;
          const bits = 1 + (noise % unused);
          const value = ALPHABET.indexOf(text[last] ?? '') | bits;
          const changed = text.slice(0, last) + ALPHABET[value] + text.slice(last + 1);
          expect(codec.decode(changed)).toBeNull();
        },
      ),
    );
  });
});
