// The voice operations that build a recording record. Importing this module registers them with the operation
// engine; the operation module's loader imports it beside the engine.

import './voice-start';
import './voice-mark';
import './voice-segment';
import './voice-status';
import './voice-comment-edit';
import './voice-delete';
import './voice-selection';
import './voice-bookmarks';
import './voice-folder';
import './voice-excerpts';
import './voice-transcript';

export { CONSENT, recordingTitle, VOICE_MEMOS_FOLDER } from './voice-start';
export { MARK_LABEL_LIMIT, MAX_MARKS } from './voice-mark';
export { isKeptAudioType, MAX_RECORDING_BYTES, MAX_SEGMENT_NUMBER } from './voice-segment';
export { REASON_LIMIT, RECORDING_STATUSES, type RecordingStatus } from './voice-status';
export { MAX_RECORDING_MS, RECORDING_NOT_FOUND } from './recording';
export { COMMENT_TEXT_LIMIT } from './voice-comment-edit';
export * as voiceOpMessages from './messages';
export { MAX_SELECTION, SELECTION_ACTIONS, type SelectionAction } from './voice-selection';
export { MAX_BOOKMARK_SELECTION } from './voice-bookmarks';
export * as libraryOpMessages from './library-messages';
