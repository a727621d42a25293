// Standard base64 (RFC 4648 section 4: "+", "/", "=" padding), written and read strictly.
//
// Decoding accepts only the canonical text: length a multiple of 4, padding only at the end, and zero bits in
// the unused tail of the last character. Every byte string then has exactly one accepted text, so nothing
// can be smuggled through an alternative spelling of a salt, vector or ciphertext, and platform decoders
// that silently skip whitespace or accept the URL-safe alphabet are never involved.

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

/** One or more alphabet characters followed by at most two "=": the shape every stored base64 field must have. */
export const BASE64_SHAPE = /^[A-Za-z0-9+/]+={0,2}$/;

export function encodeBase64(bytes: Uint8Array): string {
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

/** The bytes of canonical standard base64 text, or null when the text is not exactly that. */
export function decodeBase64(text: string): Uint8Array<ArrayBuffer> | null {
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
