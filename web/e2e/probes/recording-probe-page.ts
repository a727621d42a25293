// The recording probe as a page of its own under the app's content policy (Node only).
import { fileURLToPath } from 'node:url';
import { serveProbe, type ProbePage } from '../harness';

const ENTRY = fileURLToPath(new URL('./recording-probe.ts', import.meta.url));

/** Builds the probe and serves it; the page at the server's origin exposes `window.recordingProbe`. */
export const serveRecordingProbePage = (): Promise<ProbePage> => serveProbe(ENTRY, 'probe');
