// The vault probe as a page of its own under the app's content policy, for the end-to-end tests and the browser
// benchmark (Node only).
import { fileURLToPath } from 'node:url';
import { serveProbe, type ProbePage } from '../harness';

export type { ProbePage } from '../harness';

const ENTRY = fileURLToPath(new URL('./vault-probe.ts', import.meta.url));

/** Builds the probe and serves it; the page at the server's origin exposes `window.vaultProbe`. */
export const serveProbePage = (): Promise<ProbePage> => serveProbe(ENTRY, 'probe');
