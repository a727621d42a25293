// The typing probe as a page of its own under the app's content policy, for the browser benchmark (Node only).
import { fileURLToPath } from 'node:url';
import { serveProbe, type ProbePage } from '../harness';

export type { ProbePage } from '../harness';

const ENTRY = fileURLToPath(new URL('./typing-probe.ts', import.meta.url));

/** Builds the probe and serves it; the page at the server's origin exposes `window.typingProbe`. */
export const serveTypingProbe = (): Promise<ProbePage> => serveProbe(ENTRY, 'Typing');
