import { describe, expect, it } from 'vitest';
import { decodeBase64 } from './base64';
import { deriveVaultKey, newDeviceKey, newVaultKey } from './keys';
import { createDevicePassphrase } from './passphrase';
import { fixedRandom } from '../testing/crypto-fixtures';

const LENGTH_RULE = 'Use a passphrase of 14–1024 characters';
const HORSE = '🐎'; // two UTF-16 code units

async function expectVaultKey(key: CryptoKey): Promise<void> {
  expect(key.type).toBe('secret');
  expect(key.extractable).toBe(false);
  expect(key.algorithm).toEqual({ name: 'AES-GCM', length: 256 });
  expect([...key.usages].sort()).toEqual(['decrypt', 'encrypt']);
  await expect(crypto.subtle.exportKey('raw', key)).rejects.toThrow();
}

describe('newVaultKey', () => {
  it.each([
    ['13 units', 'x'.repeat(13)],
    ['13 units with a surrogate pair (12 characters)', 'x'.repeat(11) + HORSE],
    ['1025 units', 'x'.repeat(1025)],
    ['1025 units ending in a surrogate pair', 'x'.repeat(1023) + HORSE],
    ['empty', ''],
  ])('refuses %s', async (_, passphrase) => {
    await expect(newVaultKey(passphrase)).rejects.toThrow(LENGTH_RULE);
  });

  it.each([
    ['14 units', 'x'.repeat(14)],
    ['14 units with a surrogate pair (13 characters)', 'x'.repeat(12) + HORSE],
    ['1024 units', 'x'.repeat(1024)],
    ['1024 units ending in a surrogate pair', 'x'.repeat(1022) + HORSE],
  ])(
    'accepts %s and makes a non-extractable AES-GCM-256 key with a fresh 16-byte salt',
    async (_, passphrase) => {
      const made = await newVaultKey(passphrase);
      await expectVaultKey(made.key);
      expect(decodeBase64(made.salt)?.length).toBe(16);
    },
  );

  it('draws a new salt every time', async () => {
    const [first, second] = await Promise.all([
      newVaultKey('x'.repeat(14)),
      newVaultKey('x'.repeat(14)),
    ]);
    expect(first.salt).not.toBe(second.salt);
  });
});

describe('deriveVaultKey', () => {
  it('refuses a salt that is not 16 bytes of base64', async () => {
    await expect(
      deriveVaultKey('x'.repeat(14), Buffer.alloc(15).toString('base64')),
    ).rejects.toThrow('Invalid encrypted vault');
  });
});

describe('device key', () => {
  it('writes 32 random bytes as 64 lower-case hexadecimal characters', () => {
    expect(createDevicePassphrase(fixedRandom((i) => i * 8 + 7))).toBe(
      Array.from({ length: 32 }, (_, i) => ((i * 8 + 7) & 0xff).toString(16).padStart(2, '0')).join(
        '',
      ),
    );
    expect(createDevicePassphrase(crypto)).toMatch(/^[0-9a-f]{64}$/);
  });

  it('is a non-extractable vault key with its own salt', async () => {
    const device = await newDeviceKey();
    await expectVaultKey(device.key);
    expect(decodeBase64(device.salt)?.length).toBe(16);
    expect(Object.keys(device).sort()).toEqual(['key', 'salt']);
  });
});
