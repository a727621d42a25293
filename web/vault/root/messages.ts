// The user-facing texts of the vault root: start, unlock, lock, close and password protection.

export const OPENING = 'Opening your space…';
export const CANNOT_READ_VAULT = 'Cannot read your local vault. Storage may be unavailable.';
export const CREATE_FAILED = 'Could not create vault';
export const LOCK_SAVE_FAILED = 'Save failed. Your draft is still in memory.';
export const HIDE_SAVE_FAILED = 'Could not save your draft';
export const CLOSE_FAILED = 'Could not save before closing. Your draft is still open.';
export const PROTECTION_CHANGE_FAILED =
  'Could not change password protection. Reopen the app and try again.';
export const PROTECTION_ON_FAILED =
  'Could not turn on password protection. Your space is still open.';
export const SAVING_AND_LOCKING = 'Saving and locking…';

export const PROTECTION_TITLE = 'Turn on password protection';
export const PASSPHRASES_DIFFER_NOTICE = 'Passphrases do not match.';
