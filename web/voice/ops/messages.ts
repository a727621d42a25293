// The texts of the voice operations' refusals.

export const BAD_ID = 'Bad id';
export const BAD_TIME = 'Bad time';
export const BAD_KIND = 'A voice memo or a meeting';
export const BAD_LANG = 'Slovenian, English or Auto';
export const NEEDS_CONSENT = "A meeting needs everyone's consent first";
export const NO_FOLDER = 'No Notes folder for recordings';
export const BAD_MS = 'Bad ms';
export const TOO_MANY_MARKS = 'A recording keeps up to 500 marks';
export const BAD_N = 'Bad n';
export const BAD_HASH = 'Bad hash';
export const BAD_MIME = 'Not an audio type Sorn Voice keeps';
export const BAD_BYTES = 'Bad bytes';
export const BAD_GAP = 'Bad gapBefore';
export const TOO_LONG = 'A recording is up to 4 h and 1 GB';
export const BAD_STATUS = 'Bad status';
export const TRANSCRIBED = 'This recording is transcribed';
export const notYours = (status: string): string => `${status} isn't yours to set`;
export const STOP_BEFORE_EDITING = 'Stop the recording before editing comments';
export const BAD_COMMENT = 'Invalid comment';
export const COMMENT_CHANGED = 'This comment changed elsewhere. Your edit is still here.';
export const COMMENTS_CHANGED = 'These comments changed elsewhere. Your edit is still here.';
export const MARK_TEXT_LENGTH = 'Use between 1 and 80 characters for this older comment';
export const EMPTY_COMMENT = 'Write a comment before saving.';
