import type { NoteDraftFlusher, RecordingControl } from './workspace-flush';

// What later features hand the workspace flush: the recording runtime its control, note editors their draft
// savers. Until they exist these are empty. The entry module builds one and hands it to the features, the
// workspace (whose flush asks it) and the vault root (whose idle lock waits while a recording runs).

export class FlushPorts {
  #recording: RecordingControl | null = null;
  readonly #noteDrafts: NoteDraftFlusher[] = [];

  /** Connects the recording runtime; returns the disconnector. */
  connectRecording(control: RecordingControl): () => void {
    this.#recording = control;
    return () => {
      if (this.#recording === control) this.#recording = null;
    };
  }

  recordingControl(): RecordingControl | null {
    return this.#recording;
  }

  /** Whether the recording runtime is in its `recording` phase. */
  isRecording(): boolean {
    return this.#recording?.recording() ?? false;
  }

  /** Registers a note editor's draft saver; returns its unregisterer. */
  onNoteDraftFlush(flusher: NoteDraftFlusher): () => void {
    const entry: NoteDraftFlusher = () => flusher();
    this.#noteDrafts.push(entry);
    return () => {
      const at = this.#noteDrafts.indexOf(entry);
      if (at >= 0) this.#noteDrafts.splice(at, 1);
    };
  }

  noteDraftFlushers(): readonly NoteDraftFlusher[] {
    return [...this.#noteDrafts];
  }
}
