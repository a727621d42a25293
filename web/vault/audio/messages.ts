// The user-facing texts of the audio store.

export const AUDIO_LOCKED = 'Audio vault is locked';
export const INVALID_AUDIO_INDEX = 'Invalid audio index';
export { INVALID_AUDIO_PART, INVALID_ENCRYPTED_AUDIO } from '../crypto/messages';
export const DUPLICATE_AUDIO_PART = 'Duplicate audio part';
export const AUDIO_FULL =
  'Audio storage is full (128 MB). Back up and remove recordings to make space.';

export const CHUNK_MISSING = 'An encrypted audio chunk is missing';
export const CHUNK_INCOMPLETE = 'Audio chunk is incomplete';

export const INVALID_AUDIO_BACKUP = 'Invalid audio backup';
export const AUDIO_BACKUP_INCOMPLETE = 'Audio backup is incomplete';
export const UNEXPECTED_AUDIO_PART = 'Unexpected audio part';
export const TRUNCATED_AUDIO_PART = 'Truncated audio part';

export const AUDIO_UNAVAILABLE_UNLOCK = 'Audio storage is unavailable. Unlock and retry.';
export const AUDIO_REVIEW_LIMIT = 'Audio index exceeds the review limit';
export const AUDIO_NOT_MEASURED = 'Audio storage could not be measured';
