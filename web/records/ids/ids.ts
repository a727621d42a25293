// Record ids are "<prefix>:<key>". The key sorts by creation time (ten base-32 digits of milliseconds) and is made
// unique by 80 random bits (sixteen more digits).

export const KEY_ALPHABET = '0123456789abcdefghjkmnpqrstvwxyz';
export const KEY_LENGTH = 26;

const TIME_DIGITS = 10;
const RANDOM_BYTES = 10;
const TIME_MODULUS = 32 ** TIME_DIGITS;

/** Fills the given array with random bytes (the platform's cryptographic generator). */
export type RandomFill = (bytes: Uint8Array) => void;

export interface KeySources {
  /** Milliseconds since 1970 from the machine's real clock. */
  readonly now: () => number;
  /** The cryptographic generator, or null where the platform has none. */
  readonly random: RandomFill | null;
}

function encodeTime(ms: number): string {
  // Negative, fractional or absurd times must still give a well-formed key.
  let rest = Number.isFinite(ms) && ms > 0 ? Math.floor(ms) % TIME_MODULUS : 0;
  let out = '';
  for (let i = 0; i < TIME_DIGITS; i++) {
    out = KEY_ALPHABET.charAt(rest % 32) + out;
    rest = Math.floor(rest / 32);
  }
  return out;
}

function encodeBytes(bytes: Uint8Array): string {
  // 80 bits read big-endian, cut into 5-bit groups, most significant first.
  let out = '';
  let buffer = 0;
  let bits = 0;
  for (const byte of bytes) {
    buffer = ((buffer << 8) | byte) & 0xfff;
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      out += KEY_ALPHABET.charAt((buffer >> bits) & 31);
    }
  }
  return out;
}

function fallbackBytes(ms: number): Uint8Array {
  // Without a cryptographic generator the key is still unique enough for one device writing one record at a time.
  const time = Number.isFinite(ms) && ms > 0 ? Math.floor(ms) : 0;
  const bytes = new Uint8Array(RANDOM_BYTES);
  for (let i = 0; i < RANDOM_BYTES; i++) bytes[i] = (time * (i + 7)) % 256;
  return bytes;
}

/** A 26-character key from the given clock and random source. */
export function makeKey(sources: KeySources): string {
  const ms = sources.now();
  let bytes: Uint8Array;
  if (sources.random) {
    bytes = new Uint8Array(RANDOM_BYTES);
    sources.random(bytes);
  } else {
    bytes = fallbackBytes(ms);
  }
  return encodeTime(ms) + encodeBytes(bytes);
}

function platformRandom(): RandomFill | null {
  const crypto = (
    globalThis as { crypto?: { getRandomValues?: (bytes: Uint8Array) => Uint8Array } }
  ).crypto;
  const fill = crypto?.getRandomValues;
  return fill ? (bytes) => void fill.call(crypto, bytes) : null;
}

/** A fresh key from the machine's clock and the platform's generator. */
export function newKey(): string {
  return makeKey({ now: Date.now, random: platformRandom() });
}

/** A fresh id "<prefix>:<key>". */
export function makeId(prefix: string): string {
  return `${prefix}:${newKey()}`;
}

/** The part of an id after the first colon (the whole id when it has none). */
export function keyOf(id: string): string {
  const colon = id.indexOf(':');
  return colon < 0 ? id : id.slice(colon + 1);
}

/** Prefixes that name views of items rather than record types of their own, in this order. */
export const FACET_KINDS = ['todo', 'event', 'note', 'item'] as const;
const FACET_PREFIXES: ReadonlySet<string> = new Set(FACET_KINDS);

/** The record type an id names: its prefix, except that the facet prefixes all mean `item`. */
export function typeOfId(id: string): string {
  const colon = id.indexOf(':');
  const prefix = colon < 0 ? '' : id.slice(0, colon);
  return FACET_PREFIXES.has(prefix) ? 'item' : prefix;
}
