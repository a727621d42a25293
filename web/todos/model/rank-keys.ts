// Fractional ordering keys: a key between any two keys always exists, so a todo moves by rewriting only its own key.
//
// A key is an integer part and a fraction over 62 digits in character order. The integer part's head announces its
// length (`a`…`z`: 2…27 characters; `A`…`Z`: 27…2 characters, for the integers below zero), so keys compare as plain
// strings. Integers are used first: a new key at either end costs one character until the integers run out.

export const KEY_DIGITS = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
const BASE = KEY_DIGITS.length;
const TOP_DIGIT = KEY_DIGITS.charAt(BASE - 1);
const SMALLEST_INTEGER = `A${'0'.repeat(26)}`;
const MAX_KEY_LENGTH = 64;
const KEY_SHAPE = /^[0-9A-Za-z]{1,64}$/;

const digitValue = (digit: string | undefined): number =>
  digit === undefined ? -1 : KEY_DIGITS.indexOf(digit);

/** The length of the integer part that a head announces, or 0 for a character that is no head. */
function integerLength(head: string): number {
  if (head >= 'a' && head <= 'z') return head.charCodeAt(0) - 'a'.charCodeAt(0) + 2;
  if (head >= 'A' && head <= 'Z') return 'Z'.charCodeAt(0) - head.charCodeAt(0) + 2;
  return 0;
}

/** Whether the text can be used as an ordering key. */
export function isValidKey(key: string): boolean {
  if (!KEY_SHAPE.test(key) || key.length > MAX_KEY_LENGTH || key === SMALLEST_INTEGER) return false;
  const length = integerLength(key.charAt(0));
  if (length === 0 || key.length < length) return false;
  return !key.slice(length).endsWith('0');
}

function split(key: string): { integer: string; fraction: string } {
  if (!isValidKey(key)) throw new Error(`invalid order key: ${key}`);
  const length = integerLength(key.charAt(0));
  return { integer: key.slice(0, length), fraction: key.slice(length) };
}

/** A fraction between `a` and `b` (b absent: between `a` and the end). */
function midpoint(a: string, b: string | undefined): string {
  if (b !== undefined) {
    let common = 0;
    while (common < b.length && (a.charAt(common) || '0') === b.charAt(common)) common += 1;
    if (common > 0) return b.slice(0, common) + midpoint(a.slice(common), b.slice(common));
  }
  const low = a === '' ? 0 : digitValue(a.charAt(0));
  const high = b === undefined ? BASE : digitValue(b.charAt(0));
  if (high - low > 1) return KEY_DIGITS.charAt(Math.round((low + high) / 2));
  if (b !== undefined && b.length > 1) return b.charAt(0);
  return KEY_DIGITS.charAt(low) + midpoint(a.slice(1), undefined);
}

function increment(integer: string): string | null {
  const head = integer.charAt(0);
  const digits = integer.slice(1).split('');
  let carry = true;
  for (let index = digits.length - 1; carry && index >= 0; index -= 1) {
    const next = digitValue(digits[index]) + 1;
    carry = next === BASE;
    digits[index] = carry ? '0' : KEY_DIGITS.charAt(next);
  }
  if (!carry) return head + digits.join('');
  if (head === 'Z') return 'a0';
  if (head === 'z') return null;
  const nextHead = String.fromCharCode(head.charCodeAt(0) + 1);
  if (nextHead >= 'a') digits.push('0');
  else digits.pop();
  return nextHead + digits.join('');
}

function decrement(integer: string): string | null {
  const head = integer.charAt(0);
  const digits = integer.slice(1).split('');
  let borrow = true;
  for (let index = digits.length - 1; borrow && index >= 0; index -= 1) {
    const next = digitValue(digits[index]) - 1;
    borrow = next === -1;
    digits[index] = borrow ? TOP_DIGIT : KEY_DIGITS.charAt(next);
  }
  if (!borrow) return head + digits.join('');
  if (head === 'a') return `Z${TOP_DIGIT}`;
  if (head === 'A') return null;
  const previousHead = String.fromCharCode(head.charCodeAt(0) - 1);
  if (previousHead <= 'Z') digits.push(TOP_DIGIT);
  else digits.pop();
  return previousHead + digits.join('');
}

function keyAfter(a: string): string {
  const { integer, fraction } = split(a);
  return increment(integer) ?? integer + midpoint(fraction, undefined);
}

function keyBefore(b: string): string {
  const { integer, fraction } = split(b);
  if (integer === SMALLEST_INTEGER) return integer + midpoint('', fraction);
  if (integer < b) return integer;
  const previous = decrement(integer);
  if (previous === null) throw new Error('rank underflow');
  return previous;
}

/** A key that sorts after `a` and before `b`; either bound may be absent. */
export function keyBetween(a?: string | null, b?: string | null): string {
  if (!a && !b) return 'a0';
  if (!a) return keyBefore(b ?? '');
  if (!b || a >= b) return keyAfter(a);
  const left = split(a);
  const right = split(b);
  if (left.integer === right.integer) return left.integer + midpoint(left.fraction, right.fraction);
  const next = increment(left.integer);
  if (next === null) throw new Error('rank overflow');
  return next < b ? next : left.integer + midpoint(left.fraction, undefined);
}

/** `n` keys in order between `a` and `b`, spread by halving so that none of them grows longer than it must. */
export function keysBetween(
  a: string | null | undefined,
  b: string | null | undefined,
  n: number,
): string[] {
  if (n <= 0) return [];
  const middle = keyBetween(a, b);
  const before = Math.floor((n - 1) / 2);
  return [...keysBetween(a, middle, before), middle, ...keysBetween(middle, b, n - 1 - before)];
}
