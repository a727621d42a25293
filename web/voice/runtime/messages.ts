// What the recording runtime tells the user, and the errors it reports.

export const NO_MICROPHONE = 'No microphone found';
export const MICROPHONE_REFUSED =
  "Sorn Voice can't use the microphone · Allow it in the browser's site settings";
export const CANNOT_RECORD = "Sorn Voice can't record on this device";
export const OWNER_CHANGED = 'Recording owner changed';
export const WORK_DID_NOT_SETTLE = 'Recording work did not settle';
export const AUDIO_LOST = 'Recording stopped before its audio was saved';
export const STATUS_NOT_SAVED = 'Recording status was not saved';
export const TIMELINE_NOT_SAVED = 'Recovered audio timeline could not be saved';
export const NOT_SAVED_TOAST = 'Recording could not be saved · Keep this tab open';
export const COMMENT_AFTER_STOP = 'The recording has stopped. Try saving the comment again.';
export const COMMENT_NOT_SAVED = 'Comment could not be saved. Your text is kept.';
export const REFUSED_WARNING = 'voice: an op was refused: ';
export const CONSENT_TITLE = 'Everyone agreed to recording?';
export const CONSENT_TEXT = 'Confirm that everyone being recorded has agreed.';
export const CONSENT_BUTTON = 'Yes, start';
