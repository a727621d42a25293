// The reminder probe as a page of its own under the app's content policy (Node only).
import { fileURLToPath } from 'node:url';
import { serveProbe, type ProbePage } from '../harness';

export type { ProbePage } from '../harness';

const ENTRY = fileURLToPath(new URL('./reminder-probe.ts', import.meta.url));

/** Builds the probe and serves it; the page marks its root `data-probe="ready"` once mounted. */
export const serveReminderProbe = (): Promise<ProbePage> => serveProbe(ENTRY, 'Reminders');
