import { describe, expect, it } from 'vitest';
import {
  checkEnvelope,
  envelopeSaltHint,
  envelopeText,
  MAX_ENVELOPE_TEXT,
  type VaultEnvelope,
} from './envelope';

const b64 = (length: number): string => Buffer.alloc(length, 0x5a).toString('base64');

const valid = {
  version: 1,
  app: 'voice',
  kdf: 'PBKDF2-SHA256',
  iterations: 600000,
  salt: b64(16),
  iv: b64(12),
  ciphertext: b64(40),
};

/** Envelope text with fields replaced (undefined removes one) or added. */
function text(changes: Record<string, unknown> = {}): string {
  const fields: Record<string, unknown> = { ...valid, ...changes };
  for (const [name, value] of Object.entries(changes)) if (value === undefined) delete fields[name];
  return JSON.stringify(fields);
}

const TOO_LARGE = 'Backup exceeds 8 MB';
const UNSUPPORTED = 'Unsupported backup for this app';
const FIELDS = 'Unexpected backup fields';
const INVALID = 'Invalid encrypted vault';

describe('checkEnvelope', () => {
  it('accepts a well-formed envelope and returns its seven fields', () => {
    expect(checkEnvelope(text())).toEqual(valid);
  });

  it('accepts text of exactly 8388608 characters', () => {
    const base = text();
    expect(checkEnvelope(base + ' '.repeat(MAX_ENVELOPE_TEXT - base.length))).toEqual(valid);
  });

  it('accepts the smallest ciphertext, a bare 16-byte tag', () => {
    expect(checkEnvelope(text({ ciphertext: b64(16) })).ciphertext).toBe(b64(16));
  });

  // One row per check, in the order they run; each row breaks that check alone.
  it.each([
    [
      'text over 8388608 characters',
      text() + ' '.repeat(MAX_ENVELOPE_TEXT - text().length + 1),
      TOO_LARGE,
    ],
    ['JSON syntax', text().slice(0, -1), SyntaxError],
    ['null', 'null', UNSUPPORTED],
    ['an array', '[]', UNSUPPORTED],
    ['a string', '"voice"', UNSUPPORTED],
    ['version 2', text({ version: 2 }), UNSUPPORTED],
    ['version "1"', text({ version: '1' }), UNSUPPORTED],
    ['another app', text({ app: 'notes' }), UNSUPPORTED],
    ['another kdf', text({ kdf: 'PBKDF2-SHA512' }), UNSUPPORTED],
    ['iterations 600001', text({ iterations: 600001 }), UNSUPPORTED],
    ['iterations as text', text({ iterations: '600000' }), UNSUPPORTED],
    ['an eighth field, even empty', text({ note: '' }), FIELDS],
    ['a missing field', text({ iv: undefined }), FIELDS],
    ['a salt that is not text', text({ salt: 16 }), INVALID],
    ['an empty iv', text({ iv: '' }), INVALID],
    [
      'whitespace in the salt',
      text({ salt: `${b64(16).slice(0, 8)} ${b64(16).slice(8)}` }),
      INVALID,
    ],
    ['URL-safe "-" in the ciphertext', text({ ciphertext: `${b64(39)}-` }), INVALID],
    ['URL-safe "_" in the iv', text({ iv: `${b64(12).slice(0, -1)}_` }), INVALID],
    ['three "=" in the ciphertext', text({ ciphertext: `${b64(40)}=` }), INVALID],
    ['a 15-byte salt', text({ salt: b64(15) }), INVALID],
    ['a 17-byte salt', text({ salt: b64(17) }), INVALID],
    ['an 11-byte iv', text({ iv: b64(11) }), INVALID],
    ['a 13-byte iv', text({ iv: b64(13) }), INVALID],
    ['a 15-byte ciphertext', text({ ciphertext: b64(15) }), INVALID],
    [
      'base64 of the right shape but a broken length',
      text({ salt: `${b64(16).slice(0, -2)}=` }),
      INVALID,
    ],
    [
      'base64 with set bits in the unused tail',
      text({ salt: `${b64(16).slice(0, -3)}h==` }),
      INVALID,
    ],
  ])('refuses %s', (_, input, expected) => {
    expect(() => checkEnvelope(input)).toThrow(expected);
  });

  // Where several checks would fail, the earliest one speaks.
  it.each([
    ['too large and not JSON', '{'.repeat(MAX_ENVELOPE_TEXT + 1), TOO_LARGE],
    ['wrong iterations and an extra field', text({ iterations: 1, extra: 1 }), UNSUPPORTED],
    ['an extra field and a bad salt', text({ extra: 1, salt: '-' }), FIELDS],
    ['a bad base64 shape and a short iv', text({ salt: 'a b', iv: b64(4) }), INVALID],
  ])('reports the first failure when %s', (_, input, expected) => {
    expect(() => checkEnvelope(input)).toThrow(expected);
  });

  it('returns a frozen envelope', () => {
    expect(Object.isFrozen(checkEnvelope(text()))).toBe(true);
  });
});

describe('envelopeText', () => {
  it('writes the seven fields compactly in their fixed order', () => {
    const shuffled = {
      ciphertext: 'Yw==',
      iv: 'aXY=',
      salt: 'cw==',
      iterations: 600000,
      kdf: 'PBKDF2-SHA256',
      app: 'voice',
      version: 1,
    };
    expect(envelopeText(shuffled as VaultEnvelope)).toBe(
      '{"version":1,"app":"voice","kdf":"PBKDF2-SHA256","iterations":600000,"salt":"cw==","iv":"aXY=","ciphertext":"Yw=="}',
    );
  });

  it.each([
    ['base64', b64(40)],
    ['empty', ''],
    ['a quote and a backslash', 'a"b\\c'],
    ['a line break and a lone surrogate', 'a\nb\ud800'],
  ])('writes what JSON.stringify writes for a %s ciphertext', (_, ciphertext) => {
    const envelope = { ...valid, ciphertext } as VaultEnvelope;
    expect(envelopeText(envelope)).toBe(JSON.stringify(envelope));
    expect(JSON.parse(envelopeText(envelope))).toEqual(envelope);
  });
});

describe('envelopeSaltHint', () => {
  it('reads the salt from the head of the text this app writes', () => {
    expect(envelopeSaltHint(envelopeText(valid as VaultEnvelope))).toBe(valid.salt);
  });

  it.each([
    [
      'fields in another order',
      JSON.stringify(Object.fromEntries(Object.entries(valid).reverse())),
    ],
    ['spaces between the fields', JSON.stringify(valid, null, 1)],
    ['another app', text({ app: 'notes' })],
    ['a salt of 15 bytes', text({ salt: b64(15) })],
    ['a salt with a character outside base64', text({ salt: `${b64(16).slice(0, 23)}-` })],
    ['a salt that is not text', text({ salt: 16 })],
    ['text cut short in the salt', envelopeText(valid as VaultEnvelope).slice(0, 80)],
  ])('has no hint for %s', (_, candidate) => {
    expect(envelopeSaltHint(candidate)).toBeNull();
  });
});
