// The user-facing texts of the local vault store.

export const STORE_NAME = 'vandu-encrypted';
export const UNAVAILABLE_HERE = 'This action is unavailable in this local app';
export const UNSUPPORTED_VALUE = 'Unsupported local value';
export const STORAGE_FIXED = 'Encrypted storage is fixed';
export const AUDIO_UNAVAILABLE = 'Audio storage is unavailable';
export const AUDIO_STORAGE_LOCKED = 'Audio storage is locked';
export const BOOKMARK_SELECTION = 'Select between 1 and 500 recordings';
export const RECORDING_GONE = 'Recording no longer exists';
