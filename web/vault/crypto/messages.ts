// The user-facing texts of vault encryption. Envelope checks speak of a backup because the same check guards
// the stored vault and the vault inside a backup file, and a backup is where a user meets them.

export const BACKUP_TOO_LARGE = 'Backup exceeds 8 MB';
export const UNSUPPORTED_BACKUP = 'Unsupported backup for this app';
export const UNEXPECTED_FIELDS = 'Unexpected backup fields';
export const INVALID_ENCRYPTED_VAULT = 'Invalid encrypted vault';

export const VAULT_FULL = 'Vault is full. Export a backup before removing items.';
export const VAULT_LOCKED = 'Vault is locked';
export const PASSPHRASE_LENGTH = 'Use a passphrase of 14–1024 characters';
export const PASSPHRASES_DIFFER = 'Passphrases do not match';
export const UNLOCK_FAILED = 'Could not unlock. Check your passphrase or restore a valid backup.';
export const VAULT_CHANGED_ELSEWHERE =
  'Another window changed this vault. Reopen it and try again.';

export const INVALID_ENCRYPTED_AUDIO = 'Invalid encrypted audio';
export const INVALID_AUDIO_PART = 'Invalid audio part';
