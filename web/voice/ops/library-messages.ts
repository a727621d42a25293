// The texts of the library operations' refusals.

export const SELECT_RANGE = 'Select between 1 and 1000 recordings';
export const ONLY_RECORDINGS = 'Only recordings can be selected';
export const STOP_FIRST = 'Stop the recording first';
export const RESTORE_FIRST = 'Restore the recording from Trash first';
export const NOT_IN_TRASH = 'The recording is not in Trash';
export const PURGE_ONLY_TRASH = 'Only recordings in Trash can be permanently deleted';
export const BOOKMARK_RANGE = 'Select between 1 and 500 recordings';
export const ONLY_BOOKMARK_RECORDINGS = 'Only recordings can be bookmarked';
export const PICK_FOLDER = 'Pick a recording folder';
export const STOP_IN_FOLDER = 'Stop the recording in this folder first';
