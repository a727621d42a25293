import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium, type BrowserContext, type ConsoleMessage, type Page } from 'playwright-core';

export const FAKE_MICROPHONE_WAV = new URL(
  '../../../../shared/fixtures/voice-sample.wav',
  import.meta.url,
).pathname;

/** Flags for Debian's Chromium on a machine with no network and no microphone. */
export function chromiumArgs(microphoneWav: string = FAKE_MICROPHONE_WAV): string[] {
  return [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
    '--use-fake-ui-for-media-stream',
    '--use-fake-device-for-media-stream',
    `--use-file-for-fake-audio-capture=${microphoneWav}%noloop`,
  ];
}

export interface Profile {
  readonly dir: string;
  /** Deletes the profile folder; call once no context uses it any more. */
  remove(): Promise<void>;
}

export async function newProfile(): Promise<Profile> {
  const dir = await mkdtemp(join(tmpdir(), 'sorn-e2e-profile-'));
  return { dir, remove: () => rm(dir, { recursive: true, force: true }) };
}

/** A browser over one profile. Two pages of one session share storage like two app windows. */
export interface BrowserSession {
  readonly context: BrowserContext;
  newPage(): Promise<WatchedPage>;
  close(): Promise<void>;
}

export interface WatchedPage {
  readonly page: Page;
  /** Console errors, uncaught exceptions and content-policy violations seen so far. */
  readonly problems: string[];
}

export async function openBrowser(profile: Profile): Promise<BrowserSession> {
  const context = await chromium.launchPersistentContext(profile.dir, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: chromiumArgs(),
  });
  return {
    context,
    async newPage() {
      const page = await context.newPage();
      return watch(page);
    },
    close: () => context.close(),
  };
}

function watch(page: Page): WatchedPage {
  const problems: string[] = [];
  page.on('console', (message: ConsoleMessage) => {
    if (message.type() !== 'error') return;
    // A failed load names no address in its text; the message's location does.
    const where = message.location().url;
    problems.push(`console: ${message.text()}${where ? ` (${where})` : ''}`);
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  // Policy violations are reported to the console too, but only as errors in some builds; listen
  // for the event itself so none slips through.
  void page.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      console.error(`content policy violation: ${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  return { page, problems };
}
