// Public surface of the local vault. Other folders import from here only.

// The encryption itself (keys, envelopes, sealing, the unlocked session) stays inside: the root, the store and the
// backups use it, and its tests reach it directly. Only the passphrase rules and the messages are public.
export {
  checkNewPassphrase,
  PASSPHRASE_MAX_LENGTH,
  PASSPHRASE_MIN_LENGTH,
} from './crypto/passphrase';
export * as vaultMessages from './crypto/messages';

// The local database: one IndexedDB database with one key-value store, and compare-and-swap writes.
export { openVaultDatabase } from './database/open-database';
export { VaultDatabase } from './database/vault-database';
export * as databaseMessages from './database/messages';

// The vault document and its checks.
export {
  DOCUMENT_VERSION,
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
