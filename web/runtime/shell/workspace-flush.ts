// Saving everything pending before the workspace is left: before a lock, a window close, opening settings,
// switching the sidebar's mode or navigating away. The steps run in a fixed order and the first failure ends the
// flush with a message for the user.

import { messageOf } from '../../records/index';

export const NOTE_NOT_SAVED = 'Note could not be saved';
export const EDIT_NOT_SAVED = 'An edit could not be saved. Return to your draft.';
export const EDIT_STILL_SAVING = 'An edit is still saving. Try again.';
/** How many times the flush waits for user actions that are still running. */
export const ACTION_ROUNDS = 10;

/** What the recording runtime offers the flush once it exists. */
export interface RecordingControl {
  /** Cancels a recording start that has not begun capturing yet. */
  cancelPendingStart(): void;
  /** A recording is active (capturing or paused). */
  active(): boolean;
  /** Stops the active recording and stores it. */
  stopAndSave(): Promise<void>;
  /** The runtime's phase is `recording`. */
  recording(): boolean;
}

/** Saves a note editor's draft; a rejection's message is shown, false means it could not be saved. */
export type NoteDraftFlusher = () => Promise<boolean | void> | boolean | void;

/** How a user action ended, as far as the flush needs to know. */
export type ActionEnd = 'done' | 'failed' | 'refused' | 'cancelled';

export interface FlushSteps {
  /** Takes the focus away from the focused element, so that a field commits its text. */
  readonly blur: () => void;
  readonly recording: () => RecordingControl | null;
  /** Every registered pending-edit flusher, in registration order. */
  readonly flushEdits: () => Promise<void>;
  readonly noteDrafts: () => readonly NoteDraftFlusher[];
  /** How many user actions are live. */
  readonly liveActions: () => number;
  /** Waits for the live user actions; how they ended when that is known. */
  readonly settleActions: () => Promise<readonly ActionEnd[] | void>;
  /** Stores the pane sizes when they differ from the stored preference. */
  readonly storePanes: () => Promise<void>;
  /** Resolves when the vault's write queue is idle. */
  readonly idle: () => Promise<void>;
  /** The text of the last failed preference save, or null. */
  readonly prefsError: () => string | null;
}

async function flushNoteDraft(flusher: NoteDraftFlusher): Promise<void> {
  let saved: boolean | void;
  try {
    saved = await flusher();
  } catch (error) {
    throw new Error(messageOf(error, NOTE_NOT_SAVED), { cause: error });
  }
  if (saved === false) throw new Error(NOTE_NOT_SAVED);
}

export async function runWorkspaceFlush(steps: FlushSteps): Promise<void> {
  steps.blur();

  const recording = steps.recording();
  if (recording) {
    recording.cancelPendingStart();
    if (recording.active()) await recording.stopAndSave();
  }

  await steps.flushEdits();
  for (const draft of steps.noteDrafts()) await flushNoteDraft(draft);

  for (let round = 0; round < ACTION_ROUNDS && steps.liveActions() > 0; round++) {
    const ends = (await steps.settleActions()) ?? [];
    if (ends.some((end) => end === 'failed' || end === 'refused')) throw new Error(EDIT_NOT_SAVED);
  }
  if (steps.liveActions() > 0) throw new Error(EDIT_STILL_SAVING);

  await steps.storePanes();
  await steps.idle();

  const prefsError = steps.prefsError();
  if (prefsError !== null) throw new Error(prefsError);
}
