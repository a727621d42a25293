import { decodeBase64, encodeBase64 } from './base64';
import { type CryptoSource, platformCrypto, randomBytes } from './crypto-source';
import { KDF_ITERATIONS, SALT_BYTES } from './envelope';
import { INVALID_ENCRYPTED_VAULT } from './messages';
import { checkNewPassphrase, createDevicePassphrase } from './passphrase';

/** A held vault key with the salt text it was derived with; also the shape of the `device-access` entry. */
export interface VaultKeyAndSalt {
  key: CryptoKey;
  salt: string;
}

/** The `device-access` entry: the non-extractable vault key itself and the salt of the envelope it opens. */
export type DeviceAccess = VaultKeyAndSalt;

const utf8 = new TextEncoder();

/**
 * The vault key for a passphrase and salt text: PBKDF2-SHA256 over the passphrase's UTF-8 bytes exactly as
 * typed (no normalisation, no trimming), 600000 iterations, giving a non-extractable AES-GCM-256 key usable
 * only to encrypt and decrypt. Throws "Invalid encrypted vault" when the salt text is not 16 bytes of base64.
 */
export async function deriveVaultKey(
  passphrase: string,
  salt: string,
  crypto: CryptoSource = platformCrypto(),
): Promise<CryptoKey> {
  const saltBytes = decodeBase64(salt);
  if (saltBytes === null || saltBytes.length !== SALT_BYTES)
    throw new Error(INVALID_ENCRYPTED_VAULT);
  const material = await crypto.subtle.importKey('raw', utf8.encode(passphrase), 'PBKDF2', false, [
    'deriveKey',
  ]);
  return crypto.subtle.deriveKey(
    { name: 'PBKDF2', hash: 'SHA-256', salt: saltBytes, iterations: KDF_ITERATIONS },
    material,
    { name: 'AES-GCM', length: 256 },
    false,
    ['encrypt', 'decrypt'],
  );
}

/** A fresh salt as base64 text; drawn for every new key, never for an ordinary save. */
export function newSalt(crypto: CryptoSource = platformCrypto()): string {
  return encodeBase64(randomBytes(SALT_BYTES, crypto));
}

/**
 * A new key and salt for a passphrase that is being set (new vault, new passphrase, backup passphrase).
 * Refuses a passphrase outside 14–1024 UTF-16 code units before any work is done.
 */
export async function newVaultKey(
  passphrase: string,
  crypto: CryptoSource = platformCrypto(),
): Promise<VaultKeyAndSalt> {
  checkNewPassphrase(passphrase);
  const salt = newSalt(crypto);
  return { key: await deriveVaultKey(passphrase, salt, crypto), salt };
}

/**
 * A new key and salt for a vault made without a passphrase (protection off). The random device passphrase
 * goes out of scope here; only the key object and the salt are kept, in `device-access`.
 */
export async function newDeviceKey(crypto: CryptoSource = platformCrypto()): Promise<DeviceAccess> {
  return newVaultKey(createDevicePassphrase(crypto), crypto);
}
