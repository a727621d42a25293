// The recording runtime: one module, loaded the first time a recording starts and at boot for recovery.
// `createRecordingRuntime` builds the document's one runtime; its `rec` is the live recording every control reads.

import { documentRecordingPorts } from './document-ports';
import type { RecordingPorts } from './ports';
import { RecordingRuntime } from './recording-runtime';

export { CONSENT } from '../ops/voice-start';
export { LiveRecording } from './live-state.svelte';
export type { Focusable, RecordingKind, RecordingPhase } from './live-state.svelte';
export { RecordingRuntime } from './recording-runtime';
export type { RecordingPorts } from './ports';
export { CHUNK_MS } from './segment-recorder';
export { LOCK_PREFIX } from './recovery';
export * as recordingMessages from './messages';

/** The runtime of this document, with the browser's media and the workspace's services unless told otherwise. */
export function createRecordingRuntime(
  ports: RecordingPorts = documentRecordingPorts(),
): RecordingRuntime {
  return new RecordingRuntime(ports);
}
