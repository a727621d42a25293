// The user-facing texts of backups and restores.

export const OPEN_FIRST = 'Open your space first';
export const BACKUP_CANCELLED = 'Backup cancelled';
export const BACKUP_TOO_LARGE = 'Backup is too large';
export const BACKUP_FAILED = 'Backup failed';
export const BACKUP_STARTED = 'Backup download started. Check that the file was saved.';

export const BACKUP_EXCEEDS = 'Backup exceeds 192 MB';
export const NOT_A_BACKUP = 'Not a Sorn Voice backup';
export const UNLOCK_BEFORE_REPLACING = 'Unlock the current vault before replacing it';
/** The only text a failed restore shows: the individual reasons are not told apart. */
export const RESTORE_FAILED =
  'Restore failed. Check the app, passphrase and backup. Your current vault was kept.';
export const BACKUP_RESTORED = 'Backup restored. Unlock with its passphrase.';

export const BACKUP_PASSPHRASE_TITLE = 'Choose a backup passphrase';
