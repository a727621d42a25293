// Public surface of the local vault. Other folders import from here only.

export { encodeBase64, decodeBase64 } from './crypto/base64';
export type { CryptoSource } from './crypto/crypto-source';
export {
  checkEnvelope,
  envelopeText,
  ENVELOPE_VERSION,
  KDF_ITERATIONS,
  KDF_NAME,
  MAX_ENVELOPE_TEXT,
  VAULT_APP,
  type VaultEnvelope,
} from './crypto/envelope';
export {
  deriveVaultKey,
  newDeviceKey,
  newVaultKey,
  type DeviceAccess,
  type VaultKeyAndSalt,
} from './crypto/keys';
export {
  checkNewPassphrase,
  PASSPHRASE_MAX_LENGTH,
  PASSPHRASE_MIN_LENGTH,
} from './crypto/passphrase';
export {
  MAX_VAULT_BYTES,
  openVault,
  sealVault,
  VaultDecryptError,
  type VaultCryptoOptions,
  type VaultValidator,
} from './crypto/vault-seal';
export {
  createVault,
  resealVaultText,
  unlockVault,
  type CreatedVault,
  type UnlockedVault,
} from './crypto/vault-open';
export { VaultSession, type AudioRekeying, type HeldVault } from './crypto/vault-session';
export type { AudioSnapshot, VaultStorage } from './crypto/vault-storage';
export {
  AUDIO_INDEX_PLACE,
  AudioDecryptError,
  MAX_AUDIO_DATA_TEXT,
  openAudio,
  resealAudio,
  sealAudio,
  type AudioEnvelope,
} from './crypto/audio-envelope';
export * as vaultMessages from './crypto/messages';
