import type { NoteDraftFlusher, RecordingControl } from './workspace-flush';

// What later features hand the workspace flush: the recording runtime its control, note editors their draft
// savers. Until they exist these are empty.

let recording: RecordingControl | null = null;
const noteDrafts: NoteDraftFlusher[] = [];

/** Connects the recording runtime; returns the disconnector. */
export function connectRecording(control: RecordingControl): () => void {
  recording = control;
  return () => {
    if (recording === control) recording = null;
  };
}

export function recordingControl(): RecordingControl | null {
  return recording;
}

/** Registers a note editor's draft saver; returns its unregisterer. */
export function onNoteDraftFlush(flusher: NoteDraftFlusher): () => void {
  const entry: NoteDraftFlusher = () => flusher();
  noteDrafts.push(entry);
  return () => {
    const at = noteDrafts.indexOf(entry);
    if (at >= 0) noteDrafts.splice(at, 1);
  };
}

export function noteDraftFlushers(): readonly NoteDraftFlusher[] {
  return [...noteDrafts];
}
