import { serveStatic, type StaticServer } from './static-server';
import { newProfile, openBrowser, type BrowserSession, type Profile } from './browser';
import { contentPolicy } from './policy';

export { chromiumArgs, FAKE_MICROPHONE_WAV, newProfile, openBrowser } from './browser';
export type { BrowserSession, Profile, WatchedPage } from './browser';
export { serveStatic } from './static-server';
export type { StaticServer } from './static-server';
export { contentPolicy } from './policy';
export { serveProbe } from './probe-page';
export { probeSession } from './probe-session';
export type { ProbeSession } from './probe-session';
export {
  protectWorkspace,
  seriousViolations,
  shellShown,
  storeAndReload,
  unlockWorkspace,
} from './workspace-page';
export type { ProbePage } from './probe-page';
export { restoreBackup, writeBackup } from './backup';
export { middleOf, touchscreen } from './touch';
export type { Finger, Point, Touchscreen } from './touch';

const DIST = new URL('../../dist', import.meta.url).pathname;
/** Serves the built document the way the host does. */
export const serveDocument = (): Promise<StaticServer> => serveStatic(DIST, contentPolicy());

/**
 * Runs `body` with the built document served and a browser over a fresh profile, or over
 * `profile` when a test needs the same storage twice. Everything started is stopped afterwards.
 */
export async function withApp<T>(
  body: (app: { server: StaticServer; browser: BrowserSession; profile: Profile }) => Promise<T>,
  options: { profile?: Profile } = {},
): Promise<T> {
  const server = await serveDocument();
  const profile = options.profile ?? (await newProfile());
  let browser: BrowserSession | undefined;
  try {
    browser = await openBrowser(profile);
    return await body({ server, browser, profile });
  } finally {
    await browser?.close();
    await server.close();
    if (!options.profile) await profile.remove();
  }
}
