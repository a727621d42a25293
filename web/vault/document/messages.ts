// The user-facing texts of the vault document's checks.

export const INVALID_VAULT = 'Invalid Sorn Voice vault';
export const INVALID_BOOKMARKS = 'Invalid recording bookmarks';
export const INVALID_RECORD = 'Invalid record';
export const INVALID_BODY = 'Invalid body';

export const EXCERPT_EXCEEDS_DURATION = 'Excerpt exceeds recording duration';
export const INVALID_TRASH = 'Invalid recording trash metadata';
export const INVALID_RECORDING = 'Invalid recording';
export const INVALID_TIMELINE = 'Invalid recording timeline';

export const INVALID_LEGACY_VAULT = 'Invalid vault';
export const INVALID_LEGACY_ITEM = 'Invalid item';
export const INVALID_LEGACY_FIELD = 'Invalid field';
