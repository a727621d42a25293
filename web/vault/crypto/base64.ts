// Standard base64 (RFC 4648 section 4: "+", "/", "=" padding), written and read strictly.
//
// Decoding accepts only the canonical text: length a multiple of 4, padding only at the end, and zero bits in
// the unused tail of the last character. Every byte string then has exactly one accepted text, so nothing
// can be smuggled through an alternative spelling of a salt, vector or ciphertext. Where the platform has
// its own converter (Uint8Array's toBase64 and fromBase64), it does the bulk work on the 7 MB vault text,
// which is several times faster; the text is checked here first, so its leniencies (skipped whitespace,
// optional padding) are never reached.

const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
const PAD = 61; // '='

const ENCODE = new Uint8Array(64);
const DECODE = new Int16Array(128).fill(-1);
for (let i = 0; i < ALPHABET.length; i++) {
  const code = ALPHABET.charCodeAt(i);
  ENCODE[i] = code;
  DECODE[code] = i;
}

// ASCII bytes decode identically under UTF-8, and TextDecoder builds a large string far faster than
// concatenation does.
const asciiText = new TextDecoder();

// A search for one character outside the set stops early and runs several times faster on megabytes of text
// than a pattern anchored at both ends.
const OUTSIDE_ALPHABET = /[^A-Za-z0-9+/=]/;

/** Whether `text` holds only base64 characters and "=", so that JSON can carry it between quotes unescaped. */
export function isBase64Alphabet(text: string): boolean {
  return !OUTSIDE_ALPHABET.test(text);
}

/** The platform's own converter; `decode` throws on text it cannot read. */
export interface PlatformBase64 {
  encode(bytes: Uint8Array): string;
  decode(text: string): Uint8Array<ArrayBuffer>;
}

interface NativeBase64Constructor {
  fromBase64?: (text: string, options: { lastChunkHandling: 'strict' }) => Uint8Array<ArrayBuffer>;
}
interface NativeBase64Array {
  toBase64?: (this: Uint8Array) => string;
}

/** Uint8Array's own base64 methods, when this engine has them. */
export function platformBase64(): PlatformBase64 | null {
  const fromBase64 = (Uint8Array as NativeBase64Constructor).fromBase64;
  const toBase64 = (Uint8Array.prototype as NativeBase64Array).toBase64;
  if (typeof fromBase64 !== 'function' || typeof toBase64 !== 'function') return null;
  return {
    encode: (bytes) => toBase64.call(bytes),
    decode: (text) => fromBase64.call(Uint8Array, text, { lastChunkHandling: 'strict' }),
  };
}

/** Whether `text` is canonical base64, checked without converting it. */
function isCanonical(text: string): boolean {
  const length = text.length;
  if (length % 4 !== 0 || !isBase64Alphabet(text)) return false;
  const firstPad = text.indexOf('=');
  if (firstPad === -1) return true;
  // Padding is the last one or two characters and nothing but padding follows it.
  if (firstPad < length - 2 || text.charCodeAt(length - 1) !== PAD) return false;
  const padding = length - firstPad;
  // The last character before the padding carries 4 (two "=") or 2 (one "=") unused bits, all zero.
  const last = DECODE[text.charCodeAt(firstPad - 1)] as number;
  return (last & (padding === 2 ? 0b1111 : 0b11)) === 0;
}

/** Canonical base64 over the platform's converter, or over this module's own when there is none. */
export function strictBase64(platform: PlatformBase64 | null): {
  encode: (bytes: Uint8Array) => string;
  decode: (text: string) => Uint8Array<ArrayBuffer> | null;
} {
  if (!platform) return { encode: encodePortable, decode: decodePortable };
  return {
    encode: (bytes) => platform.encode(bytes),
    decode: (text) => {
      if (!isCanonical(text)) return null;
      try {
        return platform.decode(text);
      } catch {
        return null;
      }
    },
  };
}

const codec = strictBase64(platformBase64());

export function encodeBase64(bytes: Uint8Array): string {
  return codec.encode(bytes);
}

/** The bytes of canonical standard base64 text, or null when the text is not exactly that. */
export function decodeBase64(text: string): Uint8Array<ArrayBuffer> | null {
  return codec.decode(text);
}

function encodePortable(bytes: Uint8Array): string {
  const n = bytes.length;
  const out = new Uint8Array(Math.ceil(n / 3) * 4);
  let o = 0;
  let i = 0;
  for (; i + 2 < n; i += 3) {
    const b =
      ((bytes[i] as number) << 16) | ((bytes[i + 1] as number) << 8) | (bytes[i + 2] as number);
    out[o++] = ENCODE[b >>> 18] as number;
    out[o++] = ENCODE[(b >>> 12) & 63] as number;
    out[o++] = ENCODE[(b >>> 6) & 63] as number;
    out[o++] = ENCODE[b & 63] as number;
  }
  const rest = n - i;
  if (rest > 0) {
    const b = ((bytes[i] as number) << 16) | (rest === 2 ? (bytes[i + 1] as number) << 8 : 0);
    out[o++] = ENCODE[b >>> 18] as number;
    out[o++] = ENCODE[(b >>> 12) & 63] as number;
    out[o++] = rest === 2 ? (ENCODE[(b >>> 6) & 63] as number) : PAD;
    out[o] = PAD;
  }
  return asciiText.decode(out);
}

function decodePortable(text: string): Uint8Array<ArrayBuffer> | null {
  const length = text.length;
  if (length % 4 !== 0) return null;
  let padding = 0;
  if (length > 0 && text.charCodeAt(length - 1) === PAD)
    padding = text.charCodeAt(length - 2) === PAD ? 2 : 1;
  const body = length - padding;
  const out = new Uint8Array((length / 4) * 3 - padding);
  let o = 0;
  let acc = 0;
  let bits = 0;
  for (let i = 0; i < body; i++) {
    const code = text.charCodeAt(i);
    const value = code < 128 ? (DECODE[code] as number) : -1;
    if (value < 0) return null;
    acc = ((acc << 6) | value) & 0xffffff;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out[o++] = (acc >>> bits) & 0xff;
    }
  }
  // The leftover bits of the last character must be zero in canonical text.
  if ((acc & ((1 << bits) - 1)) !== 0) return null;
  return out;
}
