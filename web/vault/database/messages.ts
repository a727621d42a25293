// The user-facing texts of the local database.

export const CANNOT_OPEN = 'Cannot open local storage';
export const OPEN_BLOCKED = 'Close other app windows and try again';
export const CANNOT_READ = 'Cannot read local storage';
export const CANNOT_READ_DEVICE_ACCESS = 'Cannot read device access';

export const SAVE_REFUSED = 'Another window changed this vault. Lock and unlock to reload it.';
export const SAVE_FAILED = 'Save failed. Check free space and export a backup.';
export const DEVICE_ACCESS_REFUSED = 'The vault changed. Reopen it and try again.';
export const REPLACE_REFUSED = 'Another window changed the vault';
export const REPLACE_FAILED = 'Restore failed. The existing vault was kept.';

export const AUDIO_WRITE_REFUSED =
  'Another window changed the vault. Lock and unlock before recording again.';
export const AUDIO_WRITE_FAILED =
  'Audio was not saved. Check available space and keep this window open.';
export const AUDIO_READ_FAILED = 'Could not read encrypted audio';
