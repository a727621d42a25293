import { type CryptoSource, randomBytes } from './crypto-source';
import { PASSPHRASE_LENGTH } from './messages';

// Counted in UTF-16 code units, as a text field counts them: a character outside the basic plane counts twice.
export const PASSPHRASE_MIN_LENGTH = 14;
export const PASSPHRASE_MAX_LENGTH = 1024;

/** Refuses a passphrase that is to become a new key with "Use a passphrase of 14–1024 characters". */
export function checkNewPassphrase(passphrase: string): void {
  if (passphrase.length < PASSPHRASE_MIN_LENGTH || passphrase.length > PASSPHRASE_MAX_LENGTH) {
    throw new Error(PASSPHRASE_LENGTH);
  }
}

const DEVICE_PASSPHRASE_BYTES = 32;

/**
 * A passphrase nobody types: 32 random bytes as 64 lower-case hexadecimal characters. It lives only long
 * enough to derive the device key and is never stored or returned by the key functions.
 */
export function createDevicePassphrase(crypto: CryptoSource): string {
  let text = '';
  for (const byte of randomBytes(DEVICE_PASSPHRASE_BYTES, crypto))
    text += byte.toString(16).padStart(2, '0');
  return text;
}
