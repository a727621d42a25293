import { encodeBase64 } from './base64';
import { type CryptoSource, platformCrypto, randomBytes } from './crypto-source';
import {
  ENVELOPE_VERSION,
  envelopeBytes,
  IV_BYTES,
  KDF_ITERATIONS,
  KDF_NAME,
  VAULT_APP,
  vaultAdditionalData,
  type VaultEnvelope,
} from './envelope';
import { UNLOCK_FAILED, VAULT_FULL } from './messages';

/** Largest vault document accepted for sealing: 5 MiB of compact UTF-8 JSON. */
export const MAX_VAULT_BYTES = 5242880;

/**
 * Checks a vault document (version 2, or version 1 awaiting conversion) and returns it; throws an Error whose
 * message is the user-facing reason. The database layer supplies the real one.
 */
export type VaultValidator<D> = (value: unknown) => D;

export interface VaultCryptoOptions<D> {
  validate: VaultValidator<D>;
  crypto?: CryptoSource;
}

/**
 * Failure to decrypt a vault envelope: a wrong key, or an envelope whose salt, app, vector or ciphertext was
 * altered. Its message is the one the unlock screen shows; other callers replace it with their own.
 */
export class VaultDecryptError extends Error {
  constructor() {
    super(UNLOCK_FAILED);
    this.name = 'VaultDecryptError';
  }
}

const utf8 = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });

/**
 * Validates the document, encodes it as compact UTF-8 JSON (refusing more than 5 MiB with "Vault is full.
 * Export a backup before removing items.") and encrypts it with a fresh 12-byte vector under the key, binding
 * the app and salt as additional data. The caller stores `envelopeText` of the result.
 */
export async function sealVault<D>(
  document: unknown,
  key: CryptoKey,
  salt: string,
  { validate, crypto = platformCrypto() }: VaultCryptoOptions<D>,
): Promise<VaultEnvelope> {
  validate(document);
  const plaintext = utf8.encode(JSON.stringify(document));
  if (plaintext.length > MAX_VAULT_BYTES) throw new Error(VAULT_FULL);
  const iv = randomBytes(IV_BYTES, crypto);
  const sealed = await crypto.subtle.encrypt(
    { name: 'AES-GCM', iv, additionalData: vaultAdditionalData(VAULT_APP, salt), tagLength: 128 },
    key,
    plaintext,
  );
  return {
    version: ENVELOPE_VERSION,
    app: VAULT_APP,
    kdf: KDF_NAME,
    iterations: KDF_ITERATIONS,
    salt,
    iv: encodeBase64(iv),
    ciphertext: encodeBase64(new Uint8Array(sealed)),
  };
}

/**
 * Decrypts a checked envelope with the key and returns the validated document (version 2, or version 1 for
 * conversion). A wrong key or altered data throws `VaultDecryptError`; a document that decrypts but does not
 * validate throws the validator's error.
 */
export async function openVault<D>(
  envelope: VaultEnvelope,
  key: CryptoKey,
  { validate, crypto = platformCrypto() }: VaultCryptoOptions<D>,
): Promise<D> {
  const { iv, ciphertext } = envelopeBytes(envelope);
  let plaintext: ArrayBuffer;
  try {
    plaintext = await crypto.subtle.decrypt(
      {
        name: 'AES-GCM',
        iv,
        additionalData: vaultAdditionalData(envelope.app, envelope.salt),
        tagLength: 128,
      },
      key,
      ciphertext,
    );
  } catch {
    throw new VaultDecryptError();
  }
  // Authentic plaintext is always our own UTF-8 JSON; anything else is treated as a damaged vault.
  let parsed: unknown;
  try {
    parsed = JSON.parse(strictUtf8.decode(plaintext));
  } catch {
    throw new VaultDecryptError();
  }
  return validate(parsed);
}
