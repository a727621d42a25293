import { createCipheriv, pbkdf2Sync } from 'node:crypto';
import { beforeAll, describe, expect, it } from 'vitest';
import { checkEnvelope, envelopeText, type VaultEnvelope } from './envelope';
import { deriveVaultKey, newVaultKey, type VaultKeyAndSalt } from './keys';
import { MAX_VAULT_BYTES, openVault, sealVault, VaultDecryptError } from './vault-seal';
import {
  fixedRandom,
  freshDocument,
  testOptions,
  validateTestDocument,
} from '../testing/crypto-fixtures';

const UNLOCK_FAILED = 'Could not unlock. Check your passphrase or restore a valid backup.';
const VAULT_FULL = 'Vault is full. Export a backup before removing items.';

let vault: VaultKeyAndSalt;
beforeAll(async () => {
  vault = await newVaultKey('a passphrase for the seal tests');
});

function flipBit(base64: string, byteIndex: number): string {
  const bytes = Buffer.from(base64, 'base64');
  const at = byteIndex < 0 ? bytes.length + byteIndex : byteIndex;
  bytes[at] = (bytes[at] as number) ^ 0x01;
  return bytes.toString('base64');
}

/** Re-reads envelope text with some fields replaced, through the same check as stored text. */
function altered(
  envelope: VaultEnvelope,
  changes: Partial<Record<keyof VaultEnvelope, unknown>>,
): VaultEnvelope {
  return checkEnvelope(JSON.stringify({ ...envelope, ...changes }));
}

describe('sealVault and openVault', () => {
  it('round-trips a document and never shows its text', async () => {
    const document = freshDocument('Budget talk with Mojca at the harbour');
    const envelope = await sealVault(document, vault.key, vault.salt, testOptions);
    const text = envelopeText(envelope);
    expect(text).not.toContain('Mojca');
    expect(Buffer.from(envelope.ciphertext, 'base64').includes(Buffer.from('Mojca'))).toBe(false);
    expect(await openVault(checkEnvelope(text), vault.key, testOptions)).toEqual(document);
  });

  it('seals the same document twice with the same salt and a different iv and ciphertext', async () => {
    const document = freshDocument();
    const first = await sealVault(document, vault.key, vault.salt, testOptions);
    const second = await sealVault(document, vault.key, vault.salt, testOptions);
    expect({ ...second, iv: first.iv, ciphertext: first.ciphertext }).toEqual(first);
    expect(second.iv).not.toBe(first.iv);
    expect(second.ciphertext).not.toBe(first.ciphertext);
  });

  it('refuses a document the validator refuses, before encrypting', async () => {
    await expect(sealVault({ version: 3 }, vault.key, vault.salt, testOptions)).rejects.toThrow(
      'Invalid Sorn Voice vault',
    );
  });

  it('validates what it opens and keeps the validator message', async () => {
    const envelope = await sealVault({ version: 3 }, vault.key, vault.salt, {
      validate: (value) => value,
    });
    await expect(openVault(envelope, vault.key, testOptions)).rejects.toThrow(
      'Invalid Sorn Voice vault',
    );
  });

  describe('the 5 MiB limit counts UTF-8 bytes of compact JSON', () => {
    const padded = (filler: string, count: number) => ({
      version: 2,
      recs: [],
      pad: filler.repeat(count),
    });
    const overhead = JSON.stringify(padded('', 0)).length;

    it('accepts exactly 5242880 bytes', async () => {
      const document = padded('x', MAX_VAULT_BYTES - overhead);
      expect(new TextEncoder().encode(JSON.stringify(document)).length).toBe(MAX_VAULT_BYTES);
      const envelope = await sealVault(document, vault.key, vault.salt, testOptions);
      expect(await openVault(envelope, vault.key, testOptions)).toEqual(document);
    });

    it.each([
      ['one byte more', padded('x', MAX_VAULT_BYTES - overhead + 1)],
      ['fewer characters than bytes', padded('é', (MAX_VAULT_BYTES - overhead) / 2 + 1)],
    ])('refuses %s', async (_, document) => {
      await expect(sealVault(document, vault.key, vault.salt, testOptions)).rejects.toThrow(
        VAULT_FULL,
      );
    });
  });

  describe('tampering', () => {
    let envelope: VaultEnvelope;
    beforeAll(async () => {
      envelope = await sealVault(freshDocument(), vault.key, vault.salt, testOptions);
    });

    it.each([
      [
        'the salt, changed to another valid 16-byte value',
        (e: VaultEnvelope) => altered(e, { salt: flipBit(e.salt, 0) }),
      ],
      ['the iv', (e: VaultEnvelope) => altered(e, { iv: flipBit(e.iv, 5) })],
      [
        'the ciphertext',
        (e: VaultEnvelope) => altered(e, { ciphertext: flipBit(e.ciphertext, 0) }),
      ],
      [
        'the authentication tag',
        (e: VaultEnvelope) => altered(e, { ciphertext: flipBit(e.ciphertext, -1) }),
      ],
      [
        'a truncated ciphertext',
        (e: VaultEnvelope) =>
          altered(e, {
            ciphertext: Buffer.from(e.ciphertext, 'base64').subarray(1).toString('base64'),
          }),
      ],
      // The envelope check refuses another app outright; this shows the additional data binds it as well.
      [
        'the app, past the envelope check',
        (e: VaultEnvelope) => ({ ...e, app: 'notes' }) as unknown as VaultEnvelope,
      ],
    ])('%s fails to open', async (_, tamper) => {
      const opening = openVault(tamper(envelope), vault.key, testOptions);
      await expect(opening).rejects.toThrow(VaultDecryptError);
      await expect(opening).rejects.toThrow(UNLOCK_FAILED);
    });

    it('the same envelope opens untouched', async () => {
      expect(await openVault(envelope, vault.key, testOptions)).toEqual(freshDocument());
    });

    it('a ciphertext moved from another envelope of the same key fails to open', async () => {
      const other = await sealVault(freshDocument(), vault.key, vault.salt, testOptions);
      await expect(
        openVault(altered(envelope, { ciphertext: other.ciphertext }), vault.key, testOptions),
      ).rejects.toThrow(VaultDecryptError);
    });

    it('a key from another passphrase with the same salt fails to open', async () => {
      const wrong = await deriveVaultKey('a passphrase for the seal tests!', vault.salt);
      await expect(openVault(envelope, wrong, testOptions)).rejects.toThrow(UNLOCK_FAILED);
    });
  });
});

describe('known-answer vector against Node crypto', () => {
  // Leading and trailing blanks, a decomposed "é" and a character outside the basic plane: the passphrase
  // must reach PBKDF2 as its exact UTF-8 bytes.
  const passphrase = ' Cafe\u0301 au lait, 🐎 at noon ';
  const saltBytes = Uint8Array.from({ length: 16 }, (_, i) => (i * 17 + 3) & 0xff);
  const salt = Buffer.from(saltBytes).toString('base64');
  const ivBytes = Uint8Array.from({ length: 12 }, (_, i) => 0xa0 + i);
  const document = {
    version: 2,
    recs: [{ id: 'note:x', title: 'Žiga’s “quiet” notes' }],
    prefs: {},
  };

  // The label is part of the stored format: changing it makes every existing vault unreadable.
  const additionalData = `vandu-vault-envelope-v1:voice:PBKDF2-SHA256:600000:${salt}`;

  function nodeEnvelope(): string {
    const key = pbkdf2Sync(Buffer.from(passphrase, 'utf8'), saltBytes, 600000, 32, 'sha256');
    const cipher = createCipheriv('aes-256-gcm', key, ivBytes);
    cipher.setAAD(Buffer.from(additionalData, 'utf8'));
    const body = Buffer.concat([
      cipher.update(Buffer.from(JSON.stringify(document), 'utf8')),
      cipher.final(),
    ]);
    const ciphertext = Buffer.concat([body, cipher.getAuthTag()]).toString('base64');
    const iv = Buffer.from(ivBytes).toString('base64');
    return JSON.stringify({
      version: 1,
      app: 'voice',
      kdf: 'PBKDF2-SHA256',
      iterations: 600000,
      salt,
      iv,
      ciphertext,
    });
  }

  let key: CryptoKey;
  beforeAll(async () => {
    key = await deriveVaultKey(passphrase, salt);
  });

  it('seals to exactly the envelope the standard primitives produce, at 600000 iterations', async () => {
    const crypto = fixedRandom((i) => 0xa0 + i);
    const sealed = await sealVault(document, key, salt, { validate: validateTestDocument, crypto });
    expect(envelopeText(sealed)).toBe(nodeEnvelope());
  });

  it('opens the envelope the standard primitives produce', async () => {
    expect(await openVault(checkEnvelope(nodeEnvelope()), key, testOptions)).toEqual(document);
  });

  it.each([
    ['normalised', passphrase.normalize('NFC')],
    ['trimmed', passphrase.trim()],
  ])('does not open with the passphrase %s', async (_, variant) => {
    expect(variant).not.toBe(passphrase);
    const variantKey = await deriveVaultKey(variant, salt);
    await expect(openVault(checkEnvelope(nodeEnvelope()), variantKey, testOptions)).rejects.toThrow(
      VaultDecryptError,
    );
  });
});
