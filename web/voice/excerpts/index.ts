// Excerpts of a recording and exports of its comments: the named ranges kept on the recording, the WAV files made
// from them on the device, and the comments as Markdown or JSON.

export { INVALID_DECODED_RANGE, MAX_WAV_DATA_BYTES, OUTPUT_TOO_LARGE, writeWav } from './wav';
export {
  commentsDocument,
  commentsExport,
  commentsFile,
  type CommentsDocument,
  type CommentsFormat,
  type ExportedComment,
} from './comments-export';
export {
  EXCERPTS_FIELD,
  EXCERPT_LABEL_LIMIT,
  MAX_EXCERPTS,
  MAX_EXCERPT_END_MS,
  excerptsJson,
  excerptsOf,
  parseExcerpts,
  rangeText,
  type ExcerptRange,
} from './excerpt-ranges';
export {
  DECODED_TOO_SHORT,
  EXCERPT_FILE,
  EXCERPT_RATE,
  EXCERPT_TYPE,
  EXPORT_LIMITS,
  RECORDING_CHANGED,
  excerptComment,
  excerptWav,
  type ExcerptPorts,
  type ExcerptRequest,
  type ExcerptSource,
} from './excerpt-export';
