import { type CryptoSource, platformCrypto } from './crypto-source';
import { checkEnvelope, envelopeText } from './envelope';
import {
  type DeviceAccess,
  deriveVaultKey,
  newDeviceKey,
  newVaultKey,
  type VaultKeyAndSalt,
} from './keys';
import { PASSPHRASES_DIFFER, UNLOCK_FAILED } from './messages';
import { openVault, sealVault, type VaultCryptoOptions } from './vault-seal';
import type { VaultStorage } from './vault-storage';

/**
 * A key being derived from a passphrase ahead of reading the vault, for the salt the stored vault had when last
 * read. An unlock uses it only when both the passphrase and the checked envelope's salt are the same.
 */
export interface EarlyKey {
  readonly passphrase: string;
  readonly salt: string;
  readonly key: Promise<CryptoKey>;
}

/**
 * Starts deriving the key for `passphrase` and a salt hint (see `envelopeSaltHint`) while the vault text is still
 * being read and checked: the derivation is the bulk of an unlock and runs off the page's thread. A failure
 * surfaces only if the key is used; an unlock whose envelope has another salt derives again. Never started for
 * an empty passphrase, which is never tried.
 */
export function deriveEarly(
  passphrase: string,
  salt: string,
  crypto: CryptoSource = platformCrypto(),
): EarlyKey | null {
  if (passphrase === '') return null;
  const key = deriveVaultKey(passphrase, salt, crypto);
  // Unused when the envelope turns out to have another salt; its failure must not go unhandled.
  key.catch(() => undefined);
  return { passphrase, salt, key };
}

/** What an unlock yields; the caller decides (after its own checks) whether to hold the key. */
export interface UnlockedVault<D> extends VaultKeyAndSalt {
  document: D;
  /** The envelope text when the document is version 1: it becomes the pending version-1 text. */
  legacyText: string | null;
  /** True when the `device-access` key opened the vault, i.e. protection is off. */
  usedDeviceKey: boolean;
}

/**
 * Opens the stored `current` text. The `device-access` key is used only when its salt equals the envelope's;
 * otherwise the key is derived from the typed passphrase. An empty passphrase is never tried: it fails, like a
 * wrong key, with "Could not unlock. Check your passphrase or restore a valid backup." Envelope checks and
 * document validation fail with their own messages; the unlock screen shows the unlock message for all.
 * An `early` key (see `deriveEarly`) stands in for the derivation when its passphrase and salt match.
 */
export async function unlockVault<D extends { version: unknown }>(
  text: string,
  credentials: { passphrase: string; deviceAccess: DeviceAccess | null; early?: EarlyKey | null },
  { validate, crypto = platformCrypto() }: VaultCryptoOptions<D>,
): Promise<UnlockedVault<D>> {
  const envelope = checkEnvelope(text);
  const device = credentials.deviceAccess;
  const usedDeviceKey = device !== null && device.salt === envelope.salt;
  let key: CryptoKey;
  if (device !== null && usedDeviceKey) key = device.key;
  else if (credentials.passphrase === '') throw new Error(UNLOCK_FAILED);
  else
    key = await (matchingEarlyKey(credentials, envelope.salt) ??
      deriveVaultKey(credentials.passphrase, envelope.salt, crypto));
  const document = await openVault(envelope, key, { validate, crypto });
  return {
    key,
    salt: envelope.salt,
    document,
    legacyText: document.version === 1 ? text : null,
    usedDeviceKey,
  };
}

function matchingEarlyKey(
  credentials: { passphrase: string; early?: EarlyKey | null },
  salt: string,
): Promise<CryptoKey> | null {
  const early = credentials.early;
  return early && early.passphrase === credentials.passphrase && early.salt === salt
    ? early.key
    : null;
}

/** A vault that was just created and written. */
export interface CreatedVault extends VaultKeyAndSalt {
  text: string;
  /** True when made with a device key (protection off). */
  usedDeviceKey: boolean;
}

/**
 * Creates the first vault: with a passphrase typed twice (they must be equal, then 14–1024 characters), or,
 * given null, with a fresh device key. Seals the fresh document and writes it as `current` where none existed,
 * storing `device-access` in the same transaction when the device key was used.
 */
export async function createVault<D>(
  storage: VaultStorage,
  fresh: unknown,
  passphrase: { passphrase: string; repeat: string } | null,
  { validate, crypto = platformCrypto() }: VaultCryptoOptions<D>,
): Promise<CreatedVault> {
  let made: VaultKeyAndSalt;
  if (passphrase === null) {
    made = await newDeviceKey(crypto);
  } else {
    if (passphrase.passphrase !== passphrase.repeat) throw new Error(PASSPHRASES_DIFFER);
    made = await newVaultKey(passphrase.passphrase, crypto);
  }
  const text = envelopeText(await sealVault(fresh, made.key, made.salt, { validate, crypto }));
  await storage.writeCurrent({
    expected: null,
    text,
    ...(passphrase === null ? { deviceAccess: { key: made.key, salt: made.salt } } : {}),
  });
  return { key: made.key, salt: made.salt, text, usedDeviceKey: passphrase === null };
}

/**
 * Opens envelope text with one key and seals its document under another (a new passphrase, a backup
 * passphrase). The document is validated on the way out and again on the way in.
 */
export async function resealVaultText<D>(
  text: string,
  from: CryptoKey,
  to: VaultKeyAndSalt,
  options: VaultCryptoOptions<D>,
): Promise<string> {
  const document = await openVault(checkEnvelope(text), from, options);
  return envelopeText(await sealVault(document, to.key, to.salt, options));
}
