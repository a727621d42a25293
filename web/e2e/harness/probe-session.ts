import { afterAll, beforeAll } from 'vitest';
import { newProfile, openBrowser, type BrowserSession, type Profile } from './browser';
import type { ProbePage } from './probe-page';

// One probe page and one browser over a fresh profile for a whole test file, started before its tests and
// stopped after them.

export interface ProbeSession {
  readonly browser: BrowserSession;
  /** The origin the probe page is served from. */
  readonly origin: string;
}

export function probeSession(serve: () => Promise<ProbePage>): ProbeSession {
  let probe: ProbePage | undefined;
  let profile: Profile | undefined;
  let browser: BrowserSession | undefined;

  beforeAll(async () => {
    probe = await serve();
    profile = await newProfile();
    browser = await openBrowser(profile);
  }, 120_000);

  afterAll(async () => {
    await browser?.close();
    await profile?.remove();
    await probe?.close();
  });

  const started = <T>(value: T | undefined): T => {
    if (value === undefined) throw new Error('The probe session has not started');
    return value;
  };
  return {
    get browser() {
      return started(browser);
    },
    get origin() {
      return started(probe).server.origin;
    },
  };
}
