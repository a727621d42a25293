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

// The local database: one IndexedDB database with one key-value store, and compare-and-swap writes.
export {
  AUDIO_INDEX_KEY,
  CHUNK_PREFIX,
  CURRENT_KEY,
  DATABASE_NAME,
  DATABASE_VERSION,
  DEVICE_ACCESS_KEY,
  LEGACY_KEY,
  VAULT_STORE,
} from './database/layout';
export { openVaultDatabase } from './database/open-database';
export { VaultDatabase, type AudioWrite } from './database/vault-database';
export * as databaseMessages from './database/messages';

// The vault document and its checks.
export {
  DOCUMENT_VERSION,
  freshVaultDocument,
  MAX_BODY_LENGTH,
  MAX_RECORDS,
  SCHEMA_VERSION,
  type LegacyDocument,
  type LegacyItem,
  type VaultDocument,
  type VaultMeta,
} from './document/vault-document';
export { documentState, validateVaultDocument } from './document/validate-document';
export { convertLegacyDocument, validateLegacyDocument } from './document/legacy';
export {
  currentDocument,
  validateStoredDocument,
  type StoredDocument,
} from './document/stored-document';
export { BOOKMARKS_PREF, isBookmarkList, MAX_BOOKMARKS } from './document/bookmarks';
export { checkRecording, EXCERPTS_FIELD, hasAudio } from './document/recording-checks';
export * as documentMessages from './document/messages';

// Encrypted audio.
export {
  AUDIO_LIMIT_BYTES,
  MAX_AUDIO_CHUNKS,
  MAX_CHUNK_BYTES,
  validateAudioIndex,
  type AudioEntry,
  type AudioIndex,
} from './audio/audio-index';
export {
  AudioStore,
  type AudioPart,
  type AudioStoreOptions,
  type WriteCheck,
} from './audio/audio-store';
export { audioRekeying, checkAudioSnapshot, reencryptAudioSnapshot } from './audio/audio-backup';
export {
  LOW_AUDIO_SPACE,
  measureAudioCapacity,
  readStorageEstimate,
  type AudioCapacity,
  type StorageEstimateReading,
} from './audio/capacity';
export * as audioMessages from './audio/messages';

// The local vault store: the backend of the write pipeline and the media authority.
export {
  LocalVaultStore,
  type ExecOp,
  type LoadedVault,
  type LocalVaultBackend,
  type LocalVaultStoreOptions,
  type MediaAuthority,
  type MediaFacade,
  type VaultStoreStorage,
} from './store/local-vault-store';
export type { ChangeSet } from './store/change-set';
export {
  currentStorageAuthority,
  onStorageAuthorityChange,
  registerStorageAuthority,
  unregisterStorageAuthority,
  type StorageAuthority,
} from './store/storage-authority';
export * as storeMessages from './store/messages';

// Backup files, their export and restore, and the restore dialog.
export {
  BACKUP_ACCEPT,
  BACKUP_FORMAT,
  BACKUP_MEDIA_TYPE,
  BACKUP_VERSION,
  backupBytes,
  backupFileName,
  MAX_BACKUP_BYTES,
  readBackupFrame,
  type BackupFrame,
} from './backup/backup-file';
export { buildBackup, type BackupSource } from './backup/export-backup';
export {
  checkBackup,
  restoreBackup,
  type BackupFile,
  type CheckedBackup,
  type RestoreTarget,
} from './backup/restore-backup';
export {
  browserDownloads,
  offerDownload,
  RELEASE_AFTER_MS,
  type DownloadEnvironment,
} from './backup/download';
export { RestoreForm } from './backup/restore-form.svelte';
export { default as RestoreDialog } from './backup/RestoreDialog.svelte';
export * as backupMessages from './backup/messages';

// The vault root: start, unlock, lock and its triggers, password protection, window close, theme.
export {
  IDLE_CHECK_MS,
  IDLE_LOCK_MS,
  VaultRoot,
  type OpenedVault,
  type RootTheme,
  type VaultRootPorts,
} from './root/vault-root.svelte';
export { PassphrasePrompt, type PromptRequest } from './root/passphrase-prompt.svelte';
export {
  isLockPress,
  watchLockTriggers,
  type LockTriggerEnvironment,
  type LockTriggerTarget,
} from './root/lock-triggers';
export { vaultCommands, type VaultCommand, type VaultCommandState } from './root/vault-commands';
export type { RootProduct } from './root/product';
export { default as VaultRootView } from './root/VaultRootView.svelte';
export * as rootMessages from './root/messages';

// The settings page's content.
export { default as SettingsPage } from './settings/SettingsPage.svelte';
